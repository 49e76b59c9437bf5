#include "player/FPSRigidBodyWalker.h"

#include <cmath>

#include "mission/PlayMode.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/CameraControl.h"
#include "platform/kit/Footsteps.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/MovingPlatform.h"
#include "platform/kit/WaterZone.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/FPSPlayer.h"
#include "player/WorldBottom.h"

namespace {

void DescribeMovement(TypeBuilder<FPSRigidBodyWalker>& t)
{
    t.Field("walkSpeed", &FPSRigidBodyWalker::walkSpeed);
    t.Field("sprintSpeed", &FPSRigidBodyWalker::sprintSpeed);
    t.Field("crouchSpeed", &FPSRigidBodyWalker::crouchSpeed);
    t.Field("swimSpeed", &FPSRigidBodyWalker::swimSpeed);
    t.Field("zoomSpeedFactor", &FPSRigidBodyWalker::zoomSpeedFactor);
    t.Field("jumpSpeed", &FPSRigidBodyWalker::jumpSpeed);
    t.Field("groundAcceleration", &FPSRigidBodyWalker::groundAcceleration);
    t.Field("airAcceleration", &FPSRigidBodyWalker::airAcceleration);
    t.Field("crouchHeight", &FPSRigidBodyWalker::crouchHeight);
    t.Field("slopeLimit", &FPSRigidBodyWalker::slopeLimit);
    t.Field("stepOffset", &FPSRigidBodyWalker::stepOffset);
    t.Field("clipMask", &FPSRigidBodyWalker::clipMask);
    t.Field("fallDamageSpeed", &FPSRigidBodyWalker::fallDamageSpeed);
    t.Field("fallDamageMultiplier", &FPSRigidBodyWalker::fallDamageMultiplier);
    t.Field("breathTime", &FPSRigidBodyWalker::breathTime);
    t.Field("drownDamage", &FPSRigidBodyWalker::drownDamage);
    t.Field("strideLength", &FPSRigidBodyWalker::strideLength);
    t.Field("fallOutDepth", &FPSRigidBodyWalker::fallOutDepth);
}

const TypeRegistration<FPSRigidBodyWalker> registration(
    "FPSRigidBodyWalker", [](TypeBuilder<FPSRigidBodyWalker>& t) {
        DescribeMovement(t);
        t.Field("input", &FPSRigidBodyWalker::input);
        t.Field("cameraControl", &FPSRigidBodyWalker::cameraControl);
        t.Field("footsteps", &FPSRigidBodyWalker::footsteps);
        t.Method("LevelCompleteFunc", &FPSRigidBodyWalker::LevelCompleteFunc);
    });

// Moves are simulated in slices no longer than this, so a slow frame moves as a fast one does.
constexpr float MaxSlice = 1.0f / 60.0f;
// How far below the feet the ground still counts as under them, and how far a walk down a
// slope or off a low step is pulled back onto the ground.
constexpr float GroundReach = 0.06f;
constexpr float TerminalSpeed = 55.0f;
// While swimming the eyes ride this far above the surface.
constexpr float SwimEyesAbove = 0.15f;

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// The goal zone's task panel shows this long before the level completes.
constexpr float GoalZoneCompletionDelay = 10.0f;

}  // namespace

void FPSRigidBodyWalker::Awake() { FindParts(); }

void FPSRigidBodyWalker::FindParts()
{
    capsule = GetComponent<CapsuleCollider>();
    if (!capsule) capsule = gameObject()->AddComponent<CapsuleCollider>();
    body = GetComponent<Rigidbody>();
    if (!body) body = gameObject()->AddComponent<Rigidbody>();
    // The walker moves the body itself; physics only sees it for triggers and for pushing
    // loose things aside.
    body->isKinematic = true;
    body->useGravity = false;
    gameObject()->layer = PlayerLayer;
    standingHeight = capsule->height;
    standingCenter = capsule->center;
    motor = std::make_shared<CharacterMotor>(*transform(), *capsule);
}

void FPSRigidBodyWalker::Start()
{
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        PlayModeInstance = manager->GetComponent<PlayMode>();
    if (!input) input = GetComponent<InputControl>();
    if (!cameraControl) cameraControl = GetComponentInChildren<CameraControl>();
    if (!footsteps) footsteps = GetComponentInChildren<Footsteps>();
    if (!FPSPlayerComponent) FPSPlayerComponent = GetComponent<FPSPlayer>();
    motor->layerMask = clipMask & ~(1 << PlayerLayer);
    motor->slopeLimit = slopeLimit;
    motor->stepOffset = stepOffset;
    breathLeft = breathTime;
    // The rig's root only groups the kit's objects in the scene: the player steps out of it, so
    // he moves on his own and can be carried by what he stands on.
    if (transform()->parent() && !transform()->parent()->gameObject()->CompareTag("PlayerBoat"))
        transform()->SetParent(nullptr, true);
    if (footsteps) {
        landingSound = footsteps->dirtLand;
        stepSound = footsteps->dirtStep;
    }
    // Already standing at the start: no landing to be heard.
    GroundHit ground = motor->ProbeGround(stepOffset);
    grounded = ground.found && motor->Walkable(ground.normal);
}

void FPSRigidBodyWalker::Teleport(Vector3 position)
{
    transform()->SetPosition(position);
    moveVelocity = Vector3::zero();
    outOfWorld = false;
    Physics::SyncTransforms();
}

void FPSRigidBodyWalker::Update()
{
    const float seconds = Time::deltaTime;
    if (seconds <= 0.0f || !motor || outOfWorld) return;
    ReadMoveInput();
    UpdateCrouch();
    const int slices = Mathf::Max(1, Mathf::CeilToInt(seconds / MaxSlice - 1e-3f));
    for (int i = 0; i < slices; ++i) Simulate(seconds / static_cast<float>(slices));
    Breathe(seconds);
    CatchFallOutOfWorld();
    if (cameraControl) {
        cameraControl->SetStride(Flat(moveVelocity).magnitude() / Mathf::Max(walkSpeed, 0.1f), grounded);
        float drop = crouched ? standingHeight - crouchHeight : 0.0f;
        cameraControl->SetEyeDrop(drop);
    }
}

void FPSRigidBodyWalker::ReadMoveInput()
{
    const bool alive
        = !FPSPlayerComponent || (FPSPlayerComponent->hitPoints >= 1.0f && !FPSPlayerComponent->restarting);
    if (!input || !alive) {
        inputX = inputY = 0.0f;
        if (sprintActive) sprintStopTime = Time::time;
        sprintActive = false;
        return;
    }
    input->Poll();
    inputX = input->moveX;
    inputY = input->moveY;
    if (input->jumpPress) jumpQueued = true;
    if (!input->sprintHold) cancelSprint = false;
    const bool zoomed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    const bool sprint
        = input->sprintHold && !cancelSprint && inputY > 0.1f && !crouched && !swimming && !zoomed;
    if (sprintActive && !sprint) sprintStopTime = Time::time;
    sprintActive = sprint;
}

void FPSRigidBodyWalker::UpdateCrouch()
{
    const bool wanted = input && input->crouchHold && !swimming
        && (!FPSPlayerComponent || FPSPlayerComponent->hitPoints >= 1.0f);
    if (wanted == crouched) return;
    // Standing up needs room above the head.
    if (!wanted && !motor->HasHeadroom(standingHeight)) return;
    crouched = wanted;
    const float height = crouched ? crouchHeight : standingHeight;
    // The feet stay where they are: the capsule shrinks from the top.
    capsule->height = height;
    capsule->center = standingCenter - Vector3(0.0f, (standingHeight - height) * 0.5f, 0.0f);
}

float FPSRigidBodyWalker::Pace() const
{
    float pace = swimming ? swimSpeed : crouched ? crouchSpeed : sprintActive ? sprintSpeed : walkSpeed;
    if (FPSPlayerComponent && FPSPlayerComponent->zoomed) pace *= zoomSpeedFactor;
    return pace;
}

void FPSRigidBodyWalker::Simulate(float seconds)
{
    const bool wasGrounded = grounded;
    Steer(seconds);
    Rise(seconds);
    const float fallSpeed = -moveVelocity.y;
    Vector3 normal = motor->Move(moveVelocity * seconds, grounded);
    // Speed lost against what was struck (a wall, a ceiling) is gone.
    if (normal != Vector3::zero()) {
        float into = Vector3::Dot(moveVelocity, normal);
        if (into < 0.0f) moveVelocity -= normal * into;
    }
    Settle(seconds, fallSpeed, wasGrounded);
    Stride(seconds);
}

void FPSRigidBodyWalker::Steer(float seconds)
{
    Vector3 forward = Flat(transform()->forward()).normalized();
    Vector3 right = Flat(transform()->right()).normalized();
    Vector3 wish = right * inputX + forward * inputY;
    if (wish.sqrMagnitude() > 1.0f) wish.Normalize();
    wish *= Pace();
    const float rate = (grounded || swimming ? groundAcceleration : airAcceleration) * seconds;
    Vector3 flat = Vector3::MoveTowards(Flat(moveVelocity), wish, rate);
    moveVelocity = Vector3(flat.x, moveVelocity.y, flat.z);
}

void FPSRigidBodyWalker::Rise(float seconds)
{
    if (swimming) {
        // Afloat: the jump control swims up, crouch dives, and otherwise the water lifts the head
        // out at the surface.
        float eyesToSurface = WaterSurface() + SwimEyesAbove - motor->feet().y - motor->height() * 0.9f;
        float wanted = Mathf::Clamp(eyesToSurface * 2.0f, -swimSpeed, swimSpeed);
        if (input && input->crouchHold) wanted = -swimSpeed * 0.8f;
        if (input && input->jumpHold)
            wanted = Mathf::Min(swimSpeed * 0.8f, Mathf::Max(wanted, 0.0f) + swimSpeed);
        moveVelocity.y = Mathf::MoveTowards(moveVelocity.y, wanted, 8.0f * seconds);
        jumpQueued = false;
        return;
    }
    if (grounded) {
        moveVelocity.y = 0.0f;
        if (jumpQueued && !crouched) {
            moveVelocity.y = jumpSpeed;
            grounded = false;
            jumping = true;
        }
        jumpQueued = false;
        return;
    }
    jumpQueued = false;
    moveVelocity.y = Mathf::Max(moveVelocity.y + Physics::gravity().y * seconds, -TerminalSpeed);
}

void FPSRigidBodyWalker::Settle(float seconds, float fallSpeed, bool wasGrounded)
{
    // Lifted out of the ground it sank into: whatever fall there was ends here.
    if (motor->Unsink()) moveVelocity.y = Mathf::Max(moveVelocity.y, 0.0f);
    // Only a jump lifts the feet off: the climb of a slope also moves up, but stays on it.
    const bool rising = jumping && moveVelocity.y > 0.0f;
    // Walking down a slope or off a low step keeps the feet on the ground.
    const float reach = wasGrounded && !rising && !swimming ? stepOffset : GroundReach;
    GroundHit ground = motor->ProbeGround(reach);
    const bool standable = ground.found && motor->Walkable(ground.normal);
    lastGround = ground;
    lastGroundAt = transform()->position();
    lastGroundKnown = true;
    if (standable && !rising && ground.distance <= reach) {
        if (ground.distance > GroundReach || ground.distance < 0.0f)
            transform()->SetPosition(
                transform()->position() - Vector3(0.0f, ground.distance - motor->skinWidth, 0.0f));
        grounded = true;
        jumping = false;
        if (!wasGrounded) Land(fallSpeed);
        return;
    }
    grounded = false;
}

void FPSRigidBodyWalker::Land(float fallSpeed)
{
    if (footsteps) footsteps->PlayLanding(landingSound);
    if (cameraControl) cameraControl->Land(fallSpeed);
    strideTravelled = 0.0f;
    // Water breaks a fall.
    if (inWater || fallSpeed <= fallDamageSpeed || !FPSPlayerComponent) return;
    FPSPlayerComponent->ApplyDamage((fallSpeed - fallDamageSpeed) * fallDamageMultiplier, nullptr, false);
}

void FPSRigidBodyWalker::Stride(float seconds)
{
    if (!grounded || !footsteps) return;
    float speed = Flat(moveVelocity).magnitude();
    if (speed < 0.5f) return;
    strideTravelled += speed * seconds;
    // A sprint's strides are longer; a crouch's shorter.
    float length = strideLength * (sprintActive ? 1.35f : crouched ? 0.7f : 1.0f);
    if (strideTravelled < length) return;
    strideTravelled = 0.0f;
    footsteps->PlayStep(stepSound);
}

float FPSRigidBodyWalker::WaterSurface() const
{
    WaterZone* zone = WaterZone::Holding(gameObject());
    return zone ? zone->surfaceHeight() : -Mathf::Infinity;
}

void FPSRigidBodyWalker::Breathe(float seconds)
{
    WaterZone* zone = WaterZone::Holding(gameObject());
    inWater = zone != nullptr;
    swimming = zone && zone->IsSwimming(gameObject());
    if (swimming && crouched) UpdateCrouch();
    const float eyes
        = cameraControl ? cameraControl->eyePosition().y : motor->feet().y + motor->height() * 0.9f;
    holdingBreath = zone && eyes < zone->surfaceHeight();
    if (!holdingBreath) {
        breathLeft = breathTime;
        drowning = false;
        drownTimer = 0.0f;
        return;
    }
    breathLeft -= seconds;
    if (breathLeft > 0.0f) return;
    drowning = true;
    // Drowning hurts in gulps, once a second.
    drownTimer -= seconds;
    if (drownTimer > 0.0f || !FPSPlayerComponent) return;
    drownTimer = 1.0f;
    FPSPlayerComponent->ApplyDamage(drownDamage, nullptr, false);
}

bool FPSRigidBodyWalker::BelowTheWorld(Vector3 point)
{
    if (!worldMeasured) {
        const int characterLayers = motor ? motor->characterMask : 0;
        worldBottom = WorldBottom::Measure(characterLayers | (1 << PlayerLayer));
        worldMeasured = true;
    }
    return point.y < worldBottom - fallOutDepth;
}

// Out of the world the fall would never end: it ends here, as the hardest landing would, and the
// player is held where he is while the mission fails as on any death.
void FPSRigidBodyWalker::CatchFallOutOfWorld()
{
    if (grounded || !BelowTheWorld(motor->feet())) return;
    outOfWorld = true;
    moveVelocity = Vector3::zero();
    Debug::Log("Fell out of the world");
    if (FPSPlayerComponent)
        FPSPlayerComponent->ApplyDamage(Mathf::Max(FPSPlayerComponent->hitPoints, 1.0f), nullptr, false);
}

void FPSRigidBodyWalker::FixedUpdate()
{
    if (motor) TestGround();
}

void FPSRigidBodyWalker::TestGround()
{
    const bool still = lastGroundKnown && transform()->position() == lastGroundAt;
    GroundHit ground = still ? lastGround : motor->ProbeGround(GroundReach);
    if (!ground.found || !ground.collider || ground.distance > GroundReach) return;
    GameObject& under = *ground.collider->gameObject();
    if (!climbing && !inWater && !swimming) ChooseGroundSounds(under);
    RideMovingPlatform(under);
}

void FPSRigidBodyWalker::ChooseGroundSounds(const GameObject& ground)
{
    if (!footsteps) return;
    const std::string& tag = ground.tag;
    if (tag == "Water" || tag == "Dirt" || tag == "Wood" || tag == "Metal" || tag == "Stone") {
        landingSound = footsteps->LandingFor(tag);
        stepSound = footsteps->StepFor(tag);
    } else if (tag == "PlayerBoat") {
        BoardBoat(const_cast<GameObject&>(ground));
    }
}

void FPSRigidBodyWalker::BoardBoat(GameObject& deck)
{
    if (footsteps->woodLand.empty()) return;
    Debug::Log("Player With Boat 22");
    landingSound = footsteps->woodLand;
    stepSound = footsteps->woodStep;
    if (transform()->parent()) return;
    // A passenger moves with the deck; the boat sets off along its path.
    transform()->SetParent(deck.transform(), true);
    Debug::Log(deck.name);
    if (auto* follower = deck.transform()->root()->gameObject()->GetComponent<PathFollower>())
        follower->SetEnabled(true);
}

void FPSRigidBodyWalker::RideMovingPlatform(GameObject& ground)
{
    MovingPlatform* platform = ground.GetComponentInParent<MovingPlatform>();
    Transform* parent = transform()->parent();
    if (platform && !parent) {
        transform()->SetParent(platform->transform(), true);
        platformParent = platform->gameObject();
        return;
    }
    // Off the platform onto other ground (but a boat's deck, which carries no one who is already
    // carried), the player walks on his own again.
    if (ground.CompareTag("PlayerBoat")) return;
    if (platformParent && parent == platformParent->transform()
        && platform != platformParent->GetComponent<MovingPlatform>()) {
        transform()->SetParent(nullptr, true);
        platformParent = nullptr;
    }
}

void FPSRigidBodyWalker::OnTriggerEnter(Collider& other)
{
    if (!PlayModeInstance) return;
    if (other.CompareTag("CompleteTaskPanel")) {
        if (PlayModeInstance->CompleteTaskPanel) PlayModeInstance->CompleteTaskPanel->SetActive(true);
        Invoke(&FPSRigidBodyWalker::LevelCompleteFunc, GoalZoneCompletionDelay);
        Debug::Log("Show compete Task Panel");
    } else if (other.CompareTag("PlayerShootPos")) {
        PlayModeInstance->CanFireInTraingingSession = true;
    }
}

void FPSRigidBodyWalker::OnTriggerExit(Collider& other)
{
    if (PlayModeInstance && other.CompareTag("PlayerShootPos"))
        PlayModeInstance->CanFireInTraingingSession = false;
}

void FPSRigidBodyWalker::LevelCompleteFunc()
{
    if (!PlayModeInstance) return;
    if (PlayModeInstance->CompleteTaskPanel) PlayModeInstance->CompleteTaskPanel->SetActive(false);
    PlayModeInstance->LevelCompleteFunc();
}
