#pragma once

#include <functional>

namespace gigsmith {

// How each write of the game's file went, for the interface to show: a small sign that the
// game was written, or a clear notice that it could not be (the game goes on and the last good
// file stays; the next save tries again). The manager reports every write of the game data.
class SaveFeedback {
 public:
  using Listener = std::function<void(bool written)>;
  static int Listen(Listener listener);
  static void Unlisten(int id);
  static void Report(bool written);
};

}  // namespace gigsmith
