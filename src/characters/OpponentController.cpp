#include "characters/OpponentController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<OpponentController> registration(
    "OpponentController", [](TypeBuilder<OpponentController>& t) {
        const std::initializer_list<const char*> actions = {"LookHereThere", "Walk", "Run", "SwordFighting",
            "SwordSwingRight", "Hit", "Talking", "StandingFree", "LookingAround", "CombateMode",
            "IdleArrowFiring", "WalkArrowFiring", "Death"};
        t.Field("ArcherAction", &OpponentController::ArcherAction, actions);
        t.Field("ArcherActionStoreRunTime", &OpponentController::ArcherActionStoreRunTime, actions);
        t.Field("HurtDelay", &OpponentController::HurtDelay);
        t.Method("ArcherAllStatesFunc", &OpponentController::ArcherAllStatesFunc);
        t.Method("DetectNearArchersFunc", &OpponentController::DetectNearArchersFunc);
    });
}  // namespace

void OpponentController::Start()
{
    ArcherAgent = GetComponent<NavMeshAgent>();
    colliders.clear();
    for (Collider* part : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(part);
}

// The soldier's behaviour gives these their effect.
void OpponentController::ArcherAllStatesFunc() { }
void OpponentController::DetectNearArchersFunc() { }
