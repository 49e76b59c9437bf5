/*
 * Registers the goal list component and its field by name.
 */
#include "app/autoplay/AutoplayGoals.h"

#include "platform/core/TypeInfo.h"

namespace {
// Constructed at static initialization, with no explicit call.
const TypeRegistration<AutoplayGoals> registration(
    "AutoplayGoals", [](TypeBuilder<AutoplayGoals>& t) { t.Field("Goals", &AutoplayGoals::Goals); });
}  // namespace
