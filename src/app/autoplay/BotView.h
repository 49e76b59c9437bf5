// The bot's eyes on the mission: the mission controller, the player and his rig (camera, look,
// walker, weapons), found afresh each frame so nothing the bot holds outlives what it points at.
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class ArrowPool;
class FPSPlayer;
class FPSRigidBodyWalker;
class PlayMode;
class PlayerWeapons;
class SmoothMouseLook;
class Transform;
class WeaponBehavior;
struct ArrowFlight;

class BotView {
public:
    static constexpr int BowSlot = 8;
    static constexpr int SwordSlot = 9;

    // True while a mission is set up and its player is in play.
    bool Refresh();
    // The mission's outcome is decided: its completion or failure panel shows.
    bool Decided() const;

    PlayMode* mission() const;
    FPSPlayer* player() const;
    FPSRigidBodyWalker* walker() const;
    SmoothMouseLook* look() const;
    PlayerWeapons* weapons() const;
    Transform* eyes() const;
    Transform* body() const;

    Vector3 EyePosition() const;
    Vector3 LookDirection() const;
    // The player's capsule centre, and his feet below it.
    Vector3 Position() const;
    Vector3 Feet() const;

    // The weapon in the slot, the one in hand (null while a switch is under way), the bow's quiver.
    WeaponBehavior* WeaponIn(int slot) const;
    WeaponBehavior* Ready(int slot) const;
    ArrowPool* Quiver() const;
    // How the quiver's arrows fly off a full draw, and where they leave from.
    ArrowFlight Flight() const;
    Vector3 LaunchPoint() const;

private:
    Ref<PlayMode> missionRef;
    Ref<FPSPlayer> playerRef;
    Ref<FPSRigidBodyWalker> walkerRef;
    Ref<SmoothMouseLook> lookRef;
    Ref<PlayerWeapons> weaponsRef;
};
