/*
 * Registers the recording component's methods by name during static initialisation, so that
 * scene-style bindings in the tests can find them.
 */
#include "UiTestScene.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<UiReceiver> registration("UiReceiver", [](TypeBuilder<UiReceiver>& t) {
    t.Method("Take", &UiReceiver::Take);
    t.Method("TakeNumber", &UiReceiver::TakeNumber);
    t.Method("TakeFloat", &UiReceiver::TakeFloat);
    t.Method("Poke", &UiReceiver::Poke);
});
}  // namespace
