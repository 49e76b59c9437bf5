// One of the king's soldiers, an archer man or a sword man. Declared here with what a hit and a
// death reach in it (its action, the hurt timer, its agent and colliders, and the calls that
// apply an action and alert its neighbours); the soldier's state machine builds on it.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

class OpponentController final : public Component {
public:
    enum class ArcherActions {
        LookHereThere,
        Walk,
        Run,
        SwordFighting,
        SwordSwingRight,
        Hit,
        Talking,
        StandingFree,
        LookingAround,
        CombateMode,
        IdleArrowFiring,
        WalkArrowFiring,
        Death,
    };

    ArcherActions ArcherAction = ArcherActions::LookHereThere;
    ArcherActions ArcherActionStoreRunTime = ArcherActions::LookHereThere;  // the action a hit interrupted
    float HurtDelay = 0.0f;                                                 // hit-reaction timer
    Ref<NavMeshAgent> ArcherAgent;
    std::vector<Ref<Collider>> colliders;  // every collider on the soldier and below it

    void Start() override;

    // Applies the current action; alerts the soldiers and villagers around.
    void ArcherAllStatesFunc();
    void DetectNearArchersFunc();
};
