#include "app/monkey.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iomanip>
#include <sstream>

#include "core/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/script_hooks.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tappable.h"
#include "scene/closable_panel.h"

namespace gigsmith {
namespace {

constexpr std::size_t kRecentActions = 40;

// What the monkey leaves alone while the tutorial runs, as a player following its pages does:
// the town's shops and the energizers spend the starting money, and spent before the computer
// is complete it leaves the tutorial waiting for a monitor it can never pay (no contract is
// offered before the computer is ready).
constexpr std::array<const char*, 2> kNotDuringTheTutorial = {"Canvas/Hud/Menu/Row/Map", "Canvas/Hud/Needs/Energizer"};
// Serves the closing summary, where 480 s of play count as 2 game days.
constexpr double kDaySeconds = 240.0;

// Texts a player might type: plain, Cyrillic, emoji, quotes and the empty text.
constexpr std::array<const char*, 7> kTexts = {
    "Ada", "Лавлейс", "🚀🚀", "a \"quoted\" name", "", "x", "Name1234567890123456789"};

// Visits a parent before its children and skips the whole subtree of an inactive or dying object.
// The visitor runs in the middle of the walk over the child lists, so it should collect objects
// and leave changes to the hierarchy until the walk has ended.
template <class Visit>
void ForEachLiveObject(engine::SceneManager& scenes, Visit visit) {
  // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
  auto walk = [&](auto& self, engine::GameObject& object) -> void {
    if (!object.activeInHierarchy() || object.pending_destroy()) return;
    visit(object);
    for (const auto& child : object.children()) self(self, *child);
  };
  for (const auto& scene : scenes.openScenes())
    for (const auto& root : scene->roots()) walk(walk, *root);
  for (const auto& root : scenes.persistent().roots()) walk(walk, *root);
}

// Both ends are allowed: 0 and 100 pass, -1 and 101 are reported.
void CheckNeed(const char* name, int value, std::vector<std::string>& broken) {
  if (value < 0 || value > 100) broken.push_back(std::string("need ") + name + " is " + std::to_string(value));
}

void CheckSkill(const char* name, int value, std::vector<std::string>& broken) {
  if (value < 0) broken.push_back(std::string("skill ") + name + " is " + std::to_string(value));
}

// 17 significant digits are enough to tell any two doubles apart, so a value just below zero does
// not show up as a plain 0 and logged positions can be reused exactly.
std::string Number(double value) {
  std::ostringstream text;
  text << std::setprecision(17) << value;
  return text.str();
}

// The scenes a player plays in; the loader only starts the game and shows no window.
constexpr std::array<const char*, 2> kPlayerScenes = {"Menu", "GameScene"};

bool IsAButton(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (dynamic_cast<const engine::Clickable*>(c.get()) != nullptr) return true;
  return false;
}

bool HoldsAButton(const engine::GameObject& object) {
  for (const auto& child : object.children())
    if (IsAButton(*child) || HoldsAButton(*child)) return true;
  return false;
}

}  // namespace

std::vector<std::string> WindowsOf(const engine::Scene& scene) {
  std::set<const engine::GameObject*> windows;
  auto closable = [&](auto& self, const engine::GameObject& object) -> void {
    if (object.GetComponent<ClosablePanel>() != nullptr) windows.insert(&object);
    for (const auto& child : object.children()) self(self, *child);
  };
  for (const auto& root : scene.roots()) {
    closable(closable, *root);
    if (root->GetComponent<engine::Canvas>() == nullptr) continue;
    for (const auto& child : root->children())
      if (!child->activeSelf()) windows.insert(child.get());
  }
  std::set<std::string> names;
  for (const engine::GameObject* window : windows) {
    names.insert(scene.name() + ":" + window->Path());
    for (const auto& part : window->children())
      if (!part->activeSelf() && !IsAButton(*part) && HoldsAButton(*part))
        names.insert(scene.name() + ":" + part->Path());
  }
  return {names.begin(), names.end()};
}

const std::map<std::string, std::string>& WindowsNoPlayerOpens() {
  static const std::map<std::string, std::string> windows = {};
  return windows;
}

std::vector<std::string> GameWindows(Application& app, std::string& error) {
  const engine::SceneManager::SceneFactory build =
      engine::MakeAssetSceneFactory(app.engine().types(), app.engine().scenes());
  std::vector<std::string> windows;
  for (const char* name : kPlayerScenes) {
    const std::unique_ptr<engine::Scene> scene = build(name, error);
    if (!scene) return {};
    for (std::string& window : WindowsOf(*scene))
      if (WindowsNoPlayerOpens().count(window) == 0) windows.push_back(std::move(window));
  }
  return windows;
}

WindowWatch::WindowWatch(std::vector<std::string> windows) {
  for (std::string& window : windows) openings_.emplace(std::move(window), 0);
}

void WindowWatch::Resolve(const engine::SceneManager& scenes) {
  scenes_.clear();
  watched_.clear();
  for (const auto& scene : scenes.openScenes()) {
    scenes_.push_back(scene.get());
    const std::string prefix = scene->name() + ":";
    for (const auto& [name, count] : openings_) {
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      if (engine::GameObject* object = scene->Find(std::string_view(name).substr(prefix.size())))
        watched_.push_back({&name, object, false, 0});
    }
  }
}

void WindowWatch::Look(const engine::SceneManager& scenes) {
  // A scene opened in place of another is built before the old one goes, so a scene at the
  // same place in the list is a new one exactly when its address differs.
  const auto& open = scenes.openScenes();
  bool same = open.size() == scenes_.size();
  for (std::size_t i = 0; same && i < open.size(); ++i) same = open[i].get() == scenes_[i];
  if (!same) Resolve(scenes);
  ++looks_;
  for (Watched& window : watched_) {
    const bool shown = window.object->activeInHierarchy() && !window.object->pending_destroy();
    if (shown && !window.shown) {
      ++openings_[*window.name];
      window.opened_at = looks_;
    }
    window.shown = shown;
  }
}

engine::GameObject* WindowWatch::Front() const {
  const Watched* front = nullptr;
  for (const Watched& window : watched_)
    if (window.shown && (front == nullptr || window.opened_at > front->opened_at)) front = &window;
  return front == nullptr ? nullptr : front->object;
}

std::vector<std::string> WindowWatch::NeverOpened() const {
  std::vector<std::string> never;
  for (const auto& [name, count] : openings_)
    if (count == 0) never.push_back(name);
  return never;
}

// Collects all broken rules instead of stopping at the first, so one report shows the whole state.
// An empty result means the model holds.
std::vector<std::string> BrokenInvariants(const GameModel& model, int quest_count) {
  std::vector<std::string> broken;
  const BasePlayer& p = model.player_info;
  // Negated comparisons also catch NaN.
  if (!(p.money >= 0.0)) broken.push_back("money is " + Number(p.money));
  if (!(p.diamonds >= 0.0)) broken.push_back("rockets are " + Number(p.diamonds));
  CheckNeed("happy", p.happy, broken);
  CheckNeed("eat", p.eat, broken);
  CheckNeed("sleep", p.sleep, broken);
  CheckNeed("heal", p.heal, broken);
  CheckNeed("communication", p.communication, broken);
  CheckSkill("speed", p.speed, broken);
  CheckSkill("development", p.development, broken);
  CheckSkill("design", p.design, broken);
  CheckSkill("art", p.art, broken);
  CheckSkill("marketing", p.marketing, broken);
  CheckSkill("management", p.management, broken);
  CheckSkill("apps", p.apps, broken);
  CheckSkill("games", p.games, broken);
  if (model.team.members.size() != static_cast<std::size_t>(TeamInfo::kSeats))
    broken.push_back("the team has " + std::to_string(model.team.members.size()) + " seats");
  // -1 is allowed as the state before the first quest. With a catalogue of 10 quests, 9 passes and
  // 10 is reported; a negative count switches off the upper bound only.
  const int quest = model.quest_state.current_quest;
  if (quest < -1 || (quest_count >= 0 && quest >= quest_count))
    broken.push_back("quest index " + std::to_string(quest) + " is outside the catalogue of " +
                     std::to_string(quest_count));
  const WorkState& w = model.work_info;
  // Each flag counts as 0 or 1, so a contract and a project together give 2 and are reported,
  // while no work at all gives 0 and passes.
  const int kinds = int{w.is_contract} + int{w.is_project} + int{w.is_research} + int{w.is_education};
  if (kinds > 1) broken.push_back(std::to_string(kinds) + " kinds of work at once");
  return broken;
}

// Mixing the seed with a constant starts this generator elsewhere than one given the plain seed,
// yet the same seed still repeats the same choices.
MonkeyPlayer::MonkeyPlayer(Application& app, std::uint64_t seed, std::ostream& out)
    : app_(app), seed_(seed), out_(out), random_(seed ^ 0x6d6f6e6b6579ULL) {}

void MonkeyPlayer::WatchWindows(std::vector<std::string> windows, bool require_all) {
  windows_.emplace(std::move(windows));
  require_all_windows_ = require_all;
}

// Stamps the action with the frame count, time and scene as they stand before it takes effect.
void MonkeyPlayer::Remember(std::string action) {
  std::ostringstream line;
  line << "frame " << counts_.frames << " (" << std::fixed << std::setprecision(1) << played_ << " s, scene "
       << app_.engine().scenes().activeSceneName() << "): " << action;
  recent_.push_back(line.str());
  if (recent_.size() > kRecentActions) recent_.pop_front();
}

bool MonkeyPlayer::PressSomething(std::function<void(engine::Input&)>& inject) {
  struct Target {
    engine::GameObject* object;
    engine::Clickable* button;  // null for a tap area of the world
    engine::Tappable* tap_area;
    std::optional<engine::Vec2> at;  // where it is on the screen
  };
  const engine::Vec2 screen = app_.engine().screen_size();
  const engine::Camera* camera = engine::Camera::main();
  auto on_screen = [&](engine::Vec2 p) -> std::optional<engine::Vec2> {
    if (p.x < 0.0f || p.y < 0.0f || p.x >= screen.x || p.y >= screen.y) return std::nullopt;
    return p;
  };
  std::vector<Target> targets;
  ForEachLiveObject(app_.engine().scenes(), [&](engine::GameObject& object) {
    std::optional<engine::Vec2> centre;
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
      const engine::Rect r = rect->screenRect();
      if (r.w > 0.0f && r.h > 0.0f) centre = on_screen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    } else if (const auto* collider = object.GetComponent<engine::Collider2D>(); collider != nullptr && camera) {
      centre = on_screen(camera->WorldToScreenPoint(collider->WorldCenter()));
    }
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* button = dynamic_cast<engine::Clickable*>(c.get()); button != nullptr && button->IsInteractable())
        targets.push_back({&object, button, nullptr, centre});
      else if (auto* area = dynamic_cast<engine::Tappable*>(c.get()); area != nullptr && area->interactable && centre)
        targets.push_back({&object, nullptr, area, centre});
    }
  });
  const GameManager* manager = GameManager::Instance();
  const bool tutorial = manager != nullptr && manager->Model().player_info.tutorial_launched;
  if (tutorial)
    std::erase_if(targets, [](const Target& target) {
      if (!target.at) return true;  // nothing a player cannot reach
      const std::string path = target.object->Path();
      return std::find(kNotDuringTheTutorial.begin(), kNotDuringTheTutorial.end(), path) != kNotDuringTheTutorial.end();
    });
  if (targets.empty()) return false;
  // A player deals with the window in front first: mostly a press inside the window opened
  // last, when one is open and has something to press.
  const ClosablePanel* topmost = ClosablePanel::Topmost();
  const engine::GameObject* front = windows_ ? windows_->Front() : nullptr;
  if (front == nullptr && topmost != nullptr) front = topmost->gameObject();
  bool focused = false;
  if (front != nullptr && random_.Range(0, 10) < 8) {
    auto inside = [front](const engine::GameObject* object) {
      for (; object != nullptr; object = object->parent())
        if (object == front) return true;
      return false;
    };
    std::vector<Target> in_front;
    for (const Target& target : targets)
      if (inside(target.object)) in_front.push_back(target);
    if (!in_front.empty()) {
      targets = std::move(in_front);
      focused = true;
    }
  }
  // What was pressed least is the likeliest: the monkey keeps finding the rest of the game.
  std::vector<double> weights;
  weights.reserve(targets.size());
  double total = 0.0;
  for (const Target& target : targets) {
    const auto found = pressed_.find(target.object->Path());
    total += 1.0 / (1.0 + (found == pressed_.end() ? 0.0 : static_cast<double>(found->second)));
    weights.push_back(total);
  }
  const double roll = random_.Range(0.0f, 1.0f) * total;
  const std::size_t pick = std::min<std::size_t>(
      static_cast<std::size_t>(std::lower_bound(weights.begin(), weights.end(), roll) - weights.begin()),
      targets.size() - 1);
  const Target& target = targets[pick];
  const std::string path = target.object->Path();
  ++pressed_[path];
  // A frame of several seconds holds many of a player's taps: on the window in front the monkey
  // now and then presses the same button as often as a quick player would in that time, five
  // times a second (what wins a race against a virus or an attacker).
  const int burst = static_cast<int>(5.0f * app_.frame_step());
  if (focused && target.button != nullptr && burst > 1 && random_.Range(0, 2) == 0) {
    Remember("click " + path + " " + std::to_string(burst) + " times");
    for (int i = 0; i < burst && target.button->IsInteractable() && target.object->activeInHierarchy(); ++i) {
      target.button->Click();
      ++counts_.presses;
    }
    return true;
  }
  // Mostly a tap where it shows, so what covers it takes the tap as it would a player's; now
  // and then a press of the button itself, wherever it is (scrolled away, under a window).
  if (target.at && (target.button == nullptr || tutorial || random_.Range(0, 10) != 0)) {
    const engine::Vec2 at = *target.at;
    Remember("press " + path + " at " + Number(at.x) + " " + Number(at.y));
    inject = [at](engine::Input& in) { in.PressMouse(0, at); };
    release_pending_ = true;
    release_at_ = at;
  } else if (target.button != nullptr) {
    Remember("click " + path);
    target.button->Click();
  } else {
    Remember("tap " + path);
    target.tap_area->Tap();
  }
  ++counts_.presses;
  return true;
}

// Picks among enabled fields of active objects and sets the text directly, without going through
// mouse or key input. Without any field, nothing is recorded or counted.
void MonkeyPlayer::TypeSomething() {
  std::vector<std::pair<engine::GameObject*, engine::TextEditable*>> fields;
  ForEachLiveObject(app_.engine().scenes(), [&](engine::GameObject& object) {
    for (const auto& c : object.components())
      if (auto* field = dynamic_cast<engine::TextEditable*>(c.get()); field != nullptr && c->enabled())
        fields.emplace_back(&object, field);
  });
  if (fields.empty()) return;
  const auto& [object, field] = fields[static_cast<std::size_t>(random_.Range(0, static_cast<int>(fields.size())))];
  const std::string text = kTexts[static_cast<std::size_t>(random_.Range(0, static_cast<int>(kTexts.size())))];
  Remember("type " + object->Path() + " \"" + text + "\"");
  field->SetTextAsTyped(text);
  ++counts_.texts;
}

void MonkeyPlayer::Act() {
  const engine::Vec2 screen = app_.engine().screen_size();
  auto random_point = [&] { return engine::Vec2{random_.Range(0.0f, screen.x), random_.Range(0.0f, screen.y)}; };
  std::function<void(engine::Input&)> inject;
  if (release_pending_) {
    const engine::Vec2 at = release_at_;
    inject = [at](engine::Input& in) { in.ReleaseMouse(0, at); };
    release_pending_ = false;
  } else if (windows_ && windows_->Front() != nullptr && random_.Range(0, 10) < 4) {
    // With a window in front, a player mostly deals with it.
    PressSomething(inject);
  } else {
    const int roll = random_.Range(0, 1000);
    if (roll < 350) {
      PressSomething(inject);
    } else if (roll < 450) {
      const engine::Vec2 at = random_point();
      Remember("tap " + Number(at.x) + " " + Number(at.y));
      inject = [at](engine::Input& in) { in.PressMouse(0, at); };
      release_pending_ = true;
      release_at_ = at;
      ++counts_.taps;
    } else if (roll < 480) {
      const engine::Vec2 from = random_point(), to = random_point();
      Remember("drag " + Number(from.x) + " " + Number(from.y) + " to " + Number(to.x) + " " + Number(to.y));
      inject = [from, to](engine::Input& in) {
        in.PressMouse(0, from);
        in.MoveMouse(to);
      };
      release_pending_ = true;
      release_at_ = to;
      ++counts_.drags;
    } else if (roll < 500) {
      const float dy = random_.Range(-5.0f, 5.0f);
      Remember("wheel " + Number(dy));
      inject = [dy](engine::Input& in) { in.Scroll(dy); };
      ++counts_.wheels;
    } else if (roll < 520) {
      TypeSomething();
    } else if (roll < 525) {
      // Mostly forward, as time passes between sessions; sometimes back, as a changed device clock.
      const double jump = random_.Range(-3600.0f, 3.0f * 86400.0f);
      Remember("clock " + Number(jump));
      engine::LocalClock::Advance(jump);
      ++counts_.clock_jumps;
    } else if (roll < 527) {
      // The player leaves the game in the background for a while: on return the game pays the
      // time away and welcomes the player back.
      const double away = random_.Range(60.0f, 3.0f * 86400.0f);
      Remember("away " + Number(away) + " s");
      app_.SetMinimisedByScript(true);
      engine::LocalClock::Advance(away);
      app_.SetMinimisedByScript(false);
      ++counts_.times_away;
    } else if (roll < 528 && random_.Range(0, 25) == 0) {
      Relaunch();
    }
  }
  app_.Step(inject);
  if (windows_) windows_->Look(app_.engine().scenes());
  ++scene_frames_[app_.engine().scenes().activeSceneName()];
  ++counts_.frames;
  played_ += app_.frame_step();
}

void MonkeyPlayer::Relaunch() {
  // Quitting and starting the game again, after up to three days: the loader's part (the
  // manager and its saves, read again) is already done, so the menu opens at once.
  engine::SceneManager& scenes = app_.engine().scenes();
  if (scenes.activeSceneName() != "GameScene" || scenes.load_pending()) return;
  const double away = random_.Range(60.0f, 3.0f * 86400.0f);
  Remember("relaunch after " + Number(away) + " s");
  engine::LocalClock::Advance(away);
  scenes.LoadScene("Menu");
  ++counts_.relaunches;
}

// Without a manager there is no model to judge, so the check passes. Until the catalogue is loaded
// the quest count is passed as -1, meaning unknown. Broken rules are joined with "; " into one
// fault text.
bool MonkeyPlayer::Check(std::string& fault) const {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return true;
  const GameDatas& catalogue = manager->game_database;
  const int quests = catalogue.loaded ? static_cast<int>(catalogue.QuestsDB.size()) : -1;
  const std::vector<std::string> broken = BrokenInvariants(manager->game_data, quests);
  for (const std::string& line : broken) fault += (fault.empty() ? "" : "; ") + line;
  return broken.empty();
}

void MonkeyPlayer::Report(const std::string& fault) const {
  out_ << "monkey: " << fault << "\n  seed " << seed_ << ", frame " << counts_.frames << ", " << played_
       << " s of game time\n  last actions:\n";
  for (const std::string& action : recent_) out_ << "    " << action << '\n';
}

int MonkeyPlayer::Play(double game_seconds) {
  std::string logged_error;
  engine::LogSubscription errors =
      engine::Log::Subscribe([&logged_error](const std::string& message, const std::string&, engine::LogType type) {
        if (logged_error.empty() &&
            (type == engine::LogType::Error || type == engine::LogType::Assert || type == engine::LogType::Exception))
          logged_error = std::string(engine::LogTypeName(type)) + " in the log: " + message;
      });
  while (played_ < game_seconds) {
    Act();
    std::string fault;
    if (!logged_error.empty())
      fault = logged_error;
    else if (!Check(fault))
      fault = "invariant broken: " + fault;
    if (!fault.empty()) {
      Report(fault);
      return 1;
    }
  }
  std::string days = "?";
  if (const GameManager* manager = GameManager::Instance())
    days = std::to_string(manager->game_data.player_info.day_number);
  out_ << "monkey: " << std::fixed << std::setprecision(0) << played_ << " s of game time (" << played_ / kDaySeconds
       << " game days; the model's day " << days << ") in " << counts_.frames << " frames, seed " << seed_ << ": "
       << counts_.presses << " presses, " << counts_.taps << " taps, " << counts_.drags << " drags, " << counts_.wheels
       << " wheels, " << counts_.texts << " texts, " << counts_.clock_jumps << " clock jumps, " << counts_.times_away
       << " times away, " << counts_.relaunches << " relaunches; no fault\n  " << pressed_.size()
       << " different buttons pressed; frames by scene:";
  for (const auto& [scene, frames] : scene_frames_) out_ << ' ' << scene << ' ' << frames;
  out_ << '\n';
  if (!windows_) return 0;
  const std::vector<std::string> never = windows_->NeverOpened();
  out_ << "  windows opened (" << windows_->openings().size() - never.size() << " of " << windows_->openings().size()
       << "):";
  for (const auto& [window, count] : windows_->openings()) out_ << ' ' << window << ' ' << count;
  out_ << '\n';
  if (never.empty() || !require_all_windows_) return 0;
  out_ << "monkey: " << never.size() << " windows never reached:";
  for (const std::string& window : never) out_ << ' ' << window;
  out_ << "\n  seed " << seed_ << '\n';
  return 1;
}

}  // namespace gigsmith
