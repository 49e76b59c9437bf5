// The player's body: a capsule that walks, sprints, crouches and jumps over the ground, climbs
// steps and gentle slopes, falls and lands (hurting on a long fall), swims in water zones and
// rides moving platforms and boats. It also tests the ground under the feet every physics step,
// which picks the landing sound and, on a boat's deck, makes the player a passenger. A player who
// falls out of the world dies of it rather than falling for ever with the mission stuck.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/kit/CharacterMotor.h"

class CameraControl;
class CapsuleCollider;
class FPSPlayer;
class Footsteps;
class InputControl;
class PlayMode;
class Rigidbody;

class FPSRigidBodyWalker final : public Component {
public:
    Ref<PlayMode> PlayModeInstance;  // found at start by the tag "ScriptManager"

    float walkSpeed = 4.0f, sprintSpeed = 6.5f, crouchSpeed = 2.0f, swimSpeed = 2.5f;
    float zoomSpeedFactor = 0.6f;      // the pace while aiming or blocking
    float jumpSpeed = 5.0f;            // upward speed of a jump, m/s
    float groundAcceleration = 40.0f;  // m/s^2 of change in pace on the ground
    float airAcceleration = 6.0f;      // a little steering in the air
    float crouchHeight = 1.2f;         // capsule height while crouched
    float slopeLimit = 45.0f;
    float stepOffset = 0.4f;
    int clipMask = ~(1 << 2);  // what the body cannot pass through
    // The layer the player's capsule is put on, so the body's own sweeps, the use ray and the
    // camera pass through it.
    static constexpr int PlayerLayer = 11;
    float fallDamageSpeed = 13.0f;      // landing faster than this hurts
    float fallDamageMultiplier = 6.0f;  // hit points per m/s beyond it
    float breathTime = 15.0f;           // seconds under water before drowning
    float drownDamage = 10.0f;          // hit points a second while drowning
    float strideLength = 2.1f;          // metres between footsteps at a walk
    float fallOutDepth = 50.0f;         // this far under the level's lowest solid thing is out of the world

    // State, read by the player, the camera and the mission.
    float inputX = 0.0f, inputY = 0.0f;  // the move input in use
    bool cancelSprint = false;           // sprinting is off until the sprint control is let go
    bool sprintActive = false;
    float sprintStopTime = -1000.0f;  // game time the latest sprint ended
    bool grounded = false, crouched = false, jumping = false, climbing = false;
    bool inWater = false, swimming = false, holdingBreath = false, drowning = false;
    std::string landingSound;  // chosen by the ground's tag
    std::string stepSound;

    Ref<InputControl> input;  // found on the player when unset
    Ref<CameraControl> cameraControl;
    Ref<Footsteps> footsteps;  // on the camera object when unset
    Ref<FPSPlayer> FPSPlayerComponent;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The mission's zones: a goal zone completes the level, the practice stand allows shooting.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // Run as a delayed call after the player reached a goal zone.
    void LevelCompleteFunc();

    Vector3 velocity() const { return moveVelocity; }
    // Whether a point (the player's feet, a character's) is out of the world: far under everything
    // solid in the level, where nothing will ever land. The level is measured the first time this
    // is asked, once it has been set up.
    bool BelowTheWorld(Vector3 point);
    // Stands the player at a place at once, at rest (a start marker, a respawn).
    void Teleport(Vector3 position);

private:
    void FindParts();
    void Simulate(float seconds);
    void ReadMoveInput();
    void UpdateCrouch();
    float Pace() const;
    void Steer(float seconds);
    void Rise(float seconds);
    void Settle(float seconds, float fallSpeed, bool wasGrounded);
    void Land(float fallSpeed);
    void Stride(float seconds);
    void Breathe(float seconds);
    void CatchFallOutOfWorld();
    void TestGround();
    void ChooseGroundSounds(const GameObject& ground);
    void BoardBoat(GameObject& deck);
    void RideMovingPlatform(GameObject& ground);
    float WaterSurface() const;

    Ref<CapsuleCollider> capsule;
    Ref<Rigidbody> body;
    std::shared_ptr<CharacterMotor> motor;  // made again when a copy wakes
    float standingHeight = 2.0f;
    Vector3 standingCenter;
    Vector3 moveVelocity;
    bool jumpQueued = false;
    float strideTravelled = 0.0f;
    float breathLeft = 15.0f;
    float drownTimer = 0.0f;
    Ref<GameObject> platformParent;  // the moving platform this walker made its parent
    // The latest ground found by the walk, and where the player stood then: the physics step's
    // ground test reuses it while the player has not moved, saving a sweep.
    GroundHit lastGround;
    Vector3 lastGroundAt;
    bool lastGroundKnown = false;
    float worldBottom = 0.0f;
    bool worldMeasured = false;
    bool outOfWorld = false;  // held where he fell out, dead
};
