// The hiring window, the desk card with its menu and the employee's figure, as the prefabs
// place them.

#include <string>

#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "scene/company/team_controller.h"
#include "scene/panels/employer_place_ui.h"
#include "scene/panels/team_hire_ui.h"
#include "unit/ui/support/panels_fixture.h"

namespace gigsmith::testing {
namespace {

// Builds the hiring window, the desk card and the seated figure from their prefabs on small stages
// and reads back their texts, active flags, sprites and animator states. The first two tests call
// static functions on a bare team member and need no stage. The rest hand a stage string, often
// with a model setup, to StartPanels, then press buttons or write straight into the model. Card
// and figure share seat 3 and take up a changed model on a following Frame(), so the desk tests
// run one between a change and its check.
TEST(EmployerPlaceRules, TheEnergyBarIsARealFraction) {
  // A maximum of zero or less has to be caught before dividing: 10 / -5 would give a fill of -2,
  // and 50 / 0 no finite number at all.
  struct Case {
    int energy, energy_max;
    float fill;
  } cases[] = {
      {84, 118, 84.0f / 118.0f},  // whole-number division would show an empty bar
      {120, 120, 1.0f},
      {0, 120, 0.0f},
      {50, 0, 0.0f},  // no maximum (an old or edited file): an empty bar, not a division by zero
      {10, -5, 0.0f},
  };
  for (const Case& c : cases) {
    TeamMemeber m;
    m.energy = c.energy;
    m.energy_max = c.energy_max;
    // The rows share this one expectation, so the energy pair is printed to tell which row failed.
    EXPECT_FLOAT_EQ(EmployerPlaceUI::EnergyFraction(m), c.fill) << c.energy << " / " << c.energy_max;
  }
}

// The holiday is decided first and hides the work flag: with in_otpusk set, both true and false
// give EMPLOYER_STATE0. The flag chooses between STATE1 and STATE2 just for someone who is in the
// office. The keys are compared as characters, since comparing two C strings with EXPECT_EQ would
// compare their addresses.
TEST(EmployerPlaceRules, TheStateLine) {
  TeamMemeber m;
  EXPECT_STREQ(EmployerPlaceUI::StateKey(m, true), "EMPLOYER_STATE1");
  EXPECT_STREQ(EmployerPlaceUI::StateKey(m, false), "EMPLOYER_STATE2");
  m.in_otpusk = true;
  EXPECT_STREQ(EmployerPlaceUI::StateKey(m, true), "EMPLOYER_STATE0");
  EXPECT_STREQ(EmployerPlaceUI::StateKey(m, false), "EMPLOYER_STATE0");
}

class TeamHireTest : public PanelsFixture {
 protected:
  // The window starts inactive, so a test decides when it opens and can set up the model first.
  // The prefab cannot know the stage around it, so its three outside objects are given by path.
  // Bank and Welcome are empty objects because the tests look at nothing but whether they are
  // active.
  static constexpr const char* kWindow = R"(<Object name="Canvas"><Canvas/>
      <Object name="Window" active="false"><RectTransform anchorMin="0 0" anchorMax="1 1" size="0 0"/>
        <Instance prefab="panels/TeamHire" name="Hire">
          <Set component="TeamHireUI" field="HirePanel" value="Canvas/Window"/>
          <Set component="TeamHireUI" field="BankUI" value="Canvas/Bank"/>
          <Set component="TeamHireUI" field="EmployerDone" value="Canvas/Welcome"/>
        </Instance>
      </Object>
      <Object name="Bank" active="false"/>
      <Object name="Welcome" active="false"/></Object>)";
  static constexpr const char* kHire = "Canvas/Window/Hire";

  // Three candidates for a team of two, so candidates remain when the desks run out. The money
  // covers the dearest salary, 1490, and tests about the price overwrite it after calling this.
  static void ThreeCandidates(GameModel& m) {
    m.team.max_team = 2;
    m.team.available_team = {Member("Maria Lopez", 2, 9, 1240.0, 30, 120, 120),
                             Member("Max Keller", 1, 10, 780.0, 20, 120, 120),
                             Member("Tom Baker", 0, 10, 1490.0, 40, 120, 120)};
    m.player_info.money = 10000.0;
  }
  std::string Shown(const char* line) { return TextOf(std::string(kHire) + "/TeamUI/" + line); }
};

// The expected texts follow the arguments given to Member for Maria: appearance 2, level 9, salary
// 1240, power 30, energy 120 of 120.
TEST_F(TeamHireTest, TheCandidateOnShow) {
  StartPanels(kWindow, ThreeCandidates);
  Show("Canvas/Window", true);
  EXPECT_TRUE(Active(std::string(kHire) + "/TeamUI"));
  EXPECT_FALSE(Active(std::string(kHire) + "/NoTeamUI"));
  EXPECT_EQ(Shown("Name"), "Maria Lopez");
  EXPECT_EQ(Shown("Stats/Level/Value"), "9 lvl");
  EXPECT_EQ(Shown("Stats/Energy/Value"), "120 / 120");
  EXPECT_EQ(Shown("Stats/Salary/Value"), "$1,240 / payday");
  EXPECT_EQ(Shown("Stats/Power/Value"), "30 power");
  // Appearance 2 wears the face of portrait 1.
  EXPECT_EQ(SpriteOf(std::string(kHire) + "/TeamUI/Portrait/Face"), "art/avatars/avatar_1.svg");
  // The window stays open and no frame is run before the label is read, so the switch itself has
  // to rewrite the text.
  locale().SetLocalizationID(1);
  // Numbers follow the device's language (English here), the words the game's.
  EXPECT_EQ(Shown("Stats/Salary/Value"), "$1,240 / выплата");
}

// The candidates sit at 0 Maria, 1 Max, 2 Tom. Prev from 0 wraps to 2, the first Next wraps back
// to 0 and the second reaches 1.
TEST_F(TeamHireTest, TheArrowsGoRoundAndTheWindowOpensOnTheFirst) {
  StartPanels(kWindow, ThreeCandidates);
  Show("Canvas/Window", true);
  Click(std::string(kHire) + "/TeamUI/Prev");
  EXPECT_EQ(Shown("Name"), "Tom Baker");
  Click(std::string(kHire) + "/TeamUI/Next");
  Click(std::string(kHire) + "/TeamUI/Next");
  EXPECT_EQ(Shown("Name"), "Max Keller");
  EXPECT_EQ(SpriteOf(std::string(kHire) + "/TeamUI/Portrait/Face"), "art/avatars/avatar_0.svg");
  // Max is on show at this point, so finding Maria after the window is reopened proves that
  // opening resets the position.
  Show("Canvas/Window", false);
  Show("Canvas/Window", true);
  EXPECT_EQ(Shown("Name"), "Maria Lopez");

  // Cutting the list to one leaves Maria. The window is reopened so that it reads the shorter
  // list, and with nothing to turn to both arrows are off.
  model().team.available_team.resize(1);
  Show("Canvas/Window", false);
  Show("Canvas/Window", true);
  EXPECT_FALSE(Interactable(std::string(kHire) + "/TeamUI/Next"));
  EXPECT_FALSE(Interactable(std::string(kHire) + "/TeamUI/Prev"));
}

// StartPanels gets no model setup here, so the list of candidates is empty and the two halves of
// the window swap: TeamUI hides and NoTeamUI shows.
TEST_F(TeamHireTest, WithoutCandidatesTheWindowSaysSo) {
  StartPanels(kWindow);
  Show("Canvas/Window", true);
  EXPECT_FALSE(Active(std::string(kHire) + "/TeamUI"));
  EXPECT_TRUE(Active(std::string(kHire) + "/NoTeamUI"));
  EXPECT_EQ(TextOf(std::string(kHire) + "/NoTeamUI/Text"), "No candidates right now.");
}

TEST_F(TeamHireTest, AHireWithTheSalaryExactlyInHandFillsTheFirstFreeDesk) {
  StartPanels(kWindow, [](GameModel& m) {
    ThreeCandidates(m);
    // This replaces the 10000 set by ThreeCandidates with exactly Max's salary. It catches a check
    // that asks for more than the salary instead of at least the salary.
    m.player_info.money = 780.0;
    // Seat 0 is occupied, so the first free desk is seat 1, where Max is looked for below.
    m.team.members[0] = Member("Alex Ivanov", 0, 9, 950.0, 30, 84, 118);
  });
  Show("Canvas/Window", true);
  Click(std::string(kHire) + "/TeamUI/Next");
  Click(std::string(kHire) + "/TeamUI/Hire");
  EXPECT_EQ(model().player_info.money, 0.0);
  EXPECT_EQ(model().team.members[1].name, "Max Keller");
  // Stops the test here if the list is shorter than expected, as the next line indexes into it.
  // Taking Max out of the middle keeps the order, so Tom moves from 2 to 1.
  ASSERT_EQ(model().team.available_team.size(), 2u);
  EXPECT_EQ(model().team.available_team[1].name, "Tom Baker");
  EXPECT_FALSE(Active("Canvas/Window")) << "the window closes after a hire";
  EXPECT_TRUE(Active("Canvas/Welcome"));
  EXPECT_FALSE(Active("Canvas/Bank"));
  // One entry after opening, browsing and hiring means that the hire is the single sound recorded,
  // and the index below is valid.
  ASSERT_EQ(audio.played.size(), 1u);
  EXPECT_EQ(audio.played[0].clip, "sfx/upgrade_success");

  // Both desks of the first office are taken: no more hires, candidates or not.
  Show("Canvas/Window", true);
  // Alex and Max fill max_team = 2 while Maria and Tom still wait, so the candidate view stays and
  // explains the disabled button with its NoSeats note.
  EXPECT_FALSE(Interactable(std::string(kHire) + "/TeamUI/Hire"));
  EXPECT_TRUE(Active(std::string(kHire) + "/TeamUI/NoSeats"));
}

// Maria asks 1240 and the player has 1239. The refusal comes on the press, and it must change
// nothing: the money, the three candidates and the empty desk stay as they were, and the window
// remains open behind the notice.
TEST_F(TeamHireTest, AHireShortOfTheSalaryShowsTheMoneyNotice) {
  StartPanels(kWindow, [](GameModel& m) {
    ThreeCandidates(m);
    m.player_info.money = 1239.0;
  });
  Show("Canvas/Window", true);
  Click(std::string(kHire) + "/TeamUI/Hire");
  EXPECT_TRUE(Active("Canvas/Bank"));
  EXPECT_TRUE(Active("Canvas/Window"));
  EXPECT_EQ(model().player_info.money, 1239.0);
  EXPECT_EQ(model().team.available_team.size(), 3u);
  EXPECT_FALSE(model().team.members[0].has_employer);
}

class DeskTest : public PanelsFixture {
 protected:
  // The desk card of seat 3 in the world before the camera, bound to the controller's team
  // windows as the game scene binds it, and the figure at that desk.
  static constexpr const char* kDesk = R"(
      <Object name="Camera"><Transform position="0 0 -10"/><Camera orthographicSize="5"/></Object>
      <Instance prefab="panels/EmployerPlace" name="Place"><Transform position="0 2.15 0"/>
        <Set component="EmployerPlaceUI" field="place_id" value="3"/>
        <Set component="EmployerPlaceUI" field="GCR" value="GameController"/></Instance>
      <Object name="Windows"><Object name="Hire" active="false"/><Object name="Info" active="false"/>
        <Object name="Holiday" active="false"/><Object name="Dismiss" active="false"/></Object>
      <Instance prefab="panels/TeamSeat" name="Seat"><Transform position="-1.2 -3.1 0"/>
        <Set component="TeamMemberController" field="place_id" value="3"/></Instance>)";

  // Index 3 has to match the place_id of both prefabs in kDesk. Appearance 2 picks the figure
  // Worker2, and 84 of 118 gives the energy bar a fraction to show.
  static void Employee(GameModel& m) { m.team.members[3] = Member("Sofia Berg", 2, 10, 1100.0, 40, 84, 118); }
  engine::Animator& Figure(int skin) { return *Get<engine::Animator>("Seat/Worker" + std::to_string(skin)); }
  // The team's windows of the controller, as small stand-ins of the scene's windows.
  TeamController& Team() {
    // Call this after StartPanels, since it looks up objects of the running stage, and before a
    // click that should open one of these windows.
    TeamController& team = *Get<TeamController>("GameController");
    team.EmployerPanel = Find("Windows/Hire");
    team.EmployerInfoPanel = Find("Windows/Info");
    team.EmployerHollydayPanel = Find("Windows/Holiday");
    team.EmployerKickPanel = Find("Windows/Dismiss");
    return team;
  }
};

// The three states are walked through on one card by changing the model alone. No event is raised,
// so the card has to read the model again on each Frame().
TEST_F(DeskTest, AnEmployeesCard) {
  StartPanels(kDesk, [](GameModel& m) {
    Employee(m);
    m.work_info.work_started = true;
  });
  EXPECT_FALSE(Active("Place/NoEmployer"));
  EXPECT_TRUE(Active("Place/Card/Actions"));
  EXPECT_EQ(TextOf("Place/Card/Name"), "Sofia Berg");
  EXPECT_EQ(TextOf("Place/Card/Level/Value"), "10");
  EXPECT_EQ(TextOf("Place/Card/State"), "Working");
  EXPECT_FLOAT_EQ(Get<engine::Image>("Place/Card/Energy/Fill")->fillAmount, 84.0f / 118.0f);
  model().work_info.work_started = false;
  Frame();
  EXPECT_EQ(TextOf("Place/Card/State"), "Waiting for work");
  model().team.members[3].in_otpusk = true;
  Frame();
  EXPECT_EQ(TextOf("Place/Card/State"), "On holiday");
}

// Without the Employee setup seat 3 is empty, so the card offers to hire and hides both its action
// button and its menu.
TEST_F(DeskTest, AFreeDeskOffersToHire) {
  StartPanels(kDesk);
  EXPECT_TRUE(Active("Place/NoEmployer"));
  EXPECT_FALSE(Active("Place/Card/Actions"));
  EXPECT_FALSE(Active("Place/Menu"));
  Team();
  Click("Place/NoEmployer/Hire");
  EXPECT_TRUE(Active("Windows/Hire")) << "the controller's hiring window";
  // A seat the team does not have is a free desk too.
  Get<EmployerPlaceUI>("Place")->place_id = 14;
  // The card looks up its seat again in this frame, now with a number beyond the team, and has to
  // fall back to the free desk.
  Frame();
  EXPECT_TRUE(Active("Place/NoEmployer"));
}

TEST_F(DeskTest, TheMenuOpensWithTheHolidayOnlyForThoseAtWork) {
  StartPanels(kDesk, Employee);
  TeamController& team = Team();
  // A value that is no seat, so the 3 expected later can only have come from the click.
  team._place_tmp = -1;
  Click("Place/Card/Actions");
  EXPECT_TRUE(Active("Place/Menu"));
  EXPECT_TRUE(Interactable("Place/Menu/Buttons/InOtpusk"));
  Click("Place/Menu/Buttons/InOtpusk");
  EXPECT_FALSE(Active("Place/Menu")) << "a choice closes the menu";
  EXPECT_TRUE(Active("Windows/Holiday"));
  EXPECT_EQ(team._place_tmp, 3) << "the window is about this desk";
  // The employee goes on holiday while the menu is closed. Opening it again must read the new
  // state and switch the holiday button off, while Info and Dismiss still work.
  model().team.members[3].in_otpusk = true;
  Click("Place/Card/Actions");
  EXPECT_FALSE(Interactable("Place/Menu/Buttons/InOtpusk"));
  Click("Place/Menu/Buttons/Info");
  Click("Place/Card/Actions");
  Click("Place/Menu/Buttons/Dismiss");
  EXPECT_TRUE(Active("Windows/Info"));
  EXPECT_TRUE(Active("Windows/Dismiss"));
  EXPECT_TRUE(errors.empty());
  // When the desk is left empty the menu goes with the employee.
  Click("Place/Card/Actions");
  // A default team member stands for an empty desk. The menu is open at this moment, so the next
  // frame has to close it without a choice being made.
  model().team.members[3] = TeamMemeber{};
  Frame();
  EXPECT_FALSE(Active("Place/Menu"));
}

TEST_F(DeskTest, APressOutsideTheMenuClosesItAndOneInsideDoesNot) {
  StartPanels(kDesk, Employee);
  Click("Place/Card/Actions");
  Frame();  // laid out on screen
  // Inside the menu's frame, beside its buttons.
  const engine::Rect menu = Get<engine::RectTransform>("Place/Menu")->screenRect();
  const engine::Vec2 inside{menu.x + 6.0f, menu.y + 6.0f};
  // Press and release go into separate frames, as a real click does, and the menu has to survive
  // both.
  Frame([inside](engine::Input& in) { in.PressMouse(0, inside); });
  Frame([inside](engine::Input& in) { in.ReleaseMouse(0, inside); });
  EXPECT_TRUE(Active("Place/Menu"));
  // The menu is checked between the press and the release, so it is the press that closes it.
  Frame([](engine::Input& in) { in.PressMouse(0, {20.0f, 700.0f}); });
  EXPECT_FALSE(Active("Place/Menu"));
  Frame([](engine::Input& in) { in.ReleaseMouse(0, {20.0f, 700.0f}); });
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(Active("Windows/Info")) << "no window was asked for";
}

// The desk's and a company's calls to the controller's windows are checked when the scene loads:
// bound to a controller object without the team's and the investments' features, the scene is
// refused with the call it misses.
TEST_F(DeskTest, CallsToWindowsTheControllerLacksRefuseTheLoad) {
  StartPanels("");
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {R"(<Instance prefab="panels/EmployerPlace" name="Place">
            <Set component="EmployerPlaceUI" field="GCR" value="GameController"/></Instance>)",
       "needs AddEmployer(int): object \"GameController\" has no operation AddEmployer"},
      {R"(<Object name="Canvas"><Canvas/><Instance prefab="panels/InvestProfileItem" name="Company">
            </Instance></Object>)",
       "needs ShowInvestModal(int, int): object \"GameController\" has no operation ShowInvestModal"},
  };
  for (const Case& c : cases) {
    // The controller object carries the bare component without the team and investment features,
    // so each body binds to an object that exists but lacks the operation.
    const std::vector<std::string> problems =
        LoadProblems(std::string("<Object name=\"GameController\"><GameController/></Object>") + c.body);
    // Exactly one problem is expected for each scene, and the check also protects the index below.
    // The message is then searched for as a part of the text, so words around it do not matter.
    ASSERT_EQ(problems.size(), 1u) << c.body;
    EXPECT_NE(problems[0].find(c.message), std::string::npos) << problems[0];
  }
}

// With GCR left unset the scene loads, unlike a binding to an unsuitable controller, and the error
// appears on the press. Comparing the whole list also rules out further errors.
TEST_F(DeskTest, ADeskOnAStageWithoutAControllerSaysSoWhenPressed) {
  StartPanels(R"(<Instance prefab="panels/EmployerPlace" name="Place"/>)");
  Click("Place/NoEmployer/Hire");
  EXPECT_EQ(errors, (std::vector<std::string>{"No object is set to receive AddEmployer"}));
}

TEST_F(DeskTest, TheFigureOfTheEmployeesLookShowsWhatTheyDo) {
  StartPanels(kDesk, [](GameModel& m) {
    Employee(m);
    m.work_info.work_started = true;
  });
  // Of the four figures exactly the one numbered like the employee's appearance may be active.
  for (int skin = 0; skin < 4; ++skin) EXPECT_EQ(Active("Seat/Worker" + std::to_string(skin)), skin == 2) << skin;
  EXPECT_TRUE(Figure(2).GetBool("is_work"));
  EXPECT_FALSE(Figure(2).GetBool("not_in_office"));
  // The parameters are already set when the stage starts, but the animator needs a frame to move
  // to the state they ask for.
  Frame();
  EXPECT_EQ(Figure(2).current_state(), "Work");

  model().team.members[3].in_otpusk = true;
  // Two frames leave room for the change to travel from the model to the animator's parameters and
  // from there to its state.
  Frame();
  Frame();
  EXPECT_FALSE(Figure(2).GetBool("is_work")) << "nobody works on holiday";
  EXPECT_TRUE(Figure(2).GetBool("not_in_office"));
  EXPECT_EQ(Figure(2).current_state(), "Away");

  model().team.members[3].in_otpusk = false;
  // With neither holiday nor work the figure is in the office and idle, so both flags have to be
  // cleared to reach this state.
  model().work_info.work_started = false;
  Frame();
  Frame();
  EXPECT_EQ(Figure(2).current_state(), "Idle");
}

TEST_F(DeskTest, AnAppearanceWithoutAFigureShowsNone) {
  StartPanels(kDesk, [](GameModel& m) {
    Employee(m);
    // Figures exist for appearances 0 to 3, so 7 matches none of them. The seat stays without a
    // figure and reports no error.
    m.team.members[3].skin = 7;
  });
  for (int skin = 0; skin < 4; ++skin) EXPECT_FALSE(Active("Seat/Worker" + std::to_string(skin))) << skin;
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace gigsmith::testing
