// The bot's hands on the player's controls: each frame it says where to move, where to look and
// what to press, and the hands put that on the named controls the player's input reads (the move
// stick, the mouse's look, Fire, Zoom, Jump, Use, Sprint and the weapon slots). Nothing else of
// the game is touched. The view turns at most as fast as a quick hand turns a mouse.
#pragma once
#include "platform/core/Vector3.h"

class SmoothMouseLook;
class Transform;

class BotHands {
public:
    static constexpr float TurnSpeed = 540.0f;  // degrees per second, the fastest the view is turned

    // A new frame: no move, no turn, no press; buttons held last frame are let go unless held again.
    void BeginFrame();

    // Moves along a direction in the world (only its part across the ground counts), at a share
    // of the full pace.
    void Walk(Vector3 direction, const Transform& body, float pace = 1.0f);
    void LookAlong(Vector3 direction);
    void LookTo(float yaw, float pitch);
    void HoldFire() { fire = true; }
    void HoldZoom() { zoom = true; }
    void Sprint() { sprint = true; }
    void Jump() { jump = true; }
    void Use() { use = true; }
    void SelectWeapon(int slot) { selectSlot = slot; }

    // Puts this frame's wishes on the controls; the look turns from where the hand is now.
    void Apply(const SmoothMouseLook* look, float seconds);
    // Lets go of every control.
    void Release();

    bool turning() const { return hasLook; }
    float wantedYaw() const { return yaw; }
    float wantedPitch() const { return pitch; }

private:
    float moveX = 0.0f, moveY = 0.0f;
    bool hasLook = false;
    float yaw = 0.0f, pitch = 0.0f;
    bool fire = false, zoom = false, sprint = false, jump = false, use = false;
    int selectSlot = -1;
};
