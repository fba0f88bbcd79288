/*
 * Adds the two event controllers and the bot's hit area to the type registry the caller passes in.
 */
#include "scene/events/event_types.h"

#include "scene/events/bot_tap_area.h"
#include "scene/events/offline_earnings_controller.h"
#include "scene/events/random_events_controller.h"

namespace gigsmith {

void RegisterEventTypes(engine::TypeRegistry& types) {
  types.Add<RandomEventsController>();
  types.Add<OfflineEarningsController>();
  types.Add<BotTapArea>();
}

}  // namespace gigsmith
