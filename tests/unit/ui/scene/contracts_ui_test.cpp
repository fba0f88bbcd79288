// The contract offers window: what an offer shows, browsing, taking, and offers that change
// while the window is open.

#include "scene/contracts_ui.h"

#include <map>

#include "frontend/desktop/tooltip.h"
#include "unit/ui/support/ui_fixture.h"

namespace gigsmith::testing {
namespace {

// Opens the contracts window from the menu with a chosen list of offers, then browses, takes or
// replaces them and compares the window with the model. The window keeps an index into the model's
// list, currentContractID, so much of the testing is about that index staying valid when the list
// changes. It returns to 0 when the window is shown again and when a change of offers is
// announced. Taking an offer moves it from the list into the running work, and a second one cannot
// be taken meanwhile.
constexpr const char* kPanel = "Canvas/ContractsPanel";

class ContractsUITest : public UiFixture {
 protected:
  // This is a plain function pointer, so the lambdas passed in cannot capture anything. They get
  // the fixture as an argument instead and build their offers through it.
  void OpenWithOffers(std::vector<ContractInfo> (*offers)(UiFixture&)) {
    Open(GameSceneXml(), [this, offers](GameManager& m) { m.game_data.work_info.available_contracts = offers(*this); });
    ClickThenFrame("Canvas/Hud/Menu/Row/Contracts");
    // A failure here ends only this helper and not the test that called it.
    ASSERT_TRUE(Shown(kPanel));
  }
  ContractsUI& ui() { return *Get<ContractsUI>(kPanel); }
  std::string Head() { return TextOf(std::string(kPanel) + "/Offer/Head"); }
  // Goes through the text key, so the expected name follows the language in use at the moment of
  // the call.
  static std::string Kind(int index) {
    return LocalizationManager::Instance()->GetText("COM_" + std::to_string(index));
  }
  bool Interactable(const std::string& button) {
    return Get<engine::Button>(std::string(kPanel) + "/Offer/" + button)->IsInteractable();
  }
};

// The arguments of Offer read as kind 1, size 2, 3 days, payment 1875 and experience 61, and each
// appears in its own fact below.
TEST_F(ContractsUITest, AnOfferShowsItsKindDaysPaymentExperienceSizeAndSkills) {
  OpenWithOffers([](UiFixture& f) { return std::vector<ContractInfo>{f.Offer(1, 2, 3, 1875.0, 61.0)}; });
  const ProductionDetail& kind = *manager().game_database.Components[1];
  EXPECT_EQ(Head(), Kind(1));
  EXPECT_EQ(TextOf(std::string(kPanel) + "/Offer/Facts/Days/Value"), "3 " + locale().GetText("DAYS"));
  EXPECT_EQ(TextOf(std::string(kPanel) + "/Offer/Facts/Money/Value"), "+ $1,875");
  EXPECT_EQ(TextOf(std::string(kPanel) + "/Offer/Facts/Exp/Value"), "+ 61 XP");
  EXPECT_EQ(TextOf(std::string(kPanel) + "/Offer/Facts/Size/Value"), "2 " + locale().GetText("PTS"));
  EXPECT_EQ(Get<engine::Image>(std::string(kPanel) + "/Offer/Kind/Icon")->sprite.path, kind.DetailSprite.path);
  // The requirements as the kind states them, not multiplied by the size; unused slots hidden.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string slot = std::string(kPanel) + "/Offer/Needs/Row/Need" + std::to_string(i);
    // Slots past the kind's last need must be hidden, and the loop skips them before reading a
    // need that does not exist.
    ASSERT_EQ(Shown(slot), i < kind.Needs.size()) << slot;
    if (i >= kind.Needs.size()) continue;
    EXPECT_EQ(TextOf(slot + "/Value"), std::to_string(kind.Needs[i].NeedValue));
    const PerkDetail& perk = manager().game_database.PerksDB[static_cast<std::size_t>(kind.Needs[i].perkID)];
    EXPECT_EQ(Get<engine::Image>(slot + "/Icon")->sprite.path, perk.DetailSprite.path);
    // Resting on the chip names the skill of its icon.
    const std::map<std::string, std::string> names = {
        {"speed", "Speed"},         {"development", "Development"}, {"design", "Design"}, {"art", "Art"},
        {"marketing", "Marketing"}, {"management", "Management"},   {"apps", "Apps"},     {"games", "Games"}};
    // A skill code missing from the table makes at() throw, which fails the test, so a new skill
    // needs an entry here.
    EXPECT_EQ(Get<Tooltip>(slot)->Text(), names.at(perk.Code)) << slot;
  }
  EXPECT_FALSE(Interactable("Next")) << "one offer: nothing to browse";
  EXPECT_FALSE(Interactable("Previous"));
  EXPECT_TRUE(Interactable("Take"));
}

// The offers are kinds 0, 4 and 7. Three steps forward run 4, 7 and round to 0, and one step back
// from 0 lands on 7. The window is then closed at index 2, so 0 after reopening shows the reset.
TEST_F(ContractsUITest, BrowsingWrapsAroundAndEveryShowingStartsFromTheFirst) {
  OpenWithOffers([](UiFixture& f) { return std::vector<ContractInfo>{f.Offer(0), f.Offer(4), f.Offer(7)}; });
  EXPECT_EQ(Head(), Kind(0));
  ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  EXPECT_EQ(Head(), Kind(4));
  ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  EXPECT_EQ(Head(), Kind(0));
  ClickThenFrame(std::string(kPanel) + "/Offer/Previous");
  EXPECT_EQ(Head(), Kind(7));
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(Shown(kPanel));
  ClickThenFrame("Canvas/Hud/Menu/Row/Contracts");
  EXPECT_EQ(ui().currentContractID, 0);
  EXPECT_EQ(Head(), Kind(0));
}

TEST_F(ContractsUITest, TakingAnOfferStartsItRemovesItAndClosesTheWindow) {
  OpenWithOffers([](UiFixture& f) { return std::vector<ContractInfo>{f.Offer(0), f.Offer(4), f.Offer(7)}; });
  // Moves to index 1, so the test can tell the offer on show from the first in the list.
  ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  ClickThenFrame(std::string(kPanel) + "/Offer/Take");
  EXPECT_FALSE(Shown(kPanel));
  const WorkState& work = model().work_info;
  // Checked before currentContract is used, because its kind is meaningful only while a contract
  // runs.
  ASSERT_TRUE(work.work_started && work.is_contract);
  EXPECT_EQ(work.currentContract.contractType->index, 4);
  ASSERT_EQ(work.available_contracts.size(), 2u);
  EXPECT_TRUE(Shown("Canvas/Hud/WorkBars/WorkBar"));
  // While it runs, the offers cannot be started, and the menu opens the skip panel instead.
  Find(kPanel)->SetActive(true);
  EXPECT_FALSE(Interactable("Take"));
}

TEST_F(ContractsUITest, OffersReplacedWhileTheWindowIsOpenAreShownFromTheFirst) {
  OpenWithOffers([](UiFixture& f) {
    return std::vector<ContractInfo>{f.Offer(0), f.Offer(1), f.Offer(2), f.Offer(3), f.Offer(4)};
  });
  // Four steps reach index 4, the last of five. Two new offers will make that index point past the
  // end.
  for (int i = 0; i < 4; ++i) ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  ASSERT_EQ(Head(), Kind(4));
  // A day ends with the window open: two new offers replace the five.
  model().work_info.available_contracts = {Offer(9), Offer(11)};
  // The event tells the open window that its list has changed. No frame follows, so the window
  // must reset its index and rewrite the offer within this call.
  manager().OnContractsUpdated.Raise();
  EXPECT_EQ(ui().currentContractID, 0);
  EXPECT_EQ(Head(), Kind(9));
  ClickThenFrame(std::string(kPanel) + "/Offer/Take");
  EXPECT_EQ(model().work_info.currentContract.contractType->index, 9) << "the offer on show is the one taken";
}

// Covers two refusals by calling TakeContract directly. In the first, index 2 points past a list
// cut to one offer. The window must not take the remaining offer unseen, but show it and wait. In
// the second the index is valid, but a course is already running.
TEST_F(ContractsUITest, AStaleIndexOrARunningWorkTakesNothing) {
  OpenWithOffers([](UiFixture& f) { return std::vector<ContractInfo>{f.Offer(0), f.Offer(1), f.Offer(2)}; });
  ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  ClickThenFrame(std::string(kPanel) + "/Offer/Next");
  // The offers shrink behind the window's back, without a notification.
  model().work_info.available_contracts.resize(1);
  ui().TakeContract();
  EXPECT_FALSE(model().work_info.work_started);
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_EQ(Head(), Kind(0)) << "the window shows what is there";

  model().work_info.work_started = true;
  model().work_info.is_education = true;
  ui().TakeContract();
  EXPECT_FALSE(model().work_info.is_contract);
  EXPECT_EQ(model().work_info.available_contracts.size(), 1u);
}

TEST_F(ContractsUITest, NoOffersShowTheNoticeAndTheTakenLastOfferLeavesIt) {
  OpenWithOffers([](UiFixture& f) { return std::vector<ContractInfo>{f.Offer(2)}; });
  ClickThenFrame(std::string(kPanel) + "/Offer/Take");
  controller().ShowContracts();  // busy: the skip panel
  EXPECT_FALSE(Shown(kPanel));
  // Clears the running contract together with the list, which the taking had already emptied, so
  // the menu opens the offers window again instead of the skip panel.
  model().work_info = WorkState{};
  ClickThenFrame("Canvas/Hud/Menu/Row/Contracts");
  EXPECT_TRUE(Shown(std::string(kPanel) + "/NoOffers"));
  EXPECT_FALSE(Shown(std::string(kPanel) + "/Offer"));
}

// The kind is never set on this offer, so the window has no name, icon or needs to read from it.
// It must still open on the offer and report no error.
TEST_F(ContractsUITest, AnOfferReadBackWithoutItsKindDoesNotBreakTheWindow) {
  OpenWithOffers([](UiFixture&) {
    ContractInfo broken;
    broken.contractValue = 1;
    broken.contractDeadline = 2;
    return std::vector<ContractInfo>{broken};
  });
  EXPECT_TRUE(Shown(std::string(kPanel) + "/Offer"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(ContractsUITest, SwitchingTheLanguageRewritesTheOfferAtOnce) {
  OpenWithOffers([](UiFixture& f) { return std::vector<ContractInfo>{f.Offer(5)}; });
  locale().SetLocalizationID(1);
  EXPECT_EQ(Head(), locale().GetText("COM_5"));
  // The check above would also pass if the language had not changed, as both sides would be
  // English. This one proves that the switch took effect.
  EXPECT_NE(Head(), "Ad campaign");
  EXPECT_EQ(TextOf(std::string(kPanel) + "/Offer/Facts/Days/Value"), "2 " + locale().GetText("DAYS"));
}

}  // namespace
}  // namespace gigsmith::testing
