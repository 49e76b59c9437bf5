#include "platform/ui/Graphic.h"

#include "platform/core/TypeInfo.h"

namespace {
// Only Image, Text and RichText are made from data; they carry these fields through Inherits.
const TypeRegistration<Graphic> registration("Graphic", [](TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
});
}  // namespace
