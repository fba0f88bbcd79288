#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/field_table.h"
#include "engine/core/field_value.h"

namespace gigsmith {

// The entries of the catalogue (GameDatas). They are authored data: read once, never changed,
// never saved, except that a contract offer writes its kind (a ProductionDetail) into the save.
// Pictures are asset references such as "art/pc/case_0.svg" or "icon:kind_bug".

// A computer case or monitor.
struct PCDetail {
  engine::SpriteRef DetailSprite;
  std::string NameSTR;  // shown as it stands, not looked up in the language tables
  int power = 0;
  int graphics = 0;
  double price = 0.0;
  int need_level = 0;

  static constexpr auto Fields() {
    return std::tuple{Field("DetailSprite", &PCDetail::DetailSprite),
                      Field("NameSTR", &PCDetail::NameSTR),
                      Field("power", &PCDetail::power),
                      Field("graphics", &PCDetail::graphics),
                      Field("price", &PCDetail::price),
                      Field("need_level", &PCDetail::need_level)};
  }
  friend bool operator==(const PCDetail&, const PCDetail&) = default;
};

// A skill: its icon and its name, one of the eight skill names.
struct PerkDetail {
  engine::SpriteRef DetailSprite;
  std::string Code;

  static constexpr auto Fields() {
    return std::tuple{Field("DetailSprite", &PerkDetail::DetailSprite), Field("Code", &PerkDetail::Code)};
  }
  friend bool operator==(const PerkDetail&, const PerkDetail&) = default;
};

// An amount of one skill (perkID indexes PerksDB).
struct PerksNeeds {
  int perkID = 0;
  int NeedValue = 0;

  static constexpr auto Fields() {
    return std::tuple{Field("perkID", &PerksNeeds::perkID), Field("NeedValue", &PerksNeeds::NeedValue)};
  }
  friend bool operator==(const PerksNeeds&, const PerksNeeds&) = default;
};

// A kind of contract work with up to three skill requirements.
struct ProductionDetail {
  static constexpr std::size_t kMaxNeeds = 3;

  int index = 0;
  engine::SpriteRef DetailSprite;
  std::vector<PerksNeeds> Needs;

  static constexpr auto Fields() {
    return std::tuple{Field("index", &ProductionDetail::index), Field("DetailSprite", &ProductionDetail::DetailSprite),
                      Field("Needs", &ProductionDetail::Needs)};
  }
  friend bool operator==(const ProductionDetail&, const ProductionDetail&) = default;
};

// A research item (platform, genre, technology or add-on).
struct ResearchDetail {
  std::string Name;  // a display name, or a language key when NameFromLocale is true
  bool NameFromLocale = false;
  engine::SpriteRef Icon;
  double MoneyNeed = 0.0;
  int PointsNeed = 0;
  bool for_games = false;
  bool for_apps = false;

  static constexpr auto Fields() {
    return std::tuple{Field("Name", &ResearchDetail::Name),
                      Field("NameFromLocale", &ResearchDetail::NameFromLocale),
                      Field("Icon", &ResearchDetail::Icon),
                      Field("MoneyNeed", &ResearchDetail::MoneyNeed),
                      Field("PointsNeed", &ResearchDetail::PointsNeed),
                      Field("for_games", &ResearchDetail::for_games),
                      Field("for_apps", &ResearchDetail::for_apps)};
  }
  friend bool operator==(const ResearchDetail&, const ResearchDetail&) = default;
};

// A product theme and the research items that suit it best.
struct ThemeDetail {
  bool for_games = false;
  bool for_apps = false;
  int best_platform = 0;
  int best_genre = 0;
  int best_addon = 0;
  int best_tech = 0;

  static constexpr auto Fields() {
    return std::tuple{
        Field("for_games", &ThemeDetail::for_games),         Field("for_apps", &ThemeDetail::for_apps),
        Field("best_platform", &ThemeDetail::best_platform), Field("best_genre", &ThemeDetail::best_genre),
        Field("best_addon", &ThemeDetail::best_addon),       Field("best_tech", &ThemeDetail::best_tech)};
  }
  friend bool operator==(const ThemeDetail&, const ThemeDetail&) = default;
};

// A quest of the chain: the quest key it counts, its target and its rewards.
struct QuestItem {
  std::string type;
  int counter_max = 0;
  double add_exp = 0.0;
  double add_money = 0.0;
  double add_rockets = 0.0;

  static constexpr auto Fields() {
    return std::tuple{Field("type", &QuestItem::type), Field("counter_max", &QuestItem::counter_max),
                      Field("add_exp", &QuestItem::add_exp), Field("add_money", &QuestItem::add_money),
                      Field("add_rockets", &QuestItem::add_rockets)};
  }
  friend bool operator==(const QuestItem&, const QuestItem&) = default;
};

// A course of the education window: the skill it raises and by how much, the study points it
// takes, its price, the level it needs and its texts.
struct CourseOffer {
  int EduIndex = 0;
  std::string PerkCode = "speed";
  int PerkAdds = 0;
  int ScoresNeed = 0;
  double Price = 0.0;
  int Level = 1;
  std::string HeadlineKey;
  std::string DescKey;

  static constexpr auto Fields() {
    using R = CourseOffer;
    return std::tuple{
        Field("EduIndex", &R::EduIndex),       Field("PerkCode", &R::PerkCode), Field("PerkAdds", &R::PerkAdds),
        Field("ScoresNeed", &R::ScoresNeed),   Field("Price", &R::Price),       Field("Level", &R::Level),
        Field("HeadlineKey", &R::HeadlineKey), Field("DescKey", &R::DescKey)};
  }
  friend bool operator==(const CourseOffer&, const CourseOffer&) = default;
};

// A meal of the fridge: what it restores, its price, the level it needs, its texts and icon.
struct FoodOffer {
  int RequiredLevel = 1;
  double MoneyNeed = 0.0;
  int FoodAdds = 0;
  int MoodAdds = 0;
  std::string HeadlineText;
  std::string DescText;
  engine::SpriteRef Icon;

  static constexpr auto Fields() {
    using R = FoodOffer;
    return std::tuple{Field("RequiredLevel", &R::RequiredLevel),
                      Field("MoneyNeed", &R::MoneyNeed),
                      Field("FoodAdds", &R::FoodAdds),
                      Field("MoodAdds", &R::MoodAdds),
                      Field("HeadlineText", &R::HeadlineText),
                      Field("DescText", &R::DescText),
                      Field("Icon", &R::Icon)};
  }
  friend bool operator==(const FoodOffer&, const FoodOffer&) = default;
};

// An office for sale: the level it opens at, its price, the team seats it adds and the
// experience its purchase brings. Offices are listed by office_id, 0 to 3.
struct OfficeDetail {
  int office_id = 0;
  int level_need = 0;
  double price = 0.0;
  int seats = 0;
  double exp = 0.0;

  static constexpr auto Fields() {
    return std::tuple{Field("office_id", &OfficeDetail::office_id), Field("level_need", &OfficeDetail::level_need),
                      Field("price", &OfficeDetail::price), Field("seats", &OfficeDetail::seats),
                      Field("exp", &OfficeDetail::exp)};
  }
  friend bool operator==(const OfficeDetail&, const OfficeDetail&) = default;
};

// A bar offer: it restores one need at the cost of some sleep.
struct BarOffer {
  std::string need;  // one of the five need names
  double price = 0.0;
  int need_adds = 0;
  int sleep_cost = 0;
  double exp = 0.0;

  static constexpr auto Fields() {
    return std::tuple{Field("need", &BarOffer::need), Field("price", &BarOffer::price),
                      Field("need_adds", &BarOffer::need_adds), Field("sleep_cost", &BarOffer::sleep_cost),
                      Field("exp", &BarOffer::exp)};
  }
  friend bool operator==(const BarOffer&, const BarOffer&) = default;
};

// A business of the town (0 the bar, 1 the store, 2 consulting) or a room object of the mall
// (by room object number): what it costs and the experience the purchase gives.
struct TownOffer {
  double price = 0.0;
  double exp = 0.0;

  static constexpr auto Fields() {
    return std::tuple{Field("price", &TownOffer::price), Field("exp", &TownOffer::exp)};
  }
  friend bool operator==(const TownOffer&, const TownOffer&) = default;
};

// An energizer: rockets for an instant refill of all five needs.
struct EnergizerOffer {
  double rockets = 0.0;
  int need_adds = 0;
  double exp = 0.0;

  static constexpr auto Fields() {
    return std::tuple{Field("rockets", &EnergizerOffer::rockets), Field("need_adds", &EnergizerOffer::need_adds),
                      Field("exp", &EnergizerOffer::exp)};
  }
  friend bool operator==(const EnergizerOffer&, const EnergizerOffer&) = default;
};

// A campaign of the released product's advertising or of the fan base: its price and what it
// brings, drawn from GainMin to GainMax with the upper bound excluded.
struct CampaignOffer {
  double Cost = 0.0;
  int GainMin = 0;
  int GainMax = 0;

  static constexpr auto Fields() {
    using R = CampaignOffer;
    return std::tuple{Field("Cost", &R::Cost), Field("GainMin", &R::GainMin), Field("GainMax", &R::GainMax)};
  }
  friend bool operator==(const CampaignOffer&, const CampaignOffer&) = default;
};

}  // namespace gigsmith
