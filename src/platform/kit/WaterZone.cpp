/*
 * Keeps a list of the player colliders inside the trigger and decides on each physics step whether
 * each one wades or swims. Entering and leaving edit the list, the fixed step compares the water
 * surface with the collider's feet, and the queries read the result. Enabled zones also register
 * in a shared static list, so a caller can find a player's zone without holding a reference to it.
 */
#include "platform/kit/WaterZone.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
const TypeRegistration<WaterZone> registration("WaterZone", [](TypeBuilder<WaterZone>& t) {
    t.Field("swimDepth", &WaterZone::swimDepth);
    t.Field("wadeOutDepth", &WaterZone::wadeOutDepth);
    t.Field("swimStartTime", &WaterZone::swimStartTime);
    t.Field("swimSound", &WaterZone::swimSound);
    t.Field("splashSound", &WaterZone::splashSound);
});
}  // namespace

void WaterZone::OnEnable() { zones.push_back(this); }

void WaterZone::OnDisable()
{
    // The shared list holds raw pointers, so a zone has to take itself out before it goes away.
    std::erase(zones, this);
    waders.clear();
}

// Compares the collider's own object, not its parents. Where zones overlap, the one enabled first
// is returned.
WaterZone* WaterZone::Holding(const GameObject* player)
{
    for (WaterZone* zone : zones)
        for (const Wader& wader : zone->waders)
            if (wader.collider && wader.collider->gameObject() == player) return zone;
    return nullptr;
}

bool WaterZone::IsSwimming(const GameObject* player) const
{
    for (const Wader& wader : waders)
        if (wader.collider && wader.collider->gameObject() == player) return wader.swimming;
    return false;
}

float WaterZone::surfaceHeight() const
{
    auto* box = GetComponent<BoxCollider>();
    if (!box) return transform()->position().y;
    // The top face is worked out in local space and then transformed, so the object's scale
    // counts: an unscaled box centred at height 10 with a height of 4 has its surface at 12.
    return transform()->TransformPoint(box->center + Vector3(0.0f, box->size.y * 0.5f, 0.0f)).y;
}

float WaterZone::FeetHeight(const Collider& collider) const
{
    const Transform* where = collider.transform();
    // A capsule's feet are half its scaled height below its centre: centre at 1, height 2 and
    // scale 1 give 0. Other shapes use the object's position as the feet.
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return where->TransformPoint(capsule->center).y - capsule->height * 0.5f * where->lossyScale().y;
    return where->position().y;
}

void WaterZone::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Player")) return;
    // A collider already listed is ignored, which keeps its swimming state and avoids a second
    // splash.
    for (const Wader& wader : waders)
        if (wader.collider.get() == &other) return;
    waders.push_back({Ref<Collider>(&other), false});
    PlayAtSoundVolume(splashSound, other.gameObject());
}

void WaterZone::OnTriggerExit(Collider& other)
{
    // Entries whose collider no longer exists are swept out here too.
    std::erase_if(
        waders, [&other](const Wader& wader) { return !wader.collider || wader.collider.get() == &other; });
}

void WaterZone::FixedUpdate()
{
    const float surface = surfaceHeight();
    for (Wader& wader : waders) {
        if (!wader.collider) continue;
        float depth = surface - FeetHeight(*wader.collider);
        // Two thresholds stop the state flickering at the edge. With 1.3 and 0.9, a depth of 1.1
        // leaves a wader wading and a swimmer swimming.
        if (!wader.swimming && depth > swimDepth)
            StartSwim(wader);
        else if (wader.swimming && depth < wadeOutDepth)
            wader.swimming = false;
    }
}

// Runs once per swim, on the change from wading, and needs a live collider, which the fixed step
// has checked.
void WaterZone::StartSwim(Wader& wader)
{
    wader.swimming = true;
    swimStartTime = Time::time;
    Debug::Log("swim start");
    GameObject* player = wader.collider->gameObject();
    PlayAtSoundVolume(swimSound, player);
    // Falling into the water leaves the boat behind; the swimmer stays where he is.
    Transform* parent = player->transform()->parent();
    // Only the direct parent is looked at; a player parented deeper inside the boat stays
    // attached.
    if (parent && parent->gameObject()->CompareTag("PlayerBoat")) {
        player->transform()->SetParent(nullptr, true);
        Debug::Log("if boat is parent");
    }
}

void WaterZone::PlayAtSoundVolume(const std::string& clip, const GameObject* where) const
{
    if (clip.empty() || !where) return;
    AudioSource::PlayClipAtPoint(clip, where->transform()->position(), PlayerPrefs::GetFloat("Sound", 1.0f));
}
