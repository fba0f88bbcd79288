#pragma once

namespace gigsmith {

// The settings panel's switches, shared by the menu and the options page: each changes one
// value of the settings and saves the settings file at once. False without a manager.
//
// The language swaps 0 and 1 (an id with no table falls back to the system's language;
// another loaded language is left as it is).
bool SwitchLanguage();
// Turns the music (or the sounds) on or off.
bool FlipSoundSetting(bool music);

}  // namespace gigsmith
