/*
 * Keeps a list of characters without duplicates and answers how many there are and which is
 * nearest. The list holds Refs, which read null once their object is destroyed, so Count and
 * Nearest clear such entries out before they use it.
 */
#include "platform/kit/NPCRegistry.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<NPCRegistry> registration(
    "NPCRegistry", [](TypeBuilder<NPCRegistry>& t) { t.Field("Npcs", &NPCRegistry::Npcs); });
}  // namespace

NPCRegistry* NPCRegistry::Find()
{
    GameObject* manager = GameObject::Find("NPC Manager");
    NPCRegistry* registry = manager ? manager->GetComponent<NPCRegistry>() : nullptr;
    if (!registry)
        Debug::LogWarning("NPCRegistry: the scene has no object named \"NPC Manager\" with an NPCRegistry; "
                          "characters are not listed for the player");
    return registry;
}

// Null and characters already listed are ignored, so registering twice is harmless and one
// Unregister is enough.
void NPCRegistry::Register(GameObject* npc)
{
    if (!npc) return;
    for (const Ref<GameObject>& listed : Npcs)
        if (listed.get() == npc) return;
    Npcs.emplace_back(npc);
}

// Destroyed entries go in the same pass, so a null argument clears only those.
void NPCRegistry::Unregister(GameObject* npc)
{
    std::erase_if(Npcs, [npc](const Ref<GameObject>& listed) { return !listed || listed.get() == npc; });
}

void NPCRegistry::DropGone()
{
    std::erase_if(Npcs, [](const Ref<GameObject>& listed) { return !listed; });
}

int NPCRegistry::Count()
{
    DropGone();
    return static_cast<int>(Npcs.size());
}

GameObject* NPCRegistry::Nearest(Vector3 point, float radius)
{
    // Must come before the loop, which uses each entry without a null check.
    DropGone();
    GameObject* nearest = nullptr;
    // Distances are compared squared, which spares the square root: a radius of 5 becomes 25, and
    // a character 3 away scores 9. One exactly on the radius still counts, and of two equally near
    // the later in the list wins.
    float best = radius * radius;
    for (const Ref<GameObject>& npc : Npcs) {
        float distance = (npc->transform()->position() - point).sqrMagnitude();
        if (distance <= best) {
            best = distance;
            nearest = npc.get();
        }
    }
    return nearest;
}
