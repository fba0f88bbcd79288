#include "app/monkey.h"

#include <array>
#include <functional>
#include <iomanip>
#include <sstream>

#include "core/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/script_hooks.h"

namespace gigsmith {
namespace {

constexpr std::size_t kRecentActions = 40;
constexpr double kDaySeconds = 240.0;

// Texts a player might type: plain, Cyrillic, emoji, quotes and the empty text.
constexpr std::array<const char*, 7> kTexts = {
    "Ada", "Лавлейс", "🚀🚀", "a \"quoted\" name", "", "x", "Name1234567890123456789"};

template <class Visit>
void ForEachLiveObject(engine::SceneManager& scenes, Visit visit) {
  auto walk = [&](auto& self, engine::GameObject& object) -> void {
    if (!object.activeInHierarchy() || object.pending_destroy()) return;
    visit(object);
    for (const auto& child : object.children()) self(self, *child);
  };
  for (const auto& scene : scenes.openScenes())
    for (const auto& root : scene->roots()) walk(walk, *root);
  for (const auto& root : scenes.persistent().roots()) walk(walk, *root);
}

void CheckNeed(const char* name, int value, std::vector<std::string>& broken) {
  if (value < 0 || value > 100) broken.push_back(std::string("need ") + name + " is " + std::to_string(value));
}

void CheckSkill(const char* name, int value, std::vector<std::string>& broken) {
  if (value < 0) broken.push_back(std::string("skill ") + name + " is " + std::to_string(value));
}

std::string Number(double value) {
  std::ostringstream text;
  text << std::setprecision(17) << value;
  return text.str();
}

}  // namespace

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
  const int quest = model.quest_state.current_quest;
  if (quest < -1 || (quest_count >= 0 && quest >= quest_count))
    broken.push_back("quest index " + std::to_string(quest) + " is outside the catalogue of " +
                     std::to_string(quest_count));
  const WorkState& w = model.work_info;
  const int kinds = int{w.is_contract} + int{w.is_project} + int{w.is_research} + int{w.is_education};
  if (kinds > 1) broken.push_back(std::to_string(kinds) + " kinds of work at once");
  return broken;
}

MonkeyPlayer::MonkeyPlayer(Application& app, std::uint64_t seed, std::ostream& out)
    : app_(app), seed_(seed), out_(out), random_(seed ^ 0x6d6f6e6b6579ULL) {}

void MonkeyPlayer::Remember(std::string action) {
  std::ostringstream line;
  line << "frame " << counts_.frames << " (" << std::fixed << std::setprecision(1) << played_ << " s, scene "
       << app_.engine().scenes().activeSceneName() << "): " << action;
  recent_.push_back(line.str());
  if (recent_.size() > kRecentActions) recent_.pop_front();
}

bool MonkeyPlayer::ClickSomething() {
  std::vector<std::pair<engine::GameObject*, engine::Clickable*>> buttons;
  ForEachLiveObject(app_.engine().scenes(), [&](engine::GameObject& object) {
    for (const auto& c : object.components()) {
      auto* clickable = dynamic_cast<engine::Clickable*>(c.get());
      if (clickable != nullptr && c->enabled() && clickable->IsInteractable()) buttons.emplace_back(&object, clickable);
    }
  });
  if (buttons.empty()) return false;
  const auto& [object, clickable] =
      buttons[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
  const std::string path = object->Path();
  Remember("click " + path);
  pressed_.insert(path);
  clickable->Click();
  ++counts_.clicks;
  return true;
}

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
  } else {
    const int roll = random_.Range(0, 1000);
    if (roll < 350) {
      ClickSomething();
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
    }
  }
  app_.Step(inject);
  ++scene_frames_[app_.engine().scenes().activeSceneName()];
  ++counts_.frames;
  played_ += app_.frame_step();
}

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
       << counts_.clicks << " clicks, " << counts_.taps << " taps, " << counts_.drags << " drags, " << counts_.wheels
       << " wheels, " << counts_.texts << " texts, " << counts_.clock_jumps << " clock jumps; no fault\n  "
       << pressed_.size() << " different buttons pressed; frames by scene:";
  for (const auto& [scene, frames] : scene_frames_) out_ << ' ' << scene << ' ' << frames;
  out_ << '\n';
  return 0;
}

}  // namespace gigsmith
