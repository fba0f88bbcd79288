/*
 * Renders MIDI data to a stereo buffer offline through FluidSynth. Settings are filled in first,
 * the synthesiser is built from them and given a soundfont, and a player feeds it the MIDI events.
 * Pulling audio blocks is what moves the player forward. A failed setup or rendering step throws,
 * and the smart pointers release whatever exists by then.
 */
#include "FluidRenderer.h"

#include <fluidsynth.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace audiogen {

namespace {

struct SettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct PlayerDeleter {
  void operator()(fluid_player_t* player) const {
    // The player is stopped before it is deleted, so it is no longer playing when its memory goes.
    fluid_player_stop(player);
    delete_fluid_player(player);
  }
};

void quietLog(int, const char*, void*) {}

}  // namespace

StereoBuffer renderMidiWithFluidSynth(const std::vector<uint8_t>& midi, double seconds, const FluidOptions& options) {
  // Information and debug chatter would bury the build log; warnings and errors stay.
  fluid_set_log_function(FLUID_INFO, quietLog, nullptr);
  fluid_set_log_function(FLUID_DBG, quietLog, nullptr);

  // The three handles are declared in order of dependence, so they are destroyed in reverse:
  // player, then synthesiser, then settings. Reordering them would free an object that another
  // still uses.
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  if (!settings) throw std::runtime_error("FluidSynth settings could not be created");
  // These values have to be in place before the synthesiser is created from them.
  fluid_settings_setnum(settings.get(), "synth.sample-rate", options.sample_rate);
  fluid_settings_setnum(settings.get(), "synth.gain", options.gain);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", options.reverb.room);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", options.reverb.damp);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", options.reverb.width);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", options.reverb.level);
  // The player follows the samples we pull instead of the wall clock, so the
  // result is the same however fast the machine is.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");

  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) throw std::runtime_error("FluidSynth could not start a synthesiser");
  if (fluid_synth_sfload(synth.get(), options.soundfont.c_str(), 1) == FLUID_FAILED) {
    throw std::runtime_error("cannot load the soundfont " + options.soundfont);
  }
  std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth.get()));
  if (!player) throw std::runtime_error("FluidSynth could not create a MIDI player");
  if (fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK) {
    throw std::runtime_error("FluidSynth refused the MIDI data");
  }
  if (fluid_player_play(player.get()) != FLUID_OK) throw std::runtime_error("FluidSynth could not play the MIDI data");

  // Rounding up means a fractional last frame is still covered. The count depends on seconds
  // alone, not on where the MIDI data ends.
  const size_t frames = static_cast<size_t>(std::ceil(seconds * options.sample_rate));
  StereoBuffer out(frames, options.sample_rate);
  constexpr size_t kBlock = 1024;
  for (size_t done = 0; done < frames; done += kBlock) {
    // The last block may be shorter: 2500 frames are pulled as 1024, 1024 and 452.
    int count = static_cast<int>(std::min(kBlock, frames - done));
    // Offset 0 and stride 1 for each side write separate left and right arrays rather than
    // interleaved samples.
    if (fluid_synth_write_float(synth.get(), count, out.left.data() + done, 0, 1, out.right.data() + done, 0, 1) !=
        FLUID_OK) {
      throw std::runtime_error("FluidSynth failed while rendering");
    }
  }
  return out;
}

}  // namespace audiogen
