/*
 * Adds up frame time and deactivates the object at the limit, which is registered as a field by
 * name.
 */
#include "platform/ui/AutoHide.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<AutoHide> registration(
    "AutoHide", [](TypeBuilder<AutoHide>& t) { t.Field("Seconds", &AutoHide::Seconds); });
}  // namespace

void AutoHide::Update()
{
    shownFor += Time::deltaTime;
    // With `Seconds` at zero the object goes on its first Update.
    if (shownFor >= Seconds) gameObject()->SetActive(false);
}
