// The smallest world a player lives in: the mission controller on "ScriptManager", flat ground,
// the player rig (capsule, walker, camera with look and footsteps, the bow and sword), the health
// bar and read-outs, the pain and fade overlays and the "NPC Manager".
#pragma once
#include "mission/PlayMode.h"
#include "platform/kit/CameraControl.h"
#include "platform/kit/Footsteps.h"
#include "platform/kit/HealthReadout.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/LevelLoadFade.h"
#include "platform/kit/PainFade.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

struct PlayerScene {
    static constexpr Color NormalHealthColor {0.2f, 0.8f, 0.3f, 1.0f};

    GameObject* manager = nullptr;
    PlayMode* mission = nullptr;
    GameObject* failedPanel = nullptr;
    GameObject* ground = nullptr;

    GameObject* player = nullptr;  // "FPS Player": its origin is the middle of a 2 m capsule
    FPSPlayer* fps = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    GameObject* camera = nullptr;
    CameraControl* cameraControl = nullptr;
    SmoothMouseLook* look = nullptr;
    Footsteps* footsteps = nullptr;
    PlayerWeapons* weapons = nullptr;
    WeaponBehavior* bow = nullptr;    // slot 8
    WeaponBehavior* sword = nullptr;  // slot 9, a blade that blocks

    Slider* healthBar = nullptr;
    HealthReadout* readout = nullptr;
    HealthReadout* readoutShadow = nullptr;
    Text* healthLabel = nullptr;
    GameObject* pain = nullptr;
    GameObject* fade = nullptr;
    LevelLoadFade* screenFade = nullptr;

    // Everything above; the player stands with his feet at `feet`, holding `slot`.
    static PlayerScene Build(Vector3 feet = {0, 0, 0}, int slot = 8);
    // A solid box; its top face is the ground for something standing on it.
    static GameObject* Block(const char* name, Vector3 center, Vector3 size, const char* tag = "Untagged");
};
