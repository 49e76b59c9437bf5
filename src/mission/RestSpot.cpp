#include "mission/RestSpot.h"

#include "mission/PlayMode.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"

namespace {
const TypeRegistration<RestSpot> registration("RestSpot", [](TypeBuilder<RestSpot>& t) {
    t.Field("Used", &RestSpot::Used);
    t.Method("ActivateObject", &RestSpot::ActivateObject);
});

// The use action only reaches objects so tagged, and climbs from there to this component.
bool ReachableByUse(const GameObject& spot)
{
    for (Collider* collider : spot.GetComponentsInChildren<Collider>(true))
        if (collider->CompareTag("Usable")) return true;
    return false;
}

}  // namespace

void RestSpot::Start()
{
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        mission = manager->GetComponent<PlayMode>();
    const std::string where = "RestSpot on '" + gameObject()->name + "': ";
    if (!mission)
        Debug::LogWarning(where + "no PlayMode on the \"ScriptManager\" object; resting does nothing");
    if (!ReachableByUse(*gameObject()))
        Debug::LogWarning(where + "no collider here or below is tagged \"Usable\"; the player cannot use it");
}

void RestSpot::ActivateObject()
{
    if (Used || !mission) return;
    Used = true;
    // The refill panel takes it from here: the bar fills, and its "Continue" wins the mission.
    mission->TransactionalPanelFunc();
}
