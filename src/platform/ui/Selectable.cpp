#include "platform/ui/Selectable.h"

#include "platform/core/TypeInfo.h"

namespace {
// Only Button and Slider are made from data; they carry this field through Inherits.
const TypeRegistration<Selectable> registration(
    "Selectable", [](TypeBuilder<Selectable>& t) { t.Field("interactable", &Selectable::interactable); });
}  // namespace
