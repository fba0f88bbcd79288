// The eight skills, addressed by name.
#include <string_view>

#include "core/game_manager.h"
#include "core/saturate.h"

namespace gigsmith {
namespace {

// Finds a skill's field by name through one table of member pointers, so reading and changing a
// skill share the same lookup. A change is held at 0 or above, counts towards quests if it is a
// gain, is saved on request and is then announced.
struct Perk {
  std::string_view name;
  int BasePlayer::*field;
};

constexpr Perk kPerks[] = {
    {"speed", &BasePlayer::speed},         {"development", &BasePlayer::development},
    {"design", &BasePlayer::design},       {"art", &BasePlayer::art},
    {"marketing", &BasePlayer::marketing}, {"management", &BasePlayer::management},
    {"apps", &BasePlayer::apps},           {"games", &BasePlayer::games},
};

// A name that is none of the eight means "speed".
int BasePlayer::*PerkField(std::string_view name) {
  for (const Perk& perk : kPerks)
    if (perk.name == name) return perk.field;
  return &BasePlayer::speed;
}

}  // namespace

int GameManager::GetPlayerPerk(std::string perk_name) { return game_data.player_info.*PerkField(perk_name); }

void GameManager::AddPlayerPerk(std::string perk_name, int add_value, bool save_game) {
  int& value = game_data.player_info.*PerkField(perk_name);
  // Added in 64 bits, since two ints may overflow one. A skill of 3 with -5 added gives -2, which
  // is stored as 0.
  const std::int64_t sum = std::int64_t{value} + add_value;
  value = sum < 0 ? 0 : SaturateToInt(static_cast<double>(sum));
  // The gain counts as asked for, even where the stored value was capped.
  if (add_value > 0) UpdateQuestCounter("add_player_perk", add_value, false, false);
  if (save_game) SaveGame();
  OnPlayerPerkChanged.Raise();
}

}  // namespace gigsmith
