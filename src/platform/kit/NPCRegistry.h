// The list of living non-player characters, on the scene object named "NPC Manager": characters
// join it when they wake and leave it when they die or go, so the player and the characters can
// ask who is around without searching the scene.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class NPCRegistry final : public Component {
public:
    std::vector<Ref<GameObject>> Npcs;

    // The registry of the running scene, or null (with one warning) when it has none.
    static NPCRegistry* Find();

    void Register(GameObject* npc);
    void Unregister(GameObject* npc);
    // Living characters only: destroyed ones are dropped on the way.
    int Count();
    // The nearest registered character within radius of the point, or null.
    GameObject* Nearest(Vector3 point, float radius);

private:
    void DropGone();
};
