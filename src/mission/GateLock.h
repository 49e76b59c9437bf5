// The lock on a castle gate, broken by the player's arrows and sword blows. Each blow counts the
// mission's main-gate counter down (the prisoners wait at the gate until it reads 0); the last one
// swings or raises the gate open, and from then on it bars nobody's way.
// Goes on the lock object itself: layer 1 with a solid collider, since arrows and blades tell
// only what they strike on that layer. One lock per mission: every lock counts down the same
// counter, and only the one that takes the last blow opens its gate.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Collider;
class MeshRenderer;
class PlayMode;

class GateLock final : public Component {
public:
    Ref<GameObject> Gate;        // the leaf or portcullis that moves; its pivot is its hinge
    Ref<GameObject> SecondLeaf;  // a second leaf, opened as the mirror image of Gate
    float OpenSeconds = 2.5f;    // the opening's length in game time
    Vector3 OpenOffset;          // Gate's local position change when open: up for a portcullis
    Vector3 OpenRotation;        // Gate's local Euler change when open: about y for a leaf
    std::string HitSound = "GateHit";
    std::string OpenSound = "GateOpen";
    Color FlashColor {1.0f, 0.55f, 0.2f, 1.0f};  // the lock glows so for a moment after a blow
    float ShakeAmount = 0.04f;                   // metres the lock jolts after a blow

    void Start() override;
    void Update() override;

    // Sent by the player's arrows and blade to what they strike on the breakables' layer. A
    // blow counts whatever its damage: the lock takes blows, not hit points.
    void ApplyBreakableDamage(float damage);

    bool opening() const { return openTime >= 0.0f; }
    // How far the gate has come, 0 shut to 1 open.
    float openAmount() const;

private:
    struct Pose {
        Ref<GameObject> part;
        Vector3 shutPosition, openPosition;
        Quaternion shutRotation, openRotation;
    };

    void WarnAboutSetUp() const;
    void RememberPoses();
    void StartOpening();
    void ShowOpen(float amount);
    void StopBlocking();
    void ShowBlow();
    void UpdateBlow();
    void PlayAt(const std::string& clip, Vector3 where) const;

    Ref<PlayMode> mission;
    std::vector<Pose> poses;
    Vector3 restPosition;  // the lock's own place, which a jolt leaves and comes back to
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Color> restGlow;
    float openTime = -1.0f;  // game time the opening began; below 0 while shut
    bool settled = false;    // the gate has reached its open pose
    float blowLeft = 0.0f;   // seconds of the latest blow's jolt and glow still to show
};
