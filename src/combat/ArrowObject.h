// One of the player's pooled arrows: its flight's look-ahead ray, the strike (sticking, damage to
// characters, the push given to loose bodies), the target practice's counting and scoring, and
// the drop of an arrow whose host is switched off. The bow's ArrowPool looses it.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

class BoxCollider;
class Collider;
class FPSPlayer;
class PlayMode;
class Rigidbody;

class ArrowObject final : public Component {
public:
    Ref<PlayMode> PlayModeInstance;  // found by the tag "ScriptManager" at start
    Ref<FPSPlayer> FPSPlayerComponent;
    float damage = 50.0f;
    float damageAddAmt = 0.0f;   // the draw's extra damage, set by the bow
    float force = 3.0f;          // impulse given to a struck loose body
    float waitDuration = 30.0f;  // seconds a stuck arrow stays before it goes back to the quiver
    float hitCheckDist = 0.4f;
    float velFactor = 0.0f;
    int rayMask = ~0;
    float visibleDelay = 0.0f;  // drawn only after this much flight, so it does not fill the view

    bool hit = false;      // it has struck something
    bool falling = false;  // it has been released to fall
    float hitTime = 0.0f;
    float startTime = 0.0f;
    Ref<Collider> hitCol;
    RaycastHit arrowRayHit;       // good only during HitTarget
    Ref<GameObject> emptyObject;  // follows a struck body, carrying the arrow
    Vector3 initialColSize;

    // Where a new practice target appears, as the mission's own first one.
    static constexpr Vector3 DeerHeadPosition {1970.27f, 123.628f, 1892.976f};
    static constexpr Vector3 DeerHeadEuler {-64.494f, 162.556f, 0.004f};
    static constexpr int PointsToWin = 1000;
    static constexpr int ShotsAllowed = 15;

    void Start() override;
    void Update() override;

    // The bow looses the arrow: it is reset for a new flight with the draw's extra damage.
    void ReleaseArrow(float addedDamage);
    // The use action on a spent arrow: it goes back to user's quiver as one more arrow.
    void PickUpItem(GameObject* user);
    void HitTarget();
    void InstantiateDeerHeadFunc();
    void LevelCompleteFunc();
    void LevelFailedFunc();
    void TaskCompletedPanelFunc();

private:
    void Fly();
    // Strikes the first thing along the ray that the arrow does not ignore; true once stuck.
    bool StrikeAlong(Vector3 origin, Vector3 direction, float length);
    void WhileStuck();
    bool Ignores(const Collider& struck) const;
    void Stick(Collider& struck);
    void StrikeCharacter(GameObject& struck);
    void TargetHit(GameObject& target);
    void TargetMissed();
    void ShowPoints(const char* text) const;
    void ScheduleEnd();
    void UpdateHitMarker() const;
    Vector3 AttackerPosition() const;

    Ref<Rigidbody> myRigidbody;
    Ref<BoxCollider> myBoxCol;
    bool colSizeKnown = false;
    // Where the arrow was the frame before: at a low frame rate it flies further in a frame than
    // its look-ahead reaches, and the way it came is checked too.
    Vector3 lastPosition;
    bool lastPositionKnown = false;
};
