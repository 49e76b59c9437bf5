/*
 * Handles an item that the use action picks up. Start finds the player and the mission controller
 * and lets the player's body pass through the item; PickUpItem then plays the sound and, if
 * removeOnUse is set, destroys the object. Recording the pickup is not done here.
 */
#include "mission/MapPickup.h"

#include "mission/PlayMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "player/FPSPlayer.h"

namespace {
const TypeRegistration<MapPickup> registration("MapPickup", [](TypeBuilder<MapPickup>& t) {
    t.Field("healthToAdd", &MapPickup::healthToAdd);
    t.Field("removeOnUse", &MapPickup::removeOnUse);
    t.Field("pickupSound", &MapPickup::pickupSound);
    t.Field("fullSound", &MapPickup::fullSound);
    t.Field("healthPickupReticle", &MapPickup::healthPickupReticle);
    t.Method("PickUpItem", &MapPickup::PickUpItem);
});

// The player the main camera belongs to, else any player in the scene.
FPSPlayer* FindPlayer()
{
    // Without a main camera, or with one that has no player above it, the scene-wide search below
    // decides.
    if (Camera* camera = Camera::main())
        if (FPSPlayer* player = camera->GetComponentInParent<FPSPlayer>()) return player;
    return Object::FindObjectOfType<FPSPlayer>();
}

}  // namespace

void MapPickup::Start()
{
    myTransform = transform();
    FPSPlayerComponent = FindPlayer();
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        PlayModeInstance = manager->GetComponent<PlayMode>();
    // The player walks through the map rather than bumping into it.
    Collider* own = GetComponent<Collider>();
    // Just one pair is ignored, the item's own collider and one capsule found under the player;
    // other colliders still collide.
    if (own && FPSPlayerComponent)
        if (auto* body = FPSPlayerComponent->GetComponentInChildren<CapsuleCollider>(true))
            Physics::IgnoreCollision(own, body, true);
}

void MapPickup::PickUpItem(GameObject* user)
{
    if (!pickupSound.empty())
        AudioSource::PlayClipAtPoint(pickupSound, transform()->position(),
            PlayerPrefs::GetFloat("Sound", 1.0f), 1.0f, 1.0f, 1.0f, 500.0f);
    // With removeOnUse off the item stays, and each further use plays the sound again.
    if (removeOnUse) {
        Debug::Log("Map Activated");
        Object::Destroy(gameObject());
    }
}
