#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/catalogue_records.h"
#include "core/catalogue_ref.h"
#include "core/field_table.h"

namespace gigsmith {

// The catalogue: what the game knows and never changes, authored as data (assets/catalogue/).
// Read once when the manager is created, never saved.
struct GameDatas {
  std::vector<engine::SpriteRef> PlayerAvatars;  // indexed by BasePlayer::avatar
  std::vector<PCDetail> PC_Monitors;             // indexed by pc_monitor; the last is the best
  std::vector<PCDetail> PC_Blocks;               // indexed by pc_box; the last is the best
  std::vector<PerkDetail> PerksDB;               // indexed by PerksNeeds::perkID
  // The kinds of contract work. An offer refers to its kind: `offer.contractType = Components[i]`.
  std::vector<CatalogueRef<ProductionDetail>> Components;
  std::vector<ResearchDetail> Platforms;    // research category 0
  std::vector<ResearchDetail> Genres;       // research category 1
  std::vector<ResearchDetail> Techologies;  // research category 2
  std::vector<ThemeDetail> Themes;
  std::vector<ResearchDetail> Other;  // research category 3, the add-ons
  std::vector<QuestItem> QuestsDB;    // in the order they are given
  // Language-free content written into the model as it stands: the 20 companies' names and
  // their heads' names, paired by position.
  std::vector<std::string> CompanyNames;
  std::vector<std::string> CompanyHeads;
  int LogoCount = 0;  // logos of products and companies
  // The shops' offers, in the order their panels show them.
  std::vector<CourseOffer> Courses;
  std::vector<FoodOffer> FridgeOffers;
  // The offices for sale, indexed by office_id (0 to 3; the room index is office_id + 1).
  std::vector<OfficeDetail> Offices;
  // The town: the bar's offers, the three businesses (0 bar, 1 store, 2 consulting), the mall's
  // room objects (by room object number), the consulting firm's trend report, the energizers.
  std::vector<BarOffer> BarOffers;
  std::vector<TownOffer> Businesses;
  std::vector<TownOffer> MallItems;
  TownOffer TrendReport;
  std::vector<EnergizerOffer> Energizers;
  // The product's campaigns, by the index their buttons pass: advertising and fans.
  std::vector<CampaignOffer> AdsCampaigns;
  std::vector<CampaignOffer> FansCampaigns;

  static constexpr auto Fields() {
    using R = GameDatas;
    return std::tuple{Field("PlayerAvatars", &R::PlayerAvatars),
                      Field("PC_Monitors", &R::PC_Monitors),
                      Field("PC_Blocks", &R::PC_Blocks),
                      Field("PerksDB", &R::PerksDB),
                      Field("Components", &R::Components),
                      Field("Platforms", &R::Platforms),
                      Field("Genres", &R::Genres),
                      Field("Techologies", &R::Techologies),
                      Field("Themes", &R::Themes),
                      Field("Other", &R::Other),
                      Field("QuestsDB", &R::QuestsDB),
                      Field("CompanyNames", &R::CompanyNames),
                      Field("CompanyHeads", &R::CompanyHeads),
                      Field("LogoCount", &R::LogoCount),
                      Field("Courses", &R::Courses),
                      Field("FridgeOffers", &R::FridgeOffers),
                      Field("Offices", &R::Offices),
                      Field("BarOffers", &R::BarOffers),
                      Field("Businesses", &R::Businesses),
                      Field("MallItems", &R::MallItems),
                      Field("TrendReport", &R::TrendReport),
                      Field("Energizers", &R::Energizers),
                      Field("AdsCampaigns", &R::AdsCampaigns),
                      Field("FansCampaigns", &R::FansCampaigns)};
  }

  static constexpr int kResearchCategories = 4;
  static constexpr std::size_t kOfficeCount = 4;
  // The office `office_id`, or nullptr for an index the catalogue does not have.
  const OfficeDetail* Office(int office_id) const;
  // The research items of a category (0 Platforms, 1 Genres, 2 Techologies, 3 Other), or nullptr.
  const std::vector<ResearchDetail>* ResearchCategory(int category) const;

  // Whether a catalogue was read: the repairs that need its sizes run only then.
  bool loaded = false;
};

// The eight skill names, in the order of PerksDB.
inline constexpr std::string_view kSkillNames[] = {"speed",     "development", "design", "art",
                                                   "marketing", "management",  "apps",   "games"};
bool IsSkillName(std::string_view name);

// The five need names.
inline constexpr std::string_view kNeedNames[] = {"happy", "eat", "sleep", "heal", "communication"};
bool IsNeedName(std::string_view name);

// The quest keys: the names of the lifetime counters of player_stats.
bool IsQuestKey(std::string_view key);

// Reads the catalogue document, then (when not empty) the content document over it; any key
// of GameDatas may come from either. Reports what is wrong in `errors`; false when a document
// is not JSON. The catalogue is then checked (CheckGameDatas).
bool ReadGameDatas(std::string_view catalogue_json, std::string_view content_json, GameDatas& out,
                   std::vector<std::string>& errors);

// What the game requires of the catalogue: parts ordered so the last is the best, skill codes
// among the eight names, at most 3 needs per kind, needs naming known skills, research and
// theme lists not empty, quest types among the quest keys, 20 company names and heads, four
// offices listed by their office_id, bar offers naming needs, one offer per business and per
// room object, energizers.
std::vector<std::string> CheckGameDatas(const GameDatas& datas);

}  // namespace gigsmith
