#include "core/save_feedback.h"

#include <map>

namespace gigsmith {
namespace {

std::map<int, SaveFeedback::Listener>& Listeners() {
  static std::map<int, SaveFeedback::Listener> listeners;
  return listeners;
}
int next_id = 0;

}  // namespace

int SaveFeedback::Listen(Listener listener) {
  Listeners()[++next_id] = std::move(listener);
  return next_id;
}

void SaveFeedback::Unlisten(int id) { Listeners().erase(id); }

void SaveFeedback::Report(bool written) {
  // A copy: a listener may stop listening while it is told.
  const auto listeners = Listeners();
  for (const auto& [id, listener] : listeners) listener(written);
}

}  // namespace gigsmith
