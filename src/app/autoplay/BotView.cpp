/*
 * Looks up the mission and the player's parts in Refresh and answers the bot's other questions
 * from those references, so Refresh has to come first and return true. When a piece is missing the
 * queries fall back to null, zero or a default, which means a position of zero may stand for no
 * player at all. Quiver, Flight and LaunchPoint work from the weapon in the bow slot, whichever
 * weapon is in hand.
 */
#include "app/autoplay/BotView.h"

#include "app/autoplay/BallisticAim.h"
#include "mission/PlayMode.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

PlayMode* BotView::mission() const { return missionRef.get(); }
FPSPlayer* BotView::player() const { return playerRef.get(); }
FPSRigidBodyWalker* BotView::walker() const { return walkerRef.get(); }
SmoothMouseLook* BotView::look() const { return lookRef.get(); }
PlayerWeapons* BotView::weapons() const { return weaponsRef.get(); }

bool BotView::Refresh()
{
    missionRef = Object::FindObjectOfType<PlayMode>();
    // Leaving early keeps the player references of the last call, so they are not to be relied on
    // after a false.
    if (!missionRef || missionRef->missionLevel() <= 0) return false;
    playerRef = Object::FindObjectOfType<FPSPlayer>();
    if (!playerRef) return false;
    walkerRef = playerRef->FPSWalkerComponent;
    weaponsRef = playerRef->PlayerWeaponsComponent;
    lookRef = playerRef->mainCamObj ? playerRef->mainCamObj->GetComponent<SmoothMouseLook>() : nullptr;
    // Weapons are not required here: weapons() can be null even after a true, which is why
    // WeaponIn and Ready check it.
    return lookRef && walkerRef;
}

bool BotView::Decided() const
{
    const PlayMode* playing = mission();
    if (!playing) return false;
    const bool won = playing->LevelCompletePanel && playing->LevelCompletePanel->activeSelf();
    const bool lost = playing->LevelFailedPanel && playing->LevelFailedPanel->activeSelf();
    return won || lost;
}

Transform* BotView::eyes() const { return player() ? player()->mainCamTransform() : nullptr; }
Transform* BotView::body() const { return player() ? player()->transform() : nullptr; }

Vector3 BotView::EyePosition() const { return eyes() ? eyes()->position() : Vector3::zero(); }
Vector3 BotView::LookDirection() const { return eyes() ? eyes()->forward() : Vector3::forward(); }
Vector3 BotView::Position() const { return body() ? body()->position() : Vector3::zero(); }

Vector3 BotView::Feet() const
{
    const CapsuleCollider* capsule = player() ? player()->GetComponent<CapsuleCollider>() : nullptr;
    // The capsule's height is in the body's own units, hence the scale: height 2 at scale 1.5 puts
    // the feet 1.5 below the centre. Without a capsule 1 is taken.
    const float half = capsule ? capsule->height * 0.5f * body()->lossyScale().y : 1.0f;
    return Position() - Vector3(0.0f, half, 0.0f);
}

WeaponBehavior* BotView::WeaponIn(int slot) const { return weapons() ? weapons()->WeaponIn(slot) : nullptr; }

WeaponBehavior* BotView::Ready(int slot) const
{
    const PlayerWeapons* held = weapons();
    // Being the current weapon is not enough: a switch must be over and, below, the weapon raised,
    // before a caller gets it to use.
    if (!held || held->switching || held->currentWeapon != slot) return nullptr;
    WeaponBehavior* weapon = held->WeaponIn(slot);
    return weapon && weapon->raised ? weapon : nullptr;
}

ArrowPool* BotView::Quiver() const
{
    const WeaponBehavior* bow = WeaponIn(BowSlot);
    return bow ? bow->GetComponent<ArrowPool>() : nullptr;
}

ArrowFlight BotView::Flight() const
{
    ArrowFlight flight;
    flight.gravity = Physics::gravity();
    const ArrowPool* quiver = Quiver();
    // Without a quiver the speed and drag stay at whatever ArrowFlight starts with.
    if (!quiver) return flight;
    flight.speed = quiver->launchSpeed;
    if (const Rigidbody* body
        = quiver->arrowTemplate ? quiver->arrowTemplate->GetComponent<Rigidbody>() : nullptr) {
        flight.drag = body->drag;
        // An arrow body that ignores gravity does not drop, so the aim must not allow for any.
        if (!body->useGravity) flight.gravity = Vector3::zero();
    }
    return flight;
}

Vector3 BotView::LaunchPoint() const
{
    const ArrowPool* quiver = Quiver();
    // The quiver's own launch point comes first, then the camera the bow knows, then the player's
    // eyes.
    if (quiver && quiver->launchPoint) return quiver->launchPoint->transform()->position();
    const WeaponBehavior* bow = WeaponIn(BowSlot);
    return bow ? bow->mainCamTransform()->position() : EyePosition();
}
