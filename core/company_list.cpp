/*
 * Fills the company market on the first update and leaves it to MoveCompanyMarket once it exists;
 * the generated flag in the model picks the branch. The first pass joins three sources by
 * position: the starting figures, the catalogue's company names and its heads. Names are taken
 * only in that pass, so the catalogue has to be read before it runs.
 */
#include "core/game_manager.h"
#include "engine/core/random.h"

namespace gigsmith {
namespace {

// The starting figures of the 20 companies, from the giant at position 0 to the small firm at 19.
struct StartingFigures {
  double capital;
  double clients;
  double profit;
};
// Sized by Companies::kCount: an extra row does not compile, but a missing one would silently give
// a company with zero capital, clients and profit.
constexpr StartingFigures kStartingFigures[Companies::kCount] = {
    {150'000'000'000.0, 3'000'000'000.0, 35}, {75'000'000'000.0, 2'800'000'000.0, 32},
    {50'000'000'000.0, 2'500'000'000.0, 30},  {10'000'000'000.0, 2'000'000'000.0, 28},
    {4'000'000'000.0, 1'500'000'000.0, 25},   {1'000'000'000.0, 1'200'000'000.0, 23},
    {990'000'000.0, 1'000'000'000.0, 22},     {800'000'000.0, 900'000'000.0, 20},
    {750'000'000.0, 750'000'000.0, 18},       {625'000'000.0, 600'000'000.0, 16},
    {550'000'000.0, 500'000'000.0, 15},       {480'000'000.0, 450'000'000.0, 13},
    {440'000'000.0, 300'000'000.0, 12},       {350'000'000.0, 250'000'000.0, 11},
    {300'000'000.0, 125'000'000.0, 10},       {270'000'000.0, 100'000'000.0, 9},
    {200'000'000.0, 80'000'000.0, 8},         {195'000'000.0, 50'000'000.0, 7},
    {150'000'000.0, 25'000'000.0, 6},         {100'000'000.0, 10'000'000.0, 5},
};

}  // namespace

void GameManager::UpdateCompanies() {
  Companies& companies = game_data.companies;
  if (companies.generated) {
    MoveCompanyMarket();  // business/companies.cpp
    return;
  }
  std::vector<CompanyInfo> list;
  list.reserve(Companies::kCount);
  const auto& names = game_database.CompanyNames;
  const auto& heads = game_database.CompanyHeads;
  for (int i = 0; i < Companies::kCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    CompanyInfo company;
    company.capital = kStartingFigures[i].capital;
    company.clients = kStartingFigures[i].clients;
    company.profit = kStartingFigures[i].profit;
    company.company_logo = i;
    // A catalogue that was not read, or is short, still gives a full market: with 18 names,
    // companies 18 and 19 keep the default name.
    if (at < names.size()) company.name = names[at];
    if (at < heads.size()) company.ceo_name = heads[at];
    company.my_company = false;
    company.my_percentage = 0.0f;
    // The draw from 0 to 1 (upper bound excluded) is always 0; it is still drawn, so the
    // sequence of draws stays the same.
    company.is_software = engine::Random::Global().Range(0, 1) == 1;
    list.push_back(std::move(company));
  }
  // The list is put in place before the flag is set, since the flag alone decides that it is never
  // built again.
  companies.list = std::move(list);
  companies.generated = true;
}

}  // namespace gigsmith
