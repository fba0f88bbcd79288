// The company panel of the investment window and the list of all twenty, as the prefabs place
// them.

#include <string>

#include "engine/ui/image.h"
#include "scene/panels/invest_profile_item.h"
#include "unit/ui/support/panels_fixture.h"

namespace gigsmith::testing {
namespace {

// Checks what an investment panel shows for its company: first the percentage rounding on its own,
// then whole panels in a loaded window. The window tests place the list hidden, show it, and read
// labels and sprites back by object path. The model is plain data, so a figure written by a test
// reaches its label when the window is shown again or the manager raises an event, and the order
// of writes, events and checks matters.
TEST(InvestProfileRules, TheShareInWholePercent) {
  struct Case {
    float share;
    const char* shown;
  } cases[] = {
      {0.0f, "0%"},    {0.001f, "0%"},   // one purchase of 0.1 %
      {0.01f, "1%"},   {0.125f, "12%"},  // exactly halfway: to the even neighbour
      {0.375f, "38%"}, {0.25f, "25%"},  {1.0f, "100%"},
  };
  // 12.5 and 37.5 are exact in binary floating point, so those two rows are true ties: they give
  // 12 and 38, where rounding halves up would give 13 and 38.
  for (const Case& c : cases) EXPECT_EQ(InvestProfileItem::PercentageText(c.share), c.shown) << c.share;
}

class InvestListTest : public PanelsFixture {
 protected:
  static constexpr const char* kList = R"(<Object name="Canvas"><Canvas/>
      <Instance prefab="panels/InvestList" name="Invest" active="false"/></Object>)";
  static std::string Company(int i) { return "Canvas/Invest/View/Grid/Company" + std::to_string(i); }
};

TEST_F(InvestListTest, TwentyCompaniesInTheirOrder) {
  StartPanels(kList);
  Show("Canvas/Invest", true);
  // A wrong count ends the test here, before the loop dereferences panels that may not exist.
  ASSERT_EQ(Find("Canvas/Invest/View/Grid")->children().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Get<InvestProfileItem>(Company(i))->company_id, i);
    EXPECT_EQ(TextOf(Company(i) + "/Name"), model().companies.list[static_cast<std::size_t>(i)].name);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(InvestListTest, ACompanysFigures) {
  StartPanels(kList, [](GameModel& m) { m.companies.list[0].my_percentage = 0.001f; });
  Show("Canvas/Invest", true);
  const CompanyInfo& c = model().companies.list[0];
  EXPECT_EQ(TextOf(Company(0) + "/CEO"), "CEO: " + c.ceo_name);
  EXPECT_EQ(TextOf(Company(0) + "/Stats/Capital/Value"), "$150,000,000,000");
  EXPECT_EQ(TextOf(Company(0) + "/Stats/ARPU/Value"), "$35");
  EXPECT_EQ(TextOf(Company(0) + "/Stats/Clients/Value"), "3,000,000,000");
  EXPECT_EQ(TextOf(Company(0) + "/Share/Value"), "0%");
  // The window is not reopened and no manager event is raised, so the language change itself has
  // to rewrite the label.
  locale().SetLocalizationID(1);
  EXPECT_EQ(TextOf(Company(0) + "/CEO"), locale().GetText("UI_INVEST_CEO") + c.ceo_name);
}

TEST_F(InvestListTest, APanelFollowsPurchasesAndTheDaysDriftWhileOpen) {
  StartPanels(kList);
  Show("Canvas/Invest", true);
  model().companies.list[19].my_percentage = 0.01f;
  model().companies.list[19].clients = 12345.0;
  EXPECT_EQ(TextOf(Company(19) + "/Share/Value"), "0%") << "nothing happened yet";
  manager().OnCompanyPurchased.Raise();
  EXPECT_EQ(TextOf(Company(19) + "/Share/Value"), "1%");
  // Capital changes only after the purchase event, so its new value can reach the label only
  // through the day event.
  model().companies.list[19].capital = 98765432.0;
  manager().OnDayChanged.Raise();
  EXPECT_EQ(TextOf(Company(19) + "/Stats/Capital/Value"), "$98,765,432");
  EXPECT_EQ(TextOf(Company(19) + "/Stats/Clients/Value"), "12,345");
  // And shows the day's figures when it opens again.
  Show("Canvas/Invest", false);
  // Written while the window is closed and without an event, so showing the window is what must
  // refresh the label.
  model().companies.list[19].my_percentage = 0.5f;
  Show("Canvas/Invest", true);
  EXPECT_EQ(TextOf(Company(19) + "/Share/Value"), "50%");
}

TEST_F(InvestListTest, TheLogoComesFromTheControllersList) {
  StartPanels(kList);
  controller().CompanyLogos.assign(20, engine::SpriteRef{"art/logos/logo_00.svg"});
  controller().CompanyLogos[7].path = "art/logos/logo_12.svg";
  Show("Canvas/Invest", true);
  EXPECT_EQ(SpriteOf(Company(7) + "/Logo"), "art/logos/logo_12.svg");
  // A logo index past the controller's list keeps the picture the panel has.
  controller().CompanyLogos.resize(3);
  // Indices 0 to 2 are left. Changing entry 0 as well proves that the refresh ran, so company 7
  // keeps its logo because it has no entry and not because nothing was updated.
  controller().CompanyLogos[0].path = "art/logos/logo_19.svg";
  manager().OnDayChanged.Raise();
  EXPECT_EQ(SpriteOf(Company(7) + "/Logo"), "art/logos/logo_12.svg");
  EXPECT_EQ(SpriteOf(Company(0) + "/Logo"), "art/logos/logo_19.svg");
}

TEST_F(InvestListTest, TheShareButtonsAskForTheConfirmation) {
  StartPanels(kList);
  Show("Canvas/Invest", true);
  Click(Company(4) + "/Buttons/Share0");
  Click(Company(4) + "/Buttons/Share1");
  Click(Company(11) + "/Buttons/Share2");
  // The last click wins: company 11 and button 2 have replaced what the two clicks on company 4
  // left.
  EXPECT_EQ(investments()._company_id, 11);
  EXPECT_EQ(investments()._company_val, 2);
  EXPECT_EQ(model().companies.list[11].my_percentage, 0.0f) << "only the confirmation buys";
  EXPECT_TRUE(errors.empty());
}

TEST_F(InvestListTest, APanelPastTheListShowsNothingAndDoesNotFail) {
  // The list holds companies 0 to 19, so 20 is the first index past its end.
  StartPanels(R"(<Object name="Canvas"><Canvas/><Instance prefab="panels/InvestProfileItem" name="Stray">
      <Set component="InvestProfileItem" field="company_id" value="20"/></Instance></Object>)");
  EXPECT_EQ(TextOf("Canvas/Stray/Name"), "");
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace gigsmith::testing
