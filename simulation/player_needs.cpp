// The character's five needs and the three activities that restore them.
#include <algorithm>
#include <string_view>

#include "core/game_manager.h"

namespace gigsmith {
namespace {

// Keeps the five needs from 0 to 100 and starts or stops the activities that restore them. One
// table ties each name to its field and quest key, and the readers and the changer all use it.
// Sleep, chat and play only set flags and raise an event here; the clock's state tick reads those
// flags, restores the needs and ends the activity.
struct Need {
  std::string_view name;
  int BasePlayer::*field;
  const char* quest_key;  // counted when the need is raised
};

constexpr Need kNeeds[] = {
    {"happy", &BasePlayer::happy, "happy_purchased"},
    {"eat", &BasePlayer::eat, "eat_purchased"},
    {"sleep", &BasePlayer::sleep, "sleep_purchased"},
    {"heal", &BasePlayer::heal, "heal_purchased"},
    {"communication", &BasePlayer::communication, "comm_purchased"},
};

const Need* FindNeed(std::string_view name) {
  for (const Need& need : kNeeds)
    if (need.name == name) return &need;
  return nullptr;
}

constexpr int kNeedMax = 100;
constexpr int kGoodAtLeast = 80;
constexpr int kPoorAtMost = 40;

}  // namespace

int GameManager::GetPlayerState(std::string state_name) {
  const Need* need = FindNeed(state_name);
  return game_data.player_info.*(need != nullptr ? need->field : &BasePlayer::happy);
}

void GameManager::AddPlayerState(std::string state_name, int add_value, bool save_game) {
  const Need* need = FindNeed(state_name);
  // An unknown name changes happy, as GetPlayerState reads happy for it, but it counts no quest
  // key.
  int& value = game_data.player_info.*(need != nullptr ? need->field : &BasePlayer::happy);
  // Widened before adding so the sum cannot overflow an int, then cut to the range: 95 with 10
  // added is stored as 100.
  value = static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + add_value, 0, kNeedMax));
  // The full gain counts, even when the top of the range cut it.
  if (need != nullptr && add_value > 0) UpdateQuestCounter(need->quest_key, add_value, false, false);
  if (save_game) SaveGame();
  OnPlayerStateChanged.Raise();
}

int GameManager::GetGeneralPlayerState() {
  for (const Need& need : kNeeds) {
    const int value = game_data.player_info.*need.field;
    // The first need below 80 in table order decides: 41 to 79 gives 1, and 40 or less gives 0.
    // The answer is 2 only when all five are at least 80.
    if (value < kGoodAtLeast) return value > kPoorAtMost ? 1 : 0;
  }
  return 2;
}

namespace {

// After an activity the character goes back to a running work, unless the computer is broken.
void ResumeWork(GameModel& model) {
  model.player_info.is_work = model.work_info.work_started && !model.room_state.is_damaged;
}

}  // namespace

// While this is set the state tick gives the work no step, but needs still fall and activities go
// on.
void GameManager::SetOnMap(bool on_map) { game_data.player_info.is_on_map = on_map; }

void GameManager::GoToSleep() {
  BasePlayer& player = game_data.player_info;
  // A full need refuses the activity without an event, leaving the current one and the work
  // untouched.
  if (player.sleep >= kNeedMax) return;
  player.is_sleep = true;
  // The activities exclude each other and work, so starting one clears the other flags.
  player.is_work = player.is_chating = player.is_playing = false;
  OnPlayerSleep.Raise();
}

void GameManager::WakeUp() {
  ResumeWork(game_data);
  game_data.player_info.is_sleep = false;
  OnPlayerSleep.Raise();
}

void GameManager::GoToChat() {
  BasePlayer& player = game_data.player_info;
  if (player.communication >= kNeedMax) return;
  player.is_chating = true;
  player.is_sleep = player.is_work = player.is_playing = false;
  OnPlayerChating.Raise();
}

void GameManager::StopChat() {
  ResumeWork(game_data);
  game_data.player_info.is_chating = false;
  OnPlayerChating.Raise();
}

void GameManager::GoToPlay() {
  BasePlayer& player = game_data.player_info;
  // Play restores happy, so a full mood is what refuses it.
  if (player.happy >= kNeedMax) return;
  player.is_playing = true;
  player.is_sleep = player.is_work = player.is_chating = false;
  OnPlayerPlay.Raise();
}

void GameManager::StopPlay() {
  // Only is_work is set by this; clearing the activity's own flag below is what lets the state
  // tick move the work again.
  ResumeWork(game_data);
  game_data.player_info.is_playing = false;
  OnPlayerPlay.Raise();
}

}  // namespace gigsmith
