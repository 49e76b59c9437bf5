#include "characters/DeerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<DeerController> registration("DeerController", [](TypeBuilder<DeerController>& t) {
    t.Field("ArcherAction", &DeerController::ArcherAction,
        {"Idle", "Walk", "Run", "GetHit", "HornAttack", "Death"});
    t.Field("HurtDelay", &DeerController::HurtDelay);
    t.Method("DetectNearDeersFunc", &DeerController::DetectNearDeersFunc);
});
}  // namespace

void DeerController::Start()
{
    ArcherAgent = GetComponent<NavMeshAgent>();
    colliders.clear();
    for (Collider* part : gameObject()->GetComponentsInChildren<Collider>(true)) colliders.emplace_back(part);
}

// The deer's behaviour gives this its effect.
void DeerController::DetectNearDeersFunc() { }
