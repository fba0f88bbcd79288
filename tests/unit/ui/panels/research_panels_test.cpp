// The research item in the research window and on the design screen, the window's tabs and
// the points label, as the prefabs place them.

#include <string>

#include "core/catalogue_records.h"
#include "engine/ui/image.h"
#include "scene/panels/research_item.h"
#include "scene/panels/research_ui_modal.h"
#include "unit/ui/support/panels_fixture.h"

namespace gigsmith::testing {
namespace {

// Exercises research items in their two places: the research window, which offers what is not yet
// researched and starts the research, and the design screen's list, which offers what is
// researched and hands the choice to the project. The rules are checked first as plain functions,
// then through loaded prefabs by setting the model, showing panels and reading back activity,
// labels and controller fields. Items decide whether to be visible when they become active, so
// tests hide and show them again after changing the research list.
RI_Value Researched(int category, int item) { return RI_Value{category, item, true, 0}; }

TEST(ResearchItemRules, WhereAnItemIsOffered) {
  ResearchDetail games_only;
  // Each record sets one flag and relies on the other being false by default; the rows that expect
  // a mismatch of type depend on that.
  games_only.for_games = true;
  ResearchDetail apps_only;
  apps_only.for_apps = true;
  struct Case {
    const ResearchDetail& detail;
    bool researched, choosable;
    // 0 is a game, 1 an app, and -1 means that no product type is known.
    int product_type;
    bool offered;
  } cases[] = {
      {games_only, false, false, 0, true},  // the window offers what is still to research
      {games_only, true, false, 0, false},  // and nothing researched, whatever the type
      {games_only, false, true, 0, false},  // the design screen offers only what is researched
      {games_only, true, true, 0, true},
      {games_only, true, true, 1, false},  // a game-only item while designing an app
      {apps_only, true, true, 0, false},   // an app-only genre while designing a game
      {apps_only, true, true, 1, true},
      {apps_only, true, true, -1, true},  // no design screen to ask: nothing to filter by
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResearchItem::IsOffered(c.detail, c.researched, c.choosable, c.product_type), c.offered)
        << "researched " << c.researched << " choosable " << c.choosable << " type " << c.product_type;
}

TEST(ResearchItemRules, WhatAnItemSuits) {
  ResearchDetail d;
  // Both flags give key 0, apps alone key 1 and games alone key 2.
  d.for_games = d.for_apps = true;
  EXPECT_STREQ(ResearchItem::SuitsKey(d), "RES_DESC_ITEM0");
  d.for_games = false;
  EXPECT_STREQ(ResearchItem::SuitsKey(d), "RES_DESC_ITEM1");
  // For a moment neither flag is set. No key is asked for in that state, so the test does not
  // settle what it would be.
  d.for_apps = false;
  d.for_games = true;
  EXPECT_STREQ(ResearchItem::SuitsKey(d), "RES_DESC_ITEM2");
}

class ResearchPanelsTest : public PanelsFixture {
 protected:
  // The research window of the game, in a canvas, hidden until a test shows it.
  static constexpr const char* kWindow = R"(<Object name="Canvas"><Canvas/>
      <Instance prefab="panels/ResearchWindow" name="Research" active="false"/></Object>)";
  // The tab must be one of the object names under Body. For example, Item("Genres", 1) gives
  // Canvas/Research/Body/Genres/View/Grid/Item1.
  static std::string Item(const char* tab, int index) {
    return std::string("Canvas/Research/Body/") + tab + "/View/Grid/Item" + std::to_string(index);
  }
};

TEST_F(ResearchPanelsTest, TheWindowHoldsEveryCatalogueItemInItsTab) {
  StartPanels(kWindow);
  const GameDatas& datas = manager().game_database;
  // The row number serves both as the tab index and as the category expected in each panel, so the
  // rows must keep this order. Object names and catalogue fields differ in places: the Addons tab
  // shows the list called Other.
  const struct {
    const char* tab;
    const std::vector<ResearchDetail>& items;
  } tabs[] = {{"Platforms", datas.Platforms},
              {"Genres", datas.Genres},
              {"Technologies", datas.Techologies},
              {"Addons", datas.Other}};
  Show("Canvas/Research", true);
  for (int category = 0; category < 4; ++category) {
    Get<ResearchUIModal>("Canvas/Research")->SwitchTab(category);
    const auto& items = tabs[category].items;
    // With an empty list the count check could pass as 0 against 0 and the loop would check
    // nothing.
    ASSERT_FALSE(items.empty());
    // The items are placed in the prefab, so a catalogue entry added without a matching panel
    // fails here.
    EXPECT_EQ(Find(std::string("Canvas/Research/Body/") + tabs[category].tab + "/View/Grid")->children().size(),
              items.size());
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const std::string path = Item(tabs[category].tab, i);
      auto* panel = Get<ResearchItem>(path);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->category, category) << path;
      EXPECT_EQ(panel->item, i) << path;
      // Not choosable is the window's mode: the item offers research instead of a choice for the
      // project.
      EXPECT_FALSE(panel->choosable) << path;
      EXPECT_EQ(SpriteOf(path + "/Icon"), items[static_cast<std::size_t>(i)].Icon.path) << path;
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ResearchPanelsTest, AnItemShowsItsNamePriceAndWhatItSuits) {
  StartPanels(kWindow);
  Show("Canvas/Research", true);
  Frame();
  // A platform keeps its own name; a genre's name is a key.
  EXPECT_EQ(TextOf(Item("Platforms", 6) + "/Headline"), "Nimbus VR");
  EXPECT_EQ(TextOf(Item("Platforms", 6) + "/Points/Value"), "60");
  EXPECT_EQ(TextOf(Item("Platforms", 6) + "/Price/Value"), "400,000");
  EXPECT_EQ(TextOf(Item("Platforms", 6) + "/Desc"), "For games and apps");
  Get<ResearchUIModal>("Canvas/Research")->SwitchTab(1);
  EXPECT_EQ(TextOf(Item("Genres", 1) + "/Headline"), "Productivity");
  EXPECT_EQ(TextOf(Item("Genres", 1) + "/Desc"), "Apps only");
  EXPECT_EQ(TextOf(Item("Genres", 7) + "/Desc"), "Games only");
  // The window stays open and no tab is switched, so the language change alone must rewrite the
  // headline and the description.
  locale().SetLocalizationID(1);
  EXPECT_EQ(TextOf(Item("Genres", 1) + "/Headline"), locale().GetText("RES_GENRE_PRODUCTIVITY"));
  EXPECT_EQ(TextOf(Item("Genres", 1) + "/Desc"), "Только для приложений");
}

TEST_F(ResearchPanelsTest, AResearchedItemLeavesTheWindowTheNextTimeItOpens) {
  // Category 0, item 1: the entry must hide Platforms/Item1 and leave its neighbours alone.
  StartPanels(kWindow, [](GameModel& m) { m.research.list = {Researched(0, 1)}; });
  Show("Canvas/Research", true);
  EXPECT_FALSE(Active(Item("Platforms", 1)));
  EXPECT_TRUE(Active(Item("Platforms", 0)));
  EXPECT_TRUE(Active(Item("Platforms", 2)));
  // The same index in another category is another item.
  Get<ResearchUIModal>("Canvas/Research")->SwitchTab(1);
  EXPECT_TRUE(Active(Item("Genres", 1)));

  Show("Canvas/Research", false);
  model().research.list.push_back(Researched(0, 2));
  // activeSelf is read because Active looks at the whole parent chain and would be false for any
  // item in a closed window.
  EXPECT_TRUE(Find(Item("Platforms", 2))->activeSelf()) << "nothing changes while the window is closed";
  Show("Canvas/Research", true);
  EXPECT_FALSE(Active(Item("Platforms", 2)));
  // An entry that is not opened does not count.
  Show("Canvas/Research", false);
  model().research.list.push_back(RI_Value{0, 3, false, 0});
  Show("Canvas/Research", true);
  EXPECT_TRUE(Active(Item("Platforms", 3)));
}

TEST_F(ResearchPanelsTest, ATabWithEverythingResearchedSaysSo) {
  StartPanels(kWindow, [](GameModel& m) {
    // Items 0 to 6 are taken to be the whole technology tab. If the catalogue gains an eighth,
    // that item stays on offer and this count has to grow with it.
    for (int i = 0; i < 7; ++i) m.research.list.push_back(Researched(2, i));
  });
  Show("Canvas/Research", true);
  Get<ResearchUIModal>("Canvas/Research")->SwitchTab(2);
  Frame();
  EXPECT_TRUE(Active("Canvas/Research/Body/Technologies/AllDone"));
  Get<ResearchUIModal>("Canvas/Research")->SwitchTab(1);
  // No genre has been researched, so this tab still has items to offer and its notice must stay
  // hidden.
  Frame();
  EXPECT_FALSE(Active("Canvas/Research/Body/Genres/AllDone"));
}

TEST_F(ResearchPanelsTest, TheButtonBuysTheItemThroughTheController) {
  // Push notifications: 6,000 and 10 points.
  StartPanels(kWindow, [](GameModel& m) {
    // Exactly the price, so having just enough must be accepted: 6,000 - 6,000 leaves 0, and 12 -
    // 10 points leaves 2.
    m.player_info.money = 6000.0;
    m.research.points = 12;
  });
  Show("Canvas/Research", true);
  Get<ResearchUIModal>("Canvas/Research")->SwitchTab(3);
  Click(Item("Addons", 4) + "/OpenButton");
  EXPECT_TRUE(model().work_info.is_research);
  EXPECT_EQ(model().work_info.res_cat_id, 3);
  EXPECT_EQ(model().work_info.res_item_id, 4);
  EXPECT_EQ(model().player_info.money, 0.0);
  EXPECT_EQ(model().research.points, 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ResearchPanelsTest, AnItemLeftWithoutTheControllerSaysSo) {
  StartPanels(R"(<Object name="Canvas"><Canvas/><Instance prefab="panels/ResearchItem" name="Lone"/></Object>)",
              [](GameModel& m) {
                // More than enough money and points, so a shortage of either cannot be the reason
                // why the research does not start.
                m.player_info.money = 1e6;
                m.research.points = 100;
              });
  // Cleared after loading, so the panel starts up normally and meets the missing controller only
  // when the button is clicked.
  Get<ResearchItem>("Canvas/Lone")->GI_Instance = nullptr;
  Click("Canvas/Lone/OpenButton");
  ASSERT_EQ(errors.size(), 1u);
  // The error must carry the object's path, so that the panel at fault can be found in a scene
  // with many of the same kind.
  EXPECT_NE(errors[0].find("Canvas/Lone"), std::string::npos) << errors[0];
  EXPECT_FALSE(model().work_info.work_started);
}

TEST_F(ResearchPanelsTest, TabsOpenOnTheFirstAndMarkTheCurrentOne) {
  StartPanels(kWindow);
  Show("Canvas/Research", true);
  auto& tabs = *Get<ResearchUIModal>("Canvas/Research");
  tabs.SwitchTab(2);
  const char* names[] = {"Platforms", "Genres", "Technologies", "Addons"};
  for (int i = 0; i < 4; ++i) {
    const std::string tab = std::string("Canvas/Research/Tabs/") + names[i];
    const engine::Color c = Get<engine::Image>(tab)->color;
    const engine::Color want = i == 2 ? ResearchUIModal::kCurrentTabColor : ResearchUIModal::kOtherTabColor;
    // Only red, green and blue are compared; a difference in alpha would not fail the test.
    EXPECT_TRUE(c.r == want.r && c.g == want.g && c.b == want.b) << tab;
    EXPECT_EQ(Active(std::string("Canvas/Research/Body/") + names[i]), i == 2) << names[i];
  }
  // The tab buttons switch; showing the window again starts on the first tab.
  Click("Canvas/Research/Tabs/Addons");
  EXPECT_TRUE(Active("Canvas/Research/Body/Addons"));
  // Addons, tab 3, is current when the window closes, so finding tab 0 afterwards shows that
  // opening resets the choice instead of remembering it.
  Show("Canvas/Research", false);
  Show("Canvas/Research", true);
  EXPECT_EQ(tabs._current_tab, 0);
  EXPECT_TRUE(Active("Canvas/Research/Body/Platforms"));
  EXPECT_FALSE(Active("Canvas/Research/Body/Addons"));
}

TEST_F(ResearchPanelsTest, ThePointsLabelFollowsThePoints) {
  StartPanels(kWindow, [](GameModel& m) { m.research.points = 12345; });
  Show("Canvas/Research", true);
  Frame();
  EXPECT_EQ(TextOf("Canvas/Research/Points/Value"), "12,345");
  // No event is raised and the window stays open: one frame is enough for the label to pick up the
  // new number, whereas the items wait to be shown again.
  model().research.points = 7;
  Frame();
  EXPECT_EQ(TextOf("Canvas/Research/Points/Value"), "7");
}

// The design screen's list of one category, as the controller's tab shows it.
class ResearchChoiceTest : public PanelsFixture {
 protected:
  // Builds entries Item0 to Item(count - 1), each with its item field equal to the number in its
  // name, so a test that needs entry n must ask for at least n + 1. Content starts inactive, which
  // lets a test change the design before the entries first decide whether they are offered.
  static std::string List(int category, int count) {
    std::string body =
        R"(<Object name="Canvas"><Canvas/><Object name="Content" active="false"><RectTransform size="1000 600"/>)";
    for (int i = 0; i < count; ++i)
      body += "<Instance prefab=\"panels/ResearchChoice\" name=\"Item" + std::to_string(i) +
              "\"><Set component=\"ResearchItem\" field=\"category\" value=\"" + std::to_string(category) +
              "\"/><Set component=\"ResearchItem\" field=\"item\" value=\"" + std::to_string(i) + "\"/></Instance>";
    return body + "</Object></Object>";
  }
  // What the controller does when it shows a list tab: every entry active again.
  void ShowTab() {
    Show("Canvas/Content", true);
    // An entry that hid itself stays off when its parent is shown. Switching it on makes it decide
    // anew; without this, an item researched later could not appear.
    for (const auto& child : Find("Canvas/Content")->children()) child->SetActive(true);
  }
};

TEST_F(ResearchChoiceTest, OnlyResearchedItemsAreOffered) {
  // Genres: 0 puzzle (games), 1 productivity (apps), 4 education (both); the design is a
  // game's until its type is chosen.
  StartPanels(List(1, 8), [](GameModel& m) {
    // Three of the eight entries are researched, one of each kind: games only, apps only and both.
    m.research.list = {Researched(1, 0), Researched(1, 1), Researched(1, 4)};
  });
  ShowTab();
  EXPECT_TRUE(Active("Canvas/Content/Item0"));
  EXPECT_FALSE(Active("Canvas/Content/Item1")) << "an app genre while designing a game";
  EXPECT_FALSE(Active("Canvas/Content/Item2")) << "not researched";
  EXPECT_TRUE(Active("Canvas/Content/Item4"));
  // Researched since the tab was last shown: offered the next time.
  Show("Canvas/Content", false);
  model().research.list.push_back(Researched(1, 2));
  ShowTab();
  EXPECT_TRUE(Active("Canvas/Content/Item2"));
  // The choice prefab has no price line: the rest is written.
  EXPECT_EQ(TextOf("Canvas/Content/Item4/Headline"), "Education");
  EXPECT_EQ(TextOf("Canvas/Content/Item4/Points/Value"), "14");
  EXPECT_TRUE(errors.empty());
}

TEST_F(ResearchChoiceTest, AChoiceGoesToTheDesignScreenWithTheEntrysPoints) {
  struct Case {
    int category, item;
    // A pointer to member, so each row names the controller field that its category must fill, and
    // one loop covers all four.
    int ProductController::*chosen;
    int points;  // the entry's PointsNeed; the design adds twice as many
    int product_type;
  } cases[] = {{0, 2, &ProductController::_current_platform, 12, 0},
               {1, 3, &ProductController::_current_genre, 10, 1},  // an app genre for an app
               {2, 6, &ProductController::_current_tech, 45, 0},
               {3, 5, &ProductController::_current_other, 18, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Each row starts a new game, so the points of one choice do not add to the next. The list is
    // just long enough for its last entry to be the one clicked.
    StartPanels(List(c.category, c.item + 1),
                [&](GameModel& m) { m.research.list = {Researched(c.category, c.item)}; });
    // Must come before ShowTab, because the entries filter by type when they become active: genre
    // 3 would be hidden under type 0 and could not be clicked.
    design()._project_type = c.product_type;
    ShowTab();
    Click("Canvas/Content/Item" + std::to_string(c.item) + "/OpenButton");
    EXPECT_EQ(design().*c.chosen, c.item);
    // For platform 2, which needs 12 points, the project gets 24.
    EXPECT_EQ(design()._project_points, 2 * c.points);
    // Categories 0, 1, 2 and 3 lead to tabs 2, 4, 5 and 6; a platform is not followed directly by
    // tab 4, so the offset changes after category 0.
    EXPECT_EQ(design()._current_tab, c.category + (c.category == 0 ? 2 : 3)) << "the next tab";
  }
}

TEST_F(ResearchChoiceTest, TheDesignsProductTypeDecidesWhatIsOffered) {
  // Genres: 0 puzzle (games), 1 productivity (apps), 4 education (both).
  StartPanels(List(1, 8), [](GameModel& m) {
    m.research.list = {Researched(1, 0), Researched(1, 1), Researched(1, 4)};
  });
  // The same researched genres as in the test for a game, with the type set while the list is
  // still hidden: entry 0 drops out, entry 1 comes in, and entry 4 suits both.
  design()._project_type = 1;  // an app
  ShowTab();
  EXPECT_FALSE(Active("Canvas/Content/Item0")) << "a game genre while designing an app";
  EXPECT_TRUE(Active("Canvas/Content/Item1"));
  EXPECT_TRUE(Active("Canvas/Content/Item4"));
}

TEST_F(ResearchChoiceTest, AChoiceWithoutADesignScreenDoesNotLoad) {
  // Starts the manager with no panels of its own; the scene under test is loaded separately below,
  // so that its problems can be read as a list.
  StartPanels("");
  const std::vector<std::string> problems =
      LoadProblems("<Object name=\"GameController\"><GameController/></Object>" + List(0, 1));
  // The list has one entry, so one problem is expected, and the checks below read it by index.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("ResearchChoice.xml"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("\"GameController\""), std::string::npos) << problems[0];
}

TEST_F(ResearchChoiceTest, ACategoryBeyondTheAddOnsShowsAnAddOnButChoosesNothing) {
  // Categories run from 0 to 3. The research entry carries 7 as well, matching the number set on
  // the panel, so the item counts as researched and is shown; its texts come from the add-ons,
  // which is why add-on 0 gives the headline.
  StartPanels(List(7, 1), [](GameModel& m) { m.research.list = {Researched(7, 0)}; });
  ShowTab();
  EXPECT_EQ(TextOf("Canvas/Content/Item0/Headline"), "Achievements");
  Click("Canvas/Content/Item0/OpenButton");
  // The click went through, yet no category matched, so the project's points are untouched.
  EXPECT_EQ(design()._project_points, 0) << "nothing chosen";
}

TEST_F(ResearchChoiceTest, AnItemOutsideTheCatalogueStaysHidden) {
  StartPanels(R"(<Object name="Canvas"><Canvas/><Instance prefab="panels/ResearchItem" name="Stray">
      <Set component="ResearchItem" field="item" value="99"/></Instance></Object>)");
  EXPECT_FALSE(Active("Canvas/Stray"));
  // Called directly because the item is hidden: the method itself must withstand an index outside
  // the catalogue, without choosing anything or logging an error.
  Get<ResearchItem>("Canvas/Stray")->ChooseResearch();
  EXPECT_EQ(design()._project_points, 0);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace gigsmith::testing
