#include "characters/VillagerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<VillagerController> registration(
    "VillagerController", [](TypeBuilder<VillagerController>& t) {
        const std::initializer_list<const char*> actions
            = {"Idle", "Talk", "Salute", "Walk", "Run", "Hit", "Die"};
        t.Field("VillagerAction", &VillagerController::VillagerAction, actions);
        t.Field("VillagerActionStoreRunTime", &VillagerController::VillagerActionStoreRunTime, actions);
        t.Field("HurtDelay", &VillagerController::HurtDelay);
        t.Field("MazloomVillager", &VillagerController::MazloomVillager);
        t.Field("Health", &VillagerController::Health);
        t.Method("VillagerAllStatesFunc", &VillagerController::VillagerAllStatesFunc);
        t.Method("DetectNearArchersFunc", &VillagerController::DetectNearArchersFunc);
    });
}  // namespace

void VillagerController::Start()
{
    VillagerAgent = GetComponent<NavMeshAgent>();
    colliders.clear();
    for (Collider* part : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(part);
}

// The villager's behaviour gives these their effect.
void VillagerController::VillagerAllStatesFunc() { }
void VillagerController::DetectNearArchersFunc() { }
