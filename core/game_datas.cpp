/*
 * Reads the game's catalogue from JSON, checks it and answers lookups in it. ReadGameDatas fills
 * one local record from up to two documents, passes it to CheckGameDatas and hands it over only
 * when both could be parsed. Broken content rules are reported as text but do not reject the
 * catalogue, so code that uses it cannot assume that the rules hold. The name tests serve these
 * checks, and the lookups return pointers into the catalogue's own vectors, valid only while those
 * vectors stay unchanged.
 */
#include "core/game_datas.h"

#include <algorithm>

#include "core/game_model.h"
#include "core/json_reader.h"

namespace gigsmith {

const std::vector<ResearchDetail>* GameDatas::ResearchCategory(int category) const {
  switch (category) {
    case 0:
      return &Platforms;
    case 1:
      return &Genres;
    case 2:
      return &Techologies;
    case 3:
      return &Other;
    default:
      return nullptr;
  }
}

// With four offices, ids 0 to 3 give a record, while -1 and 4 give nullptr. The id is used as the
// position, which is why CheckGameDatas compares office_id with the place in the list.
const OfficeDetail* GameDatas::Office(int office_id) const {
  if (office_id < 0 || static_cast<std::size_t>(office_id) >= Offices.size()) return nullptr;
  return &Offices[static_cast<std::size_t>(office_id)];
}

// The match is exact, case included: "speed" passes, "Speed" does not.
bool IsSkillName(std::string_view name) {
  return std::find(std::begin(kSkillNames), std::end(kSkillNames), name) != std::end(kSkillNames);
}

bool IsNeedName(std::string_view name) {
  return std::find(std::begin(kNeedNames), std::end(kNeedNames), name) != std::end(kNeedNames);
}

// The keys come from the field table of player_stats, so a field added to that table becomes a
// valid quest key with no change here. ForEachField cannot stop early, hence the flag that keeps
// an earlier match.
bool IsQuestKey(std::string_view key) {
  bool found = false;
  ForEachField<player_stats>([&](const auto& field) { found = found || field.name == key; });
  return found;
}

// Returns false only when a document cannot be parsed, and then leaves out untouched. A true
// result may still come with entries in errors.
bool ReadGameDatas(std::string_view catalogue_json, std::string_view content_json, GameDatas& out,
                   std::vector<std::string>& errors) {
  GameDatas datas;
  bool ok = true;
  // Both calls write into the same datas, which is how the second document can add to the first or
  // replace its keys.
  auto read = [&](std::string_view text, const char* what) {
    json::Reader reader(text);
    // The kind is tested first so that valid JSON of another shape, such as an array, gets its own
    // message.
    if (reader.PeekKind() != json::Reader::Kind::Object) {
      errors.push_back(std::string(what) + ": ожидался объект JSON.");
      return false;
    }
    json::ReadRecord(reader, datas);
    // AtEnd also refuses a document with extra text after its closing brace.
    if (reader.failed() || !reader.AtEnd()) {
      errors.push_back(std::string(what) + ": текст не читается как JSON.");
      return false;
    }
    return true;
  };
  ok = read(catalogue_json, "Каталог") && ok;
  // The call stands to the left of the && so that the content is read even after the catalogue
  // failed, and one run reports the errors of both.
  if (!content_json.empty()) ok = read(content_json, "Содержимое каталога") && ok;
  if (!ok) return false;
  for (std::string& problem : CheckGameDatas(datas)) errors.push_back(std::move(problem));
  // Set even when the check found problems: it means that the documents were read, not that they
  // passed.
  datas.loaded = true;
  out = std::move(datas);
  return true;
}

// Gathers every problem instead of stopping at the first, so an author can correct the data in one
// go. An empty result means that all rules hold.
std::vector<std::string> CheckGameDatas(const GameDatas& d) {
  std::vector<std::string> problems;
  auto problem = [&](std::string text) { problems.push_back("Каталог: " + std::move(text)); };

  if (d.PlayerAvatars.empty()) problem("список PlayerAvatars пуст.");
  auto check_parts = [&](const std::vector<PCDetail>& parts, const char* list) {
    if (parts.empty()) problem(std::string("список ") + list + " пуст.");
    // Starts at 1 because each part is compared with the one before it. Powers 10, 20, 15 report
    // index 2; equal neighbours pass. A drop in either power or graphics is enough.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      // Upgrades go along the list: each part at least as strong as the one before it.
      if (parts[i].power < parts[i - 1].power || parts[i].graphics < parts[i - 1].graphics)
        problem(std::string(list) + "[" + std::to_string(i) + "] \"" + parts[i].NameSTR +
                "\" слабее предыдущего: " + "последний в списке должен быть лучшим.");
    }
  };
  check_parts(d.PC_Monitors, "PC_Monitors");
  check_parts(d.PC_Blocks, "PC_Blocks");

  if (d.PerksDB.empty()) problem("список PerksDB пуст.");
  for (std::size_t i = 0; i < d.PerksDB.size(); ++i)
    if (!IsSkillName(d.PerksDB[i].Code))
      problem("PerksDB[" + std::to_string(i) + "]: \"" + d.PerksDB[i].Code + "\" не название навыка.");

  if (d.Components.empty()) problem("список Components пуст.");
  for (std::size_t i = 0; i < d.Components.size(); ++i) {
    const auto& kind = d.Components[i];
    // An entry without a record has to be skipped here, because the checks below read its Needs.
    if (!kind) {
      problem("Components[" + std::to_string(i) + "] не запись.");
      continue;
    }
    // The message spells out the limit as 3, so it has to change together with kMaxNeeds.
    if (kind->Needs.size() > ProductionDetail::kMaxNeeds)
      problem("Components[" + std::to_string(i) + "]: " + std::to_string(kind->Needs.size()) +
              " требований, допустимо не более 3.");
    // perkID is a position in PerksDB: with eight perks, 0 to 7 pass and 8 is reported.
    for (const PerksNeeds& need : kind->Needs)
      if (need.perkID < 0 || static_cast<std::size_t>(need.perkID) >= d.PerksDB.size())
        problem("Components[" + std::to_string(i) + "]: perkID " + std::to_string(need.perkID) +
                " вне списка PerksDB.");
  }

  const std::pair<const std::vector<ResearchDetail>*, const char*> research[] = {
      {&d.Platforms, "Platforms"}, {&d.Genres, "Genres"}, {&d.Techologies, "Techologies"}, {&d.Other, "Other"}};
  for (const auto& [list, name] : research)
    if (list->empty()) problem(std::string("список ") + name + " пуст.");
  if (d.Themes.empty()) problem("список Themes пуст.");

  if (d.QuestsDB.empty()) problem("список QuestsDB пуст.");
  for (std::size_t i = 0; i < d.QuestsDB.size(); ++i)
    if (!IsQuestKey(d.QuestsDB[i].type))
      problem("QuestsDB[" + std::to_string(i) + "]: \"" + d.QuestsDB[i].type + "\" не ключ задания.");

  const std::pair<const std::vector<CampaignOffer>*, const char*> campaigns[] = {{&d.AdsCampaigns, "AdsCampaigns"},
                                                                                 {&d.FansCampaigns, "FansCampaigns"}};
  for (const auto& [list, name] : campaigns)
    for (std::size_t i = 0; i < list->size(); ++i) {
      // GainMax must be strictly greater: a range of 10 to 10 is reported, 10 to 11 passes. A cost
      // of zero is allowed.
      const CampaignOffer& c = (*list)[i];
      // A campaign never pays the player, and it brings at least what it promises.
      if (c.Cost < 0.0 || c.GainMin < 0 || c.GainMax <= c.GainMin)
        problem(std::string(name) + "[" + std::to_string(i) +
                "]: цена не может быть отрицательной, а GainMax должен быть больше GainMin.");
    }

  if (d.CompanyNames.size() != 20 || d.CompanyHeads.size() != 20)
    problem("нужно 20 названий компаний и 20 имён руководителей, а дано " + std::to_string(d.CompanyNames.size()) +
            " и " + std::to_string(d.CompanyHeads.size()) + ".");

  if (d.Offices.size() != GameDatas::kOfficeCount)
    problem("нужно " + std::to_string(GameDatas::kOfficeCount) + " офиса, а дано " + std::to_string(d.Offices.size()) +
            ".");
  for (std::size_t i = 0; i < d.Offices.size(); ++i) {
    const OfficeDetail& office = d.Offices[i];
    if (office.office_id != static_cast<int>(i))
      problem("Offices[" + std::to_string(i) + "]: office_id " + std::to_string(office.office_id) +
              " не совпадает с местом в списке.");
    if (office.price < 0.0 || office.seats < 0)
      problem("Offices[" + std::to_string(i) + "]: цена и число мест не могут быть отрицательными.");
  }
  // The seats of all offices are added up because the team's fixed number of seats has to cover a
  // player who owns every one of them.
  int seats = 0;
  for (const OfficeDetail& office : d.Offices) seats += office.seats;
  if (seats > TeamInfo::kSeats)
    problem("офисы дают " + std::to_string(seats) + " мест, а в команде их " + std::to_string(TeamInfo::kSeats) + ".");

  if (d.BarOffers.empty()) problem("список BarOffers пуст.");
  for (std::size_t i = 0; i < d.BarOffers.size(); ++i)
    if (!IsNeedName(d.BarOffers[i].need))
      problem("BarOffers[" + std::to_string(i) + "]: \"" + d.BarOffers[i].need + "\" не название потребности.");
  // The businesses and the room objects are flags of the model: one offer for each.
  if (d.Businesses.size() != 3)
    problem("нужно 3 предложения Businesses, а дано " + std::to_string(d.Businesses.size()) + ".");
  if (d.MallItems.size() != 6)
    problem("нужно 6 предложений MallItems, а дано " + std::to_string(d.MallItems.size()) + ".");
  if (d.Energizers.empty()) problem("список Energizers пуст.");
  return problems;
}

}  // namespace gigsmith
