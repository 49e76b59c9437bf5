// How the player's capsule moves through the world without passing into it: a move is swept
// ahead and slides along what it meets, climbs steps up to a height, and the ground below is
// found with a downward sweep. Moves are short sweeps, so nothing is tunnelled through at any
// frame rate; a ray from the capsule's middle puts it back on the ground should it ever sink in.
// Characters are apart from the world: a living one stands in the way like a wall, but nobody
// stands, steps or is lifted onto a character's limbs, and a fallen one is not there at all.
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

class CapsuleCollider;
class Collider;
class Transform;

// What the sweep below the feet found.
struct GroundHit {
    bool found = false;
    float distance = 0.0f;  // from the feet down to it; negative when the feet are in it
    Vector3 point;
    Vector3 normal;
    Ref<Collider> collider;
};

class CharacterMotor {
public:
    int layerMask = ~(1 << 2);  // everything but the layer that ignores rays
    float skinWidth = 0.02f;    // the gap kept between the capsule and what it touches
    float stepOffset = 0.4f;    // the tallest step climbed without a jump
    float slopeLimit = 45.0f;   // steeper ground is slid down, not stood on
    // The layers of the characters' bodies (their hit boxes, on layer 13), and of whatever rides
    // on them, such as an arrow stuck in a soldier.
    int characterMask = 1 << 13;

    CharacterMotor(Transform& body, CapsuleCollider& capsule) : body(body), capsule(capsule) { }

    // Moves by delta, sliding along what is in the way. Returns the last surface normal met (zero
    // when nothing was). With onGround, low obstacles are stepped onto.
    Vector3 Move(Vector3 delta, bool onGround);
    // The ground within reach below the feet.
    GroundHit ProbeGround(float reach) const;
    // Lifts the capsule out of ground it has sunk into; true when it did.
    bool Unsink();
    // Whether the capsule could grow to this height where it stands (standing up from a crouch).
    bool HasHeadroom(float height) const;

    bool Walkable(Vector3 normal) const;
    Vector3 feet() const;
    float radius() const;
    float height() const;

private:
    struct Ends {
        Vector3 low, high;
    };
    Ends CapsuleEnds(Vector3 offset) const;
    // The world without the characters: ground, walls, ceilings, steps.
    bool SweepWorld(Vector3 offset, Vector3 direction, float distance, RaycastHit& hit) const;
    // Living characters, met side on; their normals are made level, so a character only ever
    // stops the capsule sideways, never holds it up or down.
    bool SweepCharacters(Vector3 offset, Vector3 direction, float distance, RaycastHit& hit) const;
    // Whatever stops a move along the ground or through the air: the nearer of the two above.
    bool SweepWalls(Vector3 offset, Vector3 direction, float distance, RaycastHit& hit) const;
    bool CastCapsule(Vector3 offset, Vector3 direction, float distance, int mask, RaycastHit& hit) const;
    bool Grazing(const RaycastHit& hit, Vector3 direction) const;
    bool PartOfCharacter(const Collider& collider) const;
    // Looked past by the world's sweeps: loose bodies, things told to ignore the capsule, and
    // whatever rides on a character.
    bool PassableInWorld(const RaycastHit& hit) const;
    Vector3 Slide(Vector3 delta, bool& metSteep);
    bool TryStep(Vector3 delta);

    Transform& body;
    CapsuleCollider& capsule;
};
