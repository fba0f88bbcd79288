// The rules' expectations of the catalogue (assets/catalogue/catalogue.json) and of the
// offers the scenes configure (assets/catalogue/content.json).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content_files.h"

namespace content {
namespace {

using nlohmann::json;

// Holds the two parsed documents that every test of this suite shares. They are loaded once, so a
// test must leave their values as it found them.
class Catalogue : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. A file that cannot be parsed is reported by
  // ReadJson and arrives here as an empty object, so the tests still run and then fail on the
  // fields they miss.
  static void SetUpTestSuite() {
    catalogue_ = new json(ReadJson("catalogue/catalogue.json"));
    offers_ = new json(ReadJson("catalogue/content.json"));
  }
  static void TearDownTestSuite() {
    delete catalogue_;
    delete offers_;
  }
  // The document is not const here, so looking up a missing name adds it with the value null
  // instead of failing. A null has size 0 and is no array, which is what the size and type checks
  // in the tests catch.
  static const json& Cat(const char* field) { return (*catalogue_)[field]; }
  static const json& Offers(const char* field) { return (*offers_)[field]; }

  // Both pointers are null until SetUpTestSuite has run, so Cat and Offers may be called only from
  // within the tests.
  static json* catalogue_;
  static json* offers_;
};
json* Catalogue::catalogue_ = nullptr;
json* Catalogue::offers_ = nullptr;

TEST_F(Catalogue, HoldsEveryFieldOfTheGameDatabase) {
  const char* fields[] = {"PlayerAvatars", "PC_Monitors", "PC_Blocks", "PerksDB", "Components", "Platforms",
                          "Genres",        "Techologies", "Themes",    "Other",   "QuestsDB"};
  // A missing field comes back as null and fails the array check under its own name.
  for (const char* field : fields) {
    EXPECT_TRUE(Cat(field).is_array()) << field;
  }
  // The loop has looked up all eleven names, and a lookup adds a missing one, so a different size
  // here can only mean that the catalogue has an additional field.
  EXPECT_EQ(catalogue_->size(), std::size(fields)) << "unexpected top-level fields";
  // The avatar list and its count live in two different files, so adding an avatar means changing
  // both.
  EXPECT_EQ(Cat("PlayerAvatars").size(), Offers("AvatarCount").get<size_t>());
}

// Owning the part at an index counts as owning every lower one, so each part must be at least
// as good, as dear and as late as the one before it; the first pair has to fit the starting
// budget, because the tutorial waits until both are bought.
TEST_F(Catalogue, ComputerPartsRiseInQualityPriceAndLevel) {
  for (const char* field : {"PC_Blocks", "PC_Monitors"}) {
    const json& parts = Cat(field);
    // This has to stop the test on failure, since the budget check after the loop reads entry 0 of
    // both lists.
    ASSERT_GE(parts.size(), 2u) << field;
    for (size_t i = 0; i < parts.size(); ++i) {
      const json& part = parts[i];
      EXPECT_FALSE(part["NameSTR"].get<std::string>().empty()) << field << " " << i;
      EXPECT_GE(part["need_level"].get<int>(), 1) << field << " " << i;
      // The first part has nothing before it to be compared with; only its name and level are
      // checked.
      if (i == 0) continue;
      const json& before = parts[i - 1];
      // Only the sum has to rise, so one value may fall: power 10 and graphics 2 may follow 5 and
      // 5, because 12 is more than 10. Price must rise strictly too, while the level may stay the
      // same.
      EXPECT_GT(part["power"].get<int>() + part["graphics"].get<int>(),
                before["power"].get<int>() + before["graphics"].get<int>())
          << field << " " << i;
      EXPECT_GT(part["price"].get<double>(), before["price"].get<double>()) << field << " " << i;
      EXPECT_GE(part["need_level"].get<int>(), before["need_level"].get<int>()) << field << " " << i;
    }
  }
  constexpr double kStartingMoney = 25000.0;
  // The two prices are added because both parts are needed: 15000 and 10000 together just fit, one
  // more would not.
  EXPECT_LE(Cat("PC_Blocks")[0]["price"].get<double>() + Cat("PC_Monitors")[0]["price"].get<double>(), kStartingMoney);
  EXPECT_EQ(Cat("PC_Blocks")[0]["need_level"].get<int>(), 1);
  EXPECT_EQ(Cat("PC_Monitors")[0]["need_level"].get<int>(), 1);
}

// The order matters as well as the names. Contract kinds refer to a skill by its position in
// PerksDB, so swapping two entries would silently turn their requirements into those of another
// skill.
TEST_F(Catalogue, SkillsAreTheEightSkillNamesInOrder) {
  const json& perks = Cat("PerksDB");
  // Equal sizes keep the index into SkillNames within range in the loop below.
  ASSERT_EQ(perks.size(), SkillNames().size());
  for (size_t i = 0; i < perks.size(); ++i) {
    EXPECT_EQ(perks[i]["Code"].get<std::string>(), SkillNames()[i]) << "PerksDB " << i;
  }
}

TEST_F(Catalogue, ContractKindsNeedOneToThreeDistinctSkills) {
  const json& kinds = Cat("Components");
  // The offer generator never draws the last kind, so at least two are needed.
  ASSERT_GE(kinds.size(), 2u);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const json& kind = kinds[i];
    // The stored index repeats the position in the list, so moving or inserting a kind means
    // renumbering those after it.
    EXPECT_EQ(kind["index"].get<size_t>(), i);
    const json& needs = kind["Needs"];
    EXPECT_GE(needs.size(), 1u) << "kind " << i;
    EXPECT_LE(needs.size(), 3u) << "kind " << i;
    std::set<int> skills;
    for (const json& need : needs) {
      // A position in PerksDB: with eight skills, 0 to 7 are accepted.
      const int perk = need["perkID"].get<int>();
      EXPECT_GE(perk, 0) << "kind " << i;
      EXPECT_LT(perk, static_cast<int>(Cat("PerksDB").size())) << "kind " << i;
      EXPECT_GT(need["NeedValue"].get<int>(), 0) << "kind " << i;
      // The insertion reports false for a number already in the set, so needs for skills 2, 5 and
      // 2 fail at the third.
      EXPECT_TRUE(skills.insert(perk).second) << "kind " << i << " names skill " << perk << " twice";
    }
  }
}

// The trend report shows platform names as they stand and looks genre and add-on names up,
// so platforms carry display names and genres and add-ons carry language keys.
TEST_F(Catalogue, ResearchItemsSuitSomethingAndNameThemselvesTheWayTheyAreShown) {
  struct Category {
    const char* field;
    int name_from_locale;  // 1 required, 0 forbidden, -1 either
  };
  for (const Category category :
       {Category{"Platforms", 0}, Category{"Genres", 1}, Category{"Techologies", -1}, Category{"Other", 1}}) {
    const json& items = Cat(category.field);
    // Trends are drawn from all but the last entry: a list of one would leave nothing to draw.
    EXPECT_GE(items.size(), 2u) << category.field;
    for (size_t i = 0; i < items.size(); ++i) {
      const json& item = items[i];
      const std::string where = std::string(category.field) + " " + std::to_string(i);
      EXPECT_FALSE(item["Name"].get<std::string>().empty()) << where;
      // A category marked -1 skips this check, so its entries may mix display names and language
      // keys.
      if (category.name_from_locale >= 0) {
        EXPECT_EQ(item["NameFromLocale"].get<bool>(), category.name_from_locale == 1) << where;
      }
      // An item may suit both product types, but with neither flag set it would fit no product.
      EXPECT_TRUE(item["for_games"].get<bool>() || item["for_apps"].get<bool>()) << where << " suits nothing";
      // Points must cost something, whereas the money price may be zero.
      EXPECT_GT(item["PointsNeed"].get<int>(), 0) << where;
      EXPECT_GE(item["MoneyNeed"].get<double>(), 0.0) << where;
    }
  }
}

// Each of the ten pairs of product type and list needs at least one entry. An entry suiting both
// types counts for both, and an empty list fails because any_of finds nothing in it.
TEST_F(Catalogue, BothProductTypesHaveSomethingToChooseOnEveryTab) {
  for (const char* suits : {"for_games", "for_apps"}) {
    for (const char* field : {"Platforms", "Genres", "Techologies", "Other", "Themes"}) {
      const json& items = Cat(field);
      EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const json& item) { return item[suits].get<bool>(); }))
          << "no entry of " << field << " is " << suits;
    }
  }
}

// A theme's best matches only pay off when one product can use all of them.
TEST_F(Catalogue, EveryThemeHasABuildableSetOfBestMatches) {
  const json& themes = Cat("Themes");
  EXPECT_GE(themes.size(), 2u);
  for (size_t i = 0; i < themes.size(); ++i) {
    const json& theme = themes[i];
    // Each pair joins a field of the theme, which holds an index, with the list that the index
    // points into.
    const std::pair<const char*, const char*> matches[] = {{"best_platform", "Platforms"},
                                                           {"best_genre", "Genres"},
                                                           {"best_addon", "Other"},
                                                           {"best_tech", "Techologies"}};
    // Gathers the result over all four matches, so that each bad index is reported before the
    // theme is given up.
    bool in_range = true;
    for (const auto& [field, list] : matches) {
      const int index = theme[field].get<int>();
      const bool ok = index >= 0 && index < static_cast<int>(Cat(list).size());
      EXPECT_TRUE(ok) << "theme " << i << " " << field << " " << index;
      in_range = in_range && ok;
    }
    // The code below uses the same indexes to reach into the lists, so a theme with a bad one must
    // not get there.
    if (!in_range) continue;
    bool buildable = false;
    for (const char* suits : {"for_games", "for_apps"}) {
      bool all = theme[suits].get<bool>();
      // One product type has to suit the theme and all four matches at once. If the platform is
      // only for games and the genre only for apps, games fail on the genre and apps on the
      // platform, so the theme is not buildable although each match suits something.
      for (const auto& [field, list] : matches) all = all && Cat(list)[theme[field].get<int>()][suits].get<bool>();
      buildable = buildable || all;
    }
    EXPECT_TRUE(buildable) << "theme " << i << ": no product type can use all its best matches";
  }
}

TEST_F(Catalogue, QuestChainUsesEveryKeyAndEndsWithTheEndMarker) {
  const json& quests = Cat("QuestsDB");
  ASSERT_GE(quests.size(), 2u);
  const std::set<std::string> counted(CountedQuestKeys().begin(), CountedQuestKeys().end());
  std::set<std::string> used;
  // Leaves out the last entry, which is the end marker: with ten quests, 0 to 8 are checked.
  for (size_t i = 0; i + 1 < quests.size(); ++i) {
    const json& quest = quests[i];
    const std::string type = quest["type"].get<std::string>();
    // A quest whose key nothing counts could never be finished and would stop the chain.
    EXPECT_TRUE(counted.count(type)) << "quest " << i << " has the uncounted key " << type;
    EXPECT_GE(quest["counter_max"].get<int>(), 1) << "quest " << i;
    // "quests_complete" is counted once, by the completion of the quest before it.
    if (type == "quests_complete") {
      EXPECT_EQ(quest["counter_max"].get<int>(), 1) << "quest " << i;
    }
    for (const char* award : {"add_exp", "add_money", "add_rockets"}) {
      EXPECT_GE(quest[award].get<double>(), 0.0) << "quest " << i << " " << award;
    }
    // A single award may be zero as long as the three together are more than zero.
    EXPECT_GT(quest["add_exp"].get<double>() + quest["add_money"].get<double>() + quest["add_rockets"].get<double>(),
              0.0)
        << "quest " << i << " pays nothing";
    used.insert(type);
  }
  // The opposite direction of the check in the loop: there each quest needs a counted key, here
  // each counted key needs a quest. A new key in CountedQuestKeys therefore needs a quest in the
  // catalogue too.
  for (const auto& key : CountedQuestKeys()) EXPECT_TRUE(used.count(key)) << "no quest uses " << key;
  // The marker is not among the counted keys, so placing it earlier in the chain already fails in
  // the loop.
  EXPECT_EQ(quests.back()["type"].get<std::string>(), kChainEndQuestKey);
}

TEST_F(Catalogue, CoursesNameTheirSkillsAndTexts) {
  const json& courses = Offers("Courses");
  ASSERT_FALSE(courses.empty());
  for (size_t i = 0; i < courses.size(); ++i) {
    const json& course = courses[i];
    // The index also forms the text keys checked below: course 2 must use PC_EDUCATION_HEAD_2 and
    // PC_EDUCATION_DESC_2. Inserting a course in the middle therefore shifts the keys of all later
    // ones.
    EXPECT_EQ(course["EduIndex"].get<size_t>(), i);
    const std::string skill = course["PerkCode"].get<std::string>();
    // Courses name their skill by its code and not by position, so they do not depend on the order
    // of the skills.
    EXPECT_NE(std::find(SkillNames().begin(), SkillNames().end(), skill), SkillNames().end()) << "course " << i;
    EXPECT_GT(course["PerkAdds"].get<int>(), 0) << "course " << i;
    EXPECT_GT(course["ScoresNeed"].get<int>(), 0) << "course " << i;
    EXPECT_GT(course["Price"].get<double>(), 0.0) << "course " << i;
    EXPECT_GE(course["Level"].get<int>(), 1) << "course " << i;
    EXPECT_EQ(course["HeadlineKey"].get<std::string>(), "PC_EDUCATION_HEAD_" + std::to_string(i));
    EXPECT_EQ(course["DescKey"].get<std::string>(), "PC_EDUCATION_DESC_" + std::to_string(i));
  }
}

TEST_F(Catalogue, FoodOffersFeedAndOneIsOpenFromTheStart) {
  const json& food = Offers("FridgeOffers");
  ASSERT_FALSE(food.empty());
  for (size_t i = 0; i < food.size(); ++i) {
    // Every offer must feed, while its gain in mood may be zero.
    EXPECT_GT(food[i]["FoodAdds"].get<int>(), 0) << "offer " << i;
    EXPECT_GE(food[i]["MoodAdds"].get<int>(), 0) << "offer " << i;
    EXPECT_GT(food[i]["MoneyNeed"].get<double>(), 0.0) << "offer " << i;
  }
  // The tutorial waits for a food purchase in the first minutes.
  EXPECT_TRUE(std::any_of(food.begin(), food.end(), [](const json& f) { return f["RequiredLevel"].get<int>() <= 1; }));
}

// The office panels show these prices while the purchase charges the game's own table.
TEST_F(Catalogue, OfficesMatchThePricesAndSeatsThePurchaseUses) {
  struct Office {
    double price;
    int seats;
  };
  // Expected price and seats, in the order of office_id. These numbers are written out here, so a
  // new price has to be changed in this table and in content.json together.
  const Office rules[] = {{75000.0, 2}, {500000.0, 3}, {4500000.0, 4}, {40000000.0, 5}};
  const json& offices = Offers("Offices");
  ASSERT_EQ(offices.size(), std::size(rules));
  for (size_t i = 0; i < offices.size(); ++i) {
    EXPECT_EQ(offices[i]["office_id"].get<size_t>(), i);
    // Exact comparison works because these whole amounts are represented exactly in a double.
    EXPECT_EQ(offices[i]["price"].get<double>(), rules[i].price) << "office " << i;
    EXPECT_EQ(offices[i]["seats"].get<int>(), rules[i].seats) << "office " << i;
    if (i > 0) {
      // A later office may ask for the same level as the one before it, but not for a lower one.
      EXPECT_GE(offices[i]["level_need"].get<int>(), offices[i - 1]["level_need"].get<int>());
    }
  }
}

// The town's offers: what the bar, the businesses, the mall, the trend report and the
// energizers cost and give.
TEST_F(Catalogue, TownOffersHaveTheirPricesAndGains) {
  const struct {
    const char* need;
    double price;
  } bar[] = {{"eat", 500.0}, {"communication", 700.0}, {"happy", 750.0}, {"heal", 850.0}};
  ASSERT_EQ(Offers("BarOffers").size(), std::size(bar));
  // Offers are compared by position, so their order counts. The gain of 15, the sleep cost of 5
  // and the experience of 20 are the same for all four.
  for (size_t i = 0; i < std::size(bar); ++i) {
    const json& offer = Offers("BarOffers")[i];
    EXPECT_EQ(offer["need"].get<std::string>(), bar[i].need) << "bar " << i;
    EXPECT_EQ(offer["price"].get<double>(), bar[i].price) << "bar " << i;
    EXPECT_EQ(offer["need_adds"].get<int>(), 15) << "bar " << i;
    EXPECT_EQ(offer["sleep_cost"].get<int>(), 5) << "bar " << i;
    EXPECT_EQ(offer["exp"].get<double>(), 20.0) << "bar " << i;
  }
  // Each rule is a pair of price and experience. A wrong size leaves only this lambda, so the
  // lists after it are still checked.
  const auto expect_priced = [](const json& list, std::vector<std::pair<double, double>> rules, const char* what) {
    ASSERT_EQ(list.size(), rules.size()) << what;
    for (size_t i = 0; i < rules.size(); ++i) {
      EXPECT_EQ(list[i]["price"].get<double>(), rules[i].first) << what << " " << i;
      EXPECT_EQ(list[i]["exp"].get<double>(), rules[i].second) << what << " " << i;
    }
  };
  expect_priced(Offers("Businesses"), {{25000.0, 20.0}, {100000.0, 50.0}, {2000000.0, 150.0}}, "business");
  expect_priced(
      Offers("MallItems"),
      {{425000.0, 20.0}, {500000.0, 20.0}, {925000.0, 20.0}, {525000.0, 20.0}, {700000.0, 20.0}, {425000.0, 20.0}},
      "mall");
  // The report is a single object, not a list, so it is wrapped in an array of one to pass through
  // the same check.
  expect_priced(json::array({Offers("TrendReport")}), {{15000.0, 50.0}}, "report");
  // Energizers are priced in rockets and not in money, so they need a table of their own.
  const struct {
    double rockets;
    int adds;
  } energizers[] = {{40.0, 100}, {22.0, 50}, {5.0, 10}};
  ASSERT_EQ(Offers("Energizers").size(), std::size(energizers));
  for (size_t i = 0; i < std::size(energizers); ++i) {
    EXPECT_EQ(Offers("Energizers")[i]["rockets"].get<double>(), energizers[i].rockets) << "energizer " << i;
    EXPECT_EQ(Offers("Energizers")[i]["need_adds"].get<int>(), energizers[i].adds) << "energizer " << i;
    EXPECT_EQ(Offers("Energizers")[i]["exp"].get<double>(), 10.0) << "energizer " << i;
  }
}

TEST_F(Catalogue, TwentyCompaniesWithTheirHeads) {
  for (const char* field : {"CompanyNames", "CompanyHeads"}) {
    const json& names = Offers(field);
    ASSERT_EQ(names.size(), 20u) << field;
    // A new set for each field: a name may not repeat within its list, but the same text may stand
    // in both.
    std::set<std::string> unique;
    for (const json& name : names) {
      EXPECT_FALSE(name.get<std::string>().empty()) << field;
      EXPECT_TRUE(unique.insert(name.get<std::string>()).second) << field << " repeats " << name;
    }
  }
  // The asset reference test builds its logo paths from this count, so 20 stands for logo_00.svg
  // to logo_19.svg.
  EXPECT_EQ(Offers("LogoCount").get<int>(), 20);
}

}  // namespace
}  // namespace content
