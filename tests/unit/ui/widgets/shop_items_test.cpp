/*
 * Tests the windows where the player spends money: the computer store with its cases, monitors and
 * tuning, and the fridge with its food. String helpers assemble the scene, and the offers get
 * their index, sounds and target windows from XML attributes. A typical test sets money and level
 * in the model, opens the window, calls PurchaseItem or TunePC directly, and then checks the
 * model, the labels, the sounds played and the windows left open. Purchases can also move the
 * tutorial forward and close their window, which separate tests cover.
 */
#include "engine/ui/image.h"
#include "frontend/tutorial_manager.h"
#include "unit/ui/support/ui_fixture.h"
#include "widgets/fridge_item.h"
#include "widgets/pc_item.h"
#include "widgets/pc_ui_modal.h"

namespace gigsmith::testing {
namespace {

// An offer's children, as the shops' prefabs have them.
std::string Offer(const std::string& name, const std::string& script, bool food) {
  // In these raw strings the sequence )" ends the literal, so the quote just before it belongs to
  // the XML and opens or closes the name attribute. The script argument is a whole component tag
  // placed on the offer's root. The food flag only swaps the two bonus rows, EatAdds and MoodAdds
  // for food, PowerAdds and GraphicsAdds for computer parts. Names are inserted unescaped, so they
  // must be plain text.
  return R"(<Object name=")" + name + R"("><RectTransform/>)" + script + R"(
      <Object name="Icon"><RectTransform/><Image/></Object>
      <Object name="Headline"><RectTransform/><Text/></Object>
      <Object name="Desc"><RectTransform/><Text/></Object>
      <Object name=")" +
         (food ? "EatAdds" : "PowerAdds") +
         R"("><RectTransform/><Object name="Value"><RectTransform/><Text/></Object></Object>
      <Object name=")" +
         (food ? "MoodAdds" : "GraphicsAdds") +
         R"("><RectTransform/><Object name="Value"><RectTransform/><Text/></Object></Object>
      <Object name="Price"><RectTransform/><Text/></Object>
      <Object name="BuyButton"><RectTransform/><Image/><Button/></Object>
      <Object name="LockPanel" active="false"><RectTransform/><Object name="Text"><RectTransform/><Text/></Object></Object>
    </Object>)";
}

// The sound, bank and confirmation paths are absolute and the same for each part, so all store
// offers share one bank window and one Done notice.
std::string PcOffer(const std::string& name, bool monitor, int index) {
  return Offer(name,
               "<PCItem IsMonitor=\"" + std::string(monitor ? "true" : "false") + "\" DetailIndex=\"" +
                   std::to_string(index) +
                   "\" ClickAudio=\"Sounds/Click\" BuyAudio=\"Sounds/Buy\" BankUI=\"Canvas/Bank\" "
                   "PurchaseCompleteUI=\"Canvas/Store/Done\"/>",
               false);
}

// Store, fridge, bank and result windows start inactive, and tests open them when the model is
// ready. TabSwitchers lists three buttons but TabControls four pages; the extra one, Incomplete,
// is shown in place of Tuning while the computer lacks a part. The page order matters, because
// SwitchTab takes an index: 0 cases, 1 monitors, 2 tuning.
std::string Scene() {
  std::string monitors, cases;
  // The same number goes into the object's name and its DetailIndex, so Monitor2 is catalogue part
  // 2. The path helpers of the fixture depend on this.
  for (int i = 0; i < 8; ++i) monitors += PcOffer("Monitor" + std::to_string(i), true, i);
  for (int i = 0; i < 8; ++i) cases += PcOffer("Case" + std::to_string(i), false, i);
  // A run of attributes, not a complete tag; it is spliced into each FridgeItem after its
  // FoodIndex.
  const std::string food =
      R"(ClickAudio="Sounds/Click" BuyAudio="Sounds/Buy" BankUI="Canvas/Bank" PurchaseCompleteUI="Canvas/FridgeUI/Done")";
  return R"(
  <Object name="GameController"><GameController TuneSuccessUI="Canvas/TuneSuccess" TuneFailUI="Canvas/TuneFail"/></Object>
  <Object name="Tutorial"><TutorialManager/></Object>
  <Object name="Sounds">
    <Object name="Click"><AudioSource clip="sfx/button_click"/></Object>
    <Object name="Buy"><AudioSource clip="sfx/purchase"/></Object>
  </Object>
  <Object name="Canvas"><RectTransform/><Canvas/>
    <Object name="Bank" active="false"><RectTransform/></Object>
    <Object name="TuneSuccess" active="false"><RectTransform/></Object>
    <Object name="TuneFail" active="false"><RectTransform/></Object>
    <Object name="Store" active="false"><RectTransform/>
      <PCUIModal TabSwitchers="Canvas/Store/Tabs/Cases;Canvas/Store/Tabs/Monitors;Canvas/Store/Tabs/Tuning"
                 TabControls="Canvas/Store/Cases;Canvas/Store/Monitors;Canvas/Store/Tuning;Canvas/Store/Incomplete"
                 TuneLevel="Canvas/Store/Tuning/Level" TuneChance="Canvas/Store/Tuning/Chance" TunePrice="Canvas/Store/Tuning/Price"
                 BankUI="Canvas/Bank" GCInstance="GameController"/>
      <Object name="Tabs"><RectTransform/>
        <Object name="Cases"><RectTransform/><Image/><Button/></Object>
        <Object name="Monitors"><RectTransform/><Image/><Button/></Object>
        <Object name="Tuning"><RectTransform/><Image/><Button/></Object>
      </Object>
      <Object name="Cases"><RectTransform/>)" +
         cases + R"(</Object>
      <Object name="Monitors" active="false"><RectTransform/>)" +
         monitors + R"(</Object>
      <Object name="Tuning" active="false"><RectTransform/>
        <Object name="Level"><RectTransform/><Text/></Object>
        <Object name="Chance"><RectTransform/><Text/></Object>
        <Object name="Price"><RectTransform/><Text/></Object>
      </Object>
      <Object name="Incomplete" active="false"><RectTransform/></Object>
      <Object name="Done" active="false"><RectTransform/></Object>
    </Object>
    <Object name="FridgeUI" active="false"><RectTransform/>
      )" +
         Offer("Noodles", "<FridgeItem FoodIndex=\"0\" " + food + "/>", true) +
         Offer("Pizza", "<FridgeItem FoodIndex=\"2\" " + food + "/>", true) +
         R"(
      <Object name="Done" active="false"><RectTransform/></Object>
    </Object>
  </Object>
)";
}

// Loads the shop scene anew for each test with the tutorial off, because a running tutorial can
// close the store or the fridge after a purchase.
class ShopTest : public UiFixture {
 protected:
  void SetUp() override {
    StartScene(Scene());
    model().player_info.tutorial_launched = false;
  }
  // Activates the window and runs one frame before anything is read. Tests that need a certain
  // balance or level set it beforehand, so the offers are first shown with those values.
  void OpenStore() {
    Find("Canvas/Store")->SetActive(true);
    Frame();
  }
  void OpenFridge() {
    Find("Canvas/FridgeUI")->SetActive(true);
    Frame();
  }
  // An empty part leaves a slash at the end of the path, and the lookup accepts that as the offer
  // object itself. Get<PCItem>(Monitor(2, "")) relies on it.
  std::string Monitor(int i, const std::string& part) {
    return "Canvas/Store/Monitors/Monitor" + std::to_string(i) + "/" + part;
  }
  std::string Case(int i, const std::string& part) {
    return "Canvas/Store/Cases/Case" + std::to_string(i) + "/" + part;
  }
};

TEST_F(ShopTest, AnOfferShowsItsCataloguePart) {
  OpenStore();
  EXPECT_EQ(TextOf(Case(1, "Headline")), "Boxie Plus");
  EXPECT_EQ(TextOf(Case(1, "Desc")), locale().GetText("PC_DETAIL_1_1"));
  // Without this check the comparison above would also pass if the text were missing, since both
  // sides would then hold the same placeholder.
  EXPECT_NE(TextOf(Case(1, "Desc")), "Undefined");
  EXPECT_EQ(TextOf(Case(1, "Price")), "$6,000");
  EXPECT_EQ(TextOf(Case(1, "PowerAdds/Value")), "+10");
  EXPECT_EQ(TextOf(Case(1, "GraphicsAdds/Value")), "+4");
  EXPECT_EQ(Get<engine::Image>(Case(1, "Icon"))->sprite.path, "art/pc/case_1.svg");
  EXPECT_FALSE(Active(Case(0, "LockPanel")));
  EXPECT_TRUE(Active(Case(1, "LockPanel"))) << "case 1 needs level 3";
  EXPECT_EQ(TextOf(Case(1, "LockPanel/Text")), "Available at level 3 and up");
}

// Monitor 2 is bought with no lesser one owned first. Ownership is a single index, so 0, 1 and 2
// all count as bought afterwards while 3 to 7 stay on sale.
TEST_F(ShopTest, BuyingAMonitorMarksItAndEveryLesserOneBought) {
  model().player_info.money = 14000.0;  // exactly the price of monitor 2
  model().player_info.level = 5;        // the level it needs
  OpenStore();
  // The Monitors page is inactive in the scene, so its tab has to be selected before its offers
  // are used.
  Get<PCUIModal>("Canvas/Store")->SwitchTab(1);
  Get<PCItem>(Monitor(2, ""))->PurchaseItem();
  EXPECT_EQ(model().room_state.pc_monitor, 2);
  EXPECT_EQ(model().player_info.money, 0.0) << "a balance equal to the price is enough";
  EXPECT_EQ(model().player_info.exp, 20.0);
  EXPECT_TRUE(Exists("game_datas.wxd")) << "the purchase is saved";
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Interactable(Monitor(i, "BuyButton")), i > 2) << "monitor " << i;
    EXPECT_EQ(TextOf(Monitor(i, "Price")) == "Purchased", i <= 2) << "monitor " << i;
  }
  EXPECT_TRUE(Interactable(Case(0, "BuyButton"))) << "cases are counted apart";
  EXPECT_EQ(audio.TimesPlayed("sfx/purchase"), 1);
  EXPECT_TRUE(Active("Canvas/Store/Done"));
  // Just past the two seconds, so that the check does not depend on landing exactly on the limit.
  Advance(2.1f);
  EXPECT_FALSE(Active("Canvas/Store/Done")) << "the confirmation goes after two seconds";
}

// A refused purchase has to leave both the balance and the owned part (-1, none) untouched. It
// plays the click and not the purchase sound, so the two sounds tell the outcomes apart.
TEST_F(ShopTest, TooLittleMoneyOpensTheBankAndTakesNothing) {
  model().player_info.money = 1199.0;
  OpenStore();
  Get<PCItem>(Case(0, ""))->PurchaseItem();
  EXPECT_TRUE(Active("Canvas/Bank"));
  EXPECT_EQ(model().room_state.pc_box, -1);
  EXPECT_EQ(model().player_info.money, 1199.0);
  EXPECT_EQ(audio.TimesPlayed("sfx/button_click"), 1);
  EXPECT_EQ(audio.TimesPlayed("sfx/purchase"), 0);
}

// The two seconds are not waited out here. Closing the store interrupts the confirmation, and
// reopening must find Done hidden without help from the timer.
TEST_F(ShopTest, AStoreClosedDuringTheConfirmationOpensWithoutIt) {
  OpenStore();
  Get<PCItem>(Case(0, ""))->PurchaseItem();
  Find("Canvas/Store")->SetActive(false);
  Frame();
  OpenStore();
  EXPECT_FALSE(Active("Canvas/Store/Done"));
}

TEST_F(ShopTest, TheMonitorThatCompletesTheTutorialsComputerClosesTheStoreQuietly) {
  // Declared before the subscription handle, so it is destroyed after it and the lambda's
  // reference stays valid for as long as the handle lives.
  std::vector<std::string> warnings;
  auto listening =
      engine::Log::Subscribe([&warnings](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
      });
  model().player_info.tutorial_launched = true;
  model().player_info.tutorial_step = 4;
  // Case 0 is already owned, so buying monitor 0 completes the computer that step 4 waits for.
  model().room_state.pc_box = 0;
  auto& tutorial = *Get<TutorialManager>("Tutorial");
  // The scene's TutorialManager tag sets no attributes, so the store is assigned here.
  // GetTutorialState comes after the step and this pointer are in place.
  tutorial.PC_UI = Find("Canvas/Store");
  tutorial.GetTutorialState();
  OpenStore();
  Get<PCUIModal>("Canvas/Store")->SwitchTab(1);
  Get<PCItem>(Monitor(0, ""))->PurchaseItem();
  EXPECT_EQ(model().player_info.tutorial_step, 5);
  EXPECT_FALSE(Active("Canvas/Store"));
  // The purchase closes the store while its own confirmation would be starting, and that overlap
  // must not log a warning.
  EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? "" : warnings.front());
  OpenStore();
  EXPECT_FALSE(Active("Canvas/Store/Done")) << "nothing left over for the next visit";
}

// Amounts add up over the two purchases: noodles take eat from 50 to 70, pizza takes it on to 100
// and happy from 50 to 65, and the money ends at 5000 - 80 - 450 = 4470. A bonus row with nothing
// to add is hidden instead of showing a zero.
TEST_F(ShopTest, FoodFeedsCheersAndLocksByLevel) {
  model().player_info.eat = 50;
  model().player_info.happy = 50;
  OpenFridge();
  EXPECT_EQ(TextOf("Canvas/FridgeUI/Noodles/Headline"), "Instant noodles");
  EXPECT_EQ(TextOf("Canvas/FridgeUI/Noodles/Price"), "$80");
  EXPECT_EQ(TextOf("Canvas/FridgeUI/Noodles/EatAdds/Value"), "+20");
  EXPECT_FALSE(Active("Canvas/FridgeUI/Noodles/MoodAdds")) << "no mood bonus to show";
  EXPECT_TRUE(Active("Canvas/FridgeUI/Pizza/MoodAdds"));
  EXPECT_TRUE(Active("Canvas/FridgeUI/Pizza/LockPanel"));

  Get<FridgeItem>("Canvas/FridgeUI/Noodles")->PurchaseItem();
  EXPECT_EQ(model().player_info.eat, 70);
  EXPECT_EQ(model().player_info.happy, 50) << "noodles change only the food need";
  // Pizza was locked at the starting level. The new level is written while the fridge is open, and
  // the purchase goes through without the window being shown again.
  model().player_info.level = 3;
  Get<FridgeItem>("Canvas/FridgeUI/Pizza")->PurchaseItem();
  EXPECT_EQ(model().player_info.eat, 100);
  EXPECT_EQ(model().player_info.happy, 65);
  EXPECT_EQ(model().player_info.money, 5000.0 - 80.0 - 450.0);
  EXPECT_TRUE(Exists("game_datas.wxd"));
  EXPECT_TRUE(Active("Canvas/FridgeUI")) << "outside the tutorial the fridge stays open";
  EXPECT_EQ(model().player_info.tutorial_step, 0) << "the tutorial is not running";

  // Shown again, the lock follows the level.
  Find("Canvas/FridgeUI")->SetActive(false);
  OpenFridge();
  EXPECT_FALSE(Active("Canvas/FridgeUI/Pizza/LockPanel"));
}

// Only step 11 reacts to food. At 10 the purchase leaves the fridge open and the step alone; at 11
// it closes the fridge and the step becomes 12.
TEST_F(ShopTest, FoodBoughtAtTutorialStepElevenClosesTheFridgeAndMovesOn) {
  for (int step : {10, 11}) {
    model().player_info.tutorial_launched = true;
    model().player_info.tutorial_step = step;
    OpenFridge();
    Get<FridgeItem>("Canvas/FridgeUI/Noodles")->PurchaseItem();
    EXPECT_EQ(Active("Canvas/FridgeUI"), step != 11) << "step " << step;
    EXPECT_EQ(model().player_info.tutorial_step, step == 11 ? 12 : step) << "step " << step;
  }
}

// The selected tab is not remembered: the window is closed on tab 1 and opens again on tab 0, with
// the matching page visible.
TEST_F(ShopTest, TheComputerWindowOpensOnItsFirstTabAndColoursTheTabs) {
  OpenStore();
  auto& window = *Get<PCUIModal>("Canvas/Store");
  window.SwitchTab(1);
  EXPECT_TRUE(Active("Canvas/Store/Monitors"));
  EXPECT_FALSE(Active("Canvas/Store/Cases"));
  EXPECT_EQ(Get<engine::Image>("Canvas/Store/Tabs/Monitors")->color, PCUIModal::kSelectedTab);
  EXPECT_EQ(Get<engine::Image>("Canvas/Store/Tabs/Cases")->color, PCUIModal::kOtherTab);
  Find("Canvas/Store")->SetActive(false);
  OpenStore();
  EXPECT_EQ(window._current_tab, 0);
  EXPECT_TRUE(Active("Canvas/Store/Cases"));
}

TEST_F(ShopTest, TuningNeedsAWholeComputerAndShowsPriceAndChance) {
  OpenStore();
  auto& window = *Get<PCUIModal>("Canvas/Store");
  // Only the case is set, and the monitor is still -1, so the computer is incomplete.
  model().room_state.pc_box = 0;
  window.SwitchTab(2);
  EXPECT_FALSE(Active("Canvas/Store/Tuning"));
  EXPECT_TRUE(Active("Canvas/Store/Incomplete")) << "no monitor: the notice stands in";

  model().room_state.pc_monitor = 0;
  struct Case {
    int tune;
    const char* level;
    const char* chance;
    const char* price;
  };
  // The labels describe the next tuning, so level shows tune + 1 and the price is 2000 times that:
  // tune 3 gives "4" and $8,000. The chance drops 5 points per tuning already done, 100 - 3 * 5 =
  // 85, reaches 0 at 20 and stays there at 21 instead of going negative.
  for (const Case& c : {Case{0, "1", "100%", "$2,000"}, Case{3, "4", "85%", "$8,000"}, Case{20, "21", "0%", "$42,000"},
                        Case{21, "22", "0%", "$44,000"}}) {
    model().room_state.pc_tune = c.tune;
    // Selecting the tab that is already current still has to refresh the labels, because the rows
    // change only the model.
    window.SwitchTab(2);
    EXPECT_TRUE(Active("Canvas/Store/Tuning"));
    EXPECT_FALSE(Active("Canvas/Store/Incomplete"));
    EXPECT_EQ(TextOf("Canvas/Store/Tuning/Level"), c.level);
    EXPECT_EQ(TextOf("Canvas/Store/Tuning/Chance"), c.chance);
    EXPECT_EQ(TextOf("Canvas/Store/Tuning/Price"), c.price);
  }
}

// The first tuning costs 2000, so 1999 is one short: the bank opens and neither result window
// does. With exactly 2000 the attempt is made and the balance ends at 0.
TEST_F(ShopTest, ATuningIsPaidReportedAndClosesTheWindow) {
  model().room_state.pc_box = 0;
  model().room_state.pc_monitor = 0;
  model().player_info.money = 1999.0;
  OpenStore();
  auto& window = *Get<PCUIModal>("Canvas/Store");
  window.TunePC();
  EXPECT_TRUE(Active("Canvas/Bank"));
  EXPECT_FALSE(Active("Canvas/TuneSuccess") || Active("Canvas/TuneFail"));

  model().player_info.money = 2000.0;
  // Tuning is a matter of chance, so a repeatable test needs a level with a certain outcome; later
  // levels could show either result window.
  window.TunePC();  // the chance at level 0 is 100%
  EXPECT_EQ(model().room_state.pc_tune, 1);
  EXPECT_EQ(model().player_info.money, 0.0);
  EXPECT_TRUE(Active("Canvas/TuneSuccess")) << "the controller shows the result";
  EXPECT_FALSE(Active("Canvas/Store"));
}

}  // namespace
}  // namespace gigsmith::testing
