// A deer of the hunting grounds. Declared here with what a hit and a death reach in it (its
// agent, its colliders and the call that makes the deer around it flee); the deer's behaviour
// builds on it.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

class DeerController final : public Component {
public:
    enum class ArcherActions { Idle, Walk, Run, GetHit, HornAttack, Death };

    ArcherActions ArcherAction = ArcherActions::Idle;
    float HurtDelay = 0.0f;
    Ref<NavMeshAgent> ArcherAgent;
    std::vector<Ref<Collider>> colliders;  // every collider on the deer and below it

    void Start() override;

    // Makes the deer around this one flee.
    void DetectNearDeersFunc();
};
