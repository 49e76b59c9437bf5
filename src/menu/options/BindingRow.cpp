/*
 * Registers BindingRow and its fields by name with the type system; the row runs no code itself,
 * and ControlsPage fills its captions.
 */
#include "menu/options/BindingRow.h"

#include "platform/core/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
const TypeRegistration<BindingRow> registration("BindingRow", [](TypeBuilder<BindingRow>& t) {
    t.Field("Name", &BindingRow::Name);
    t.Field("Keys", &BindingRow::Keys);
    t.Field("KeysCaption", &BindingRow::KeysCaption);
    t.Field("Pad", &BindingRow::Pad);
    t.Field("PadCaption", &BindingRow::PadCaption);
});
}  // namespace
