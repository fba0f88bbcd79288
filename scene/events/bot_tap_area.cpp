#include "scene/events/bot_tap_area.h"

#include "engine/ui/event_system.h"

namespace gigsmith {

// A hidden bot lets go of the pointer, as every handler does.
void BotTapArea::OnDisable() { engine::EventSystem::Forget(this); }

}  // namespace gigsmith
