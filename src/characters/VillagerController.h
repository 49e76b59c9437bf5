// A villager or prisoner. Declared here with what a hit and a death reach in it (its action, the
// hurt timer, its health bar, agent and colliders, whether it is a beaten prisoner, and the calls
// that apply an action and raise the alarm); the villager's behaviour builds on it.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"

class VillagerController final : public Component {
public:
    enum class VillagerActions { Idle, Talk, Salute, Walk, Run, Hit, Die };

    VillagerActions VillagerAction = VillagerActions::Walk;
    VillagerActions VillagerActionStoreRunTime = VillagerActions::Idle;  // the action a hit interrupted
    float HurtDelay = 0.0f;
    bool MazloomVillager = false;  // a prisoner: raises no alarm when hit
    Ref<Slider> Health;            // the health bar over the villager
    Ref<NavMeshAgent> VillagerAgent;
    std::vector<Ref<Collider>> colliders;  // every collider on the villager and below it

    void Start() override;

    // Applies the current action; alerts the soldiers around.
    void VillagerAllStatesFunc();
    void DetectNearArchersFunc();
};
