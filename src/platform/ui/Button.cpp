/*
 * Registers the button's fields and its Click method by name, and runs a click: the bound call
 * first, then the code listeners.
 */
#include "platform/ui/Button.h"

#include "platform/core/TypeInfo.h"
#include "platform/ui/BoundMethodCall.h"

namespace {
const TypeRegistration<Button> registration("Button", [](TypeBuilder<Button>& t) {
    t.Inherits<Selectable>();
    t.Field("target", &Button::target);
    t.Field("method", &Button::method);
    t.Field("argumentKind", &Button::argumentKind, {"None", "String", "Int"});
    t.Field("stringArgument", &Button::stringArgument);
    t.Field("intArgument", &Button::intArgument);
    t.Method("Click", &Button::Click);
});
}  // namespace

void Button::Click()
{
    if (!IsInteractable()) return;
    if (!method.empty()) {
        // For None the argument stays as it is default-constructed.
        MessageArg arg;
        if (argumentKind == ButtonArgument::String) arg = stringArgument;
        if (argumentKind == ButtonArgument::Int) arg = intArgument;
        BoundMethodCall::Invoke(*this, target.get(), method, arg, warnedFor);
    }
    // Listeners run even when no method is bound or the bound one was not found.
    onClickExtra.Invoke();
}
