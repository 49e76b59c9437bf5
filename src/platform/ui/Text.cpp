/*
 * Registers the label's own fields and SetText by name on top of those of Graphic, with the
 * alignment names in the order of the TextAnchor enumerators.
 */
#include "platform/ui/Text.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<Text> registration("Text", [](TypeBuilder<Text>& t) {
    t.Inherits<Graphic>();
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment,
        {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
            "LowerCenter", "LowerRight"});
    t.Field("bold", &Text::bold);
    t.Method("SetText", &Text::SetText);
});
}  // namespace
