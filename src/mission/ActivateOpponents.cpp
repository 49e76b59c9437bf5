/*
 * Start schedules the release once, and the same method is registered by name so that it can also
 * be called directly.
 */
#include "mission/ActivateOpponents.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<ActivateOpponents> registration(
    "ActivateOpponents", [](TypeBuilder<ActivateOpponents>& t) {
        t.Field("Opponents", &ActivateOpponents::Opponents);
        t.Field("Activationdelay", &ActivateOpponents::Activationdelay);
        t.Method("ActivateOpponentsFunc", &ActivateOpponents::ActivateOpponentsFunc);
    });
}  // namespace

void ActivateOpponents::Start() { Invoke(&ActivateOpponents::ActivateOpponentsFunc, Activationdelay); }

void ActivateOpponents::ActivateOpponentsFunc()
{
    if (!Opponents) return;
    Opponents->SetActive(true);
    // Once detached, the members no longer follow the group object, so moving it or switching it
    // off leaves them as they are.
    Opponents->transform()->DetachChildren();
}
