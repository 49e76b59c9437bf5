#include "platform/kit/CharacterMotor.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr int SlideIterations = 4;
// How many things one sweep looks past (dropped arrows, a fallen body's limbs) before it takes
// the next one as solid.
constexpr int PassLimit = 4;
// A character met more from above or below than from the side is not in the way: nobody stands
// on a soldier's head or is held down by his arm.
constexpr float SideOn = 0.3f;

// Keeps the things a sweep looks past out of its next casts: their objects wait on a layer the
// casts never see and get their own layers back when the sweep ends. Casting again from the same
// place is exact, where a cast started inside the thing passed finds it again, or misses the
// ground it lies on. The physics world reads layers only when it syncs (at a frame's first query
// or a step), never between the casts of one sweep, so it never sees the borrowed layer.
class SetAside {
public:
    explicit SetAside(int seenLayers)
    {
        for (int layer = 0; layer < 32 && hidden < 0; ++layer)
            if (((seenLayers >> layer) & 1) == 0) hidden = layer;
    }
    ~SetAside()
    {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) it->first->layer = it->second;
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    // False when every layer is seen, so nothing can be put aside.
    bool Add(GameObject& object)
    {
        if (hidden < 0) return false;
        moved.emplace_back(&object, object.layer);
        object.layer = hidden;
        return true;
    }

private:
    int hidden = -1;
    std::vector<std::pair<GameObject*, int>> moved;
};

// Loose bodies (dropped arrows, a fallen body) are pushed aside by the kinematic capsule in the
// physics step; pairs told to ignore the capsule are passed too.
bool LooseOrIgnored(const RaycastHit& hit, Collider* own)
{
    if (hit.rigidbody && !hit.rigidbody->isKinematic) return true;
    return own && Physics::GetIgnoreCollision(hit.collider, own);
}

Vector3 Level(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }
}  // namespace

float CharacterMotor::radius() const
{
    Vector3 scale = body.lossyScale();
    return capsule.radius * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.z));
}

float CharacterMotor::height() const { return capsule.height * Mathf::Abs(body.lossyScale().y); }

CharacterMotor::Ends CharacterMotor::CapsuleEnds(Vector3 offset) const
{
    Vector3 center = body.TransformPoint(capsule.center) + offset;
    float half = Mathf::Max(height() * 0.5f - radius(), 0.0f);
    return {center - Vector3(0.0f, half, 0.0f), center + Vector3(0.0f, half, 0.0f)};
}

Vector3 CharacterMotor::feet() const
{
    return body.TransformPoint(capsule.center) - Vector3(0.0f, height() * 0.5f, 0.0f);
}

bool CharacterMotor::Walkable(Vector3 normal) const
{
    return normal.y >= std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

bool CharacterMotor::CastCapsule(
    Vector3 offset, Vector3 direction, float distance, int mask, RaycastHit& hit) const
{
    Ends ends = CapsuleEnds(offset);
    return Physics::CapsuleCast(
        ends.low, ends.high, radius(), direction, hit, distance, mask, QueryTriggerInteraction::Ignore);
}

// A surface the capsule already touches and moves along (a wall beside a step up) does not stop
// it.
bool CharacterMotor::Grazing(const RaycastHit& hit, Vector3 direction) const
{
    return hit.distance < skinWidth * 2.0f && Vector3::Dot(direction, hit.normal) > -0.05f;
}

bool CharacterMotor::PartOfCharacter(const Collider& collider) const
{
    for (const Transform* t = collider.transform(); t; t = t->parent())
        if ((characterMask >> t->gameObject()->layer) & 1) return true;
    return false;
}

bool CharacterMotor::PassableInWorld(const RaycastHit& hit) const
{
    return LooseOrIgnored(hit, &capsule) || PartOfCharacter(*hit.collider);
}

bool CharacterMotor::SweepWorld(Vector3 offset, Vector3 direction, float distance, RaycastHit& hit) const
{
    const int mask = layerMask & ~characterMask;
    SetAside aside(layerMask);
    float travelled = 0.0f;
    for (int pass = 0; pass <= PassLimit; ++pass) {
        if (!CastCapsule(offset + direction * travelled, direction, distance - travelled, mask, hit))
            return false;
        if (Grazing(hit, direction)) {
            // Starting again just past the surface makes the next cast miss it.
            travelled += hit.distance + 0.01f;
            if (travelled >= distance) return false;
            continue;
        }
        hit.distance += travelled;
        if (!PassableInWorld(hit) || pass == PassLimit || !aside.Add(*hit.collider->gameObject()))
            return true;
    }
    return false;
}

bool CharacterMotor::SweepCharacters(Vector3 offset, Vector3 direction, float distance, RaycastHit& hit) const
{
    SetAside aside(layerMask);
    for (int pass = 0; pass <= PassLimit; ++pass) {
        if (!CastCapsule(offset, direction, distance, layerMask & characterMask, hit)) return false;
        const Vector3 side = Level(hit.normal);
        const bool inTheWay = side.magnitude() >= SideOn && !LooseOrIgnored(hit, &capsule);
        hit.normal = side.normalized();
        if (inTheWay && !Grazing(hit, direction)) return true;
        // A fallen body, or one met from above: looked past. Nothing here is ground, so running
        // out of looks costs no floor.
        if (!aside.Add(*hit.collider->gameObject())) return false;
    }
    return false;
}

bool CharacterMotor::SweepWalls(Vector3 offset, Vector3 direction, float distance, RaycastHit& hit) const
{
    RaycastHit character;
    const bool world = SweepWorld(offset, direction, distance, hit);
    if (!SweepCharacters(offset, direction, world ? hit.distance : distance, character)) return world;
    if (!world || character.distance < hit.distance) hit = character;
    return true;
}

Vector3 CharacterMotor::Move(Vector3 delta, bool onGround)
{
    const Vector3 start = body.position();
    bool steep = false;
    Vector3 lastNormal = Slide(delta, steep);
    // Stopped by something steep while on the ground: try climbing onto it instead, and keep
    // whichever got further along the way.
    Vector3 flat(delta.x, 0.0f, delta.z);
    if (!onGround || !steep || flat.sqrMagnitude() < 1e-10f) return lastNormal;
    const Vector3 slid = body.position();
    body.SetPosition(start);
    Vector3 way = flat.normalized();
    if (TryStep(flat) && Vector3::Dot(body.position() - start, way) > Vector3::Dot(slid - start, way) + 1e-4f)
        return Vector3::zero();
    body.SetPosition(slid);
    return lastNormal;
}

Vector3 CharacterMotor::Slide(Vector3 delta, bool& metSteep)
{
    Vector3 planes[2];
    int planeCount = 0;
    Vector3 lastNormal;
    for (int i = 0; i < SlideIterations; ++i) {
        float distance = delta.magnitude();
        if (distance < 1e-6f) break;
        Vector3 direction = delta / distance;
        RaycastHit hit;
        if (!SweepWalls(Vector3::zero(), direction, distance + skinWidth * 4.0f, hit)) {
            body.SetPosition(body.position() + delta);
            break;
        }
        // Stop where the gap to the surface (not along the way) is the skin, so a grazing move
        // does not creep into what it runs along.
        float facing = Mathf::Max(-Vector3::Dot(direction, hit.normal), 0.25f);
        float travel = Mathf::Clamp(hit.distance - skinWidth / facing, 0.0f, distance);
        body.SetPosition(body.position() + direction * travel);
        if (travel < distance && Vector3::Dot(direction, hit.normal) > -1e-3f) {
            // Touching something the move runs along, not into: it does not stop the move.
            body.SetPosition(body.position() + direction * (distance - travel));
            break;
        }
        Vector3 rest = delta - direction * travel;
        lastNormal = hit.normal;
        if (!Walkable(hit.normal) && hit.normal.y > -0.1f) metSteep = true;
        if (planeCount < 2) planes[planeCount++] = hit.normal;
        // Along the surface met; between two surfaces, along the crease where they meet.
        if (planeCount == 1) {
            rest -= hit.normal * Vector3::Dot(rest, hit.normal);
        } else {
            Vector3 crease = Vector3::Cross(planes[0], planes[1]).normalized();
            rest = crease * Vector3::Dot(rest, crease);
            planeCount = 1;
            planes[0] = hit.normal;
        }
        // Nudged out to the skin, so the next sweep does not start touching.
        body.SetPosition(body.position() + hit.normal * (skinWidth * 0.25f));
        delta = rest;
    }
    return lastNormal;
}

bool CharacterMotor::TryStep(Vector3 flat)
{
    // Up by the step height, along, then down onto what is there; undone when it does not land.
    const Vector3 start = body.position();
    RaycastHit hit;
    float up = stepOffset;
    if (SweepWorld(Vector3::zero(), Vector3::up(), stepOffset + skinWidth, hit))
        up = Mathf::Max(hit.distance - skinWidth, 0.0f);
    if (up < 0.05f) return false;
    Vector3 raised = Vector3(0.0f, up, 0.0f);
    float along = flat.magnitude();
    Vector3 direction = flat / along;
    if (SweepWalls(raised, direction, along + skinWidth, hit))
        along = Mathf::Max(hit.distance - skinWidth, 0.0f);
    if (along < 1e-4f) return false;
    Vector3 over = raised + direction * along;
    // It must come down onto something higher than where it started: the step's top, or its
    // edge, over which the next move carries it.
    if (!SweepWorld(over, Vector3::down(), up + skinWidth * 2.0f, hit) || hit.normal.y < 0.1f) return false;
    float down = Mathf::Max(hit.distance - skinWidth, 0.0f);
    if (up - down < 0.01f) return false;
    body.SetPosition(start + over - Vector3(0.0f, down, 0.0f));
    return true;
}

GroundHit CharacterMotor::ProbeGround(float reach) const
{
    // The sweep starts a little above the feet, so ground the capsule rests on (or has just
    // touched) is still found.
    const float lift = radius() * 0.5f;
    GroundHit ground;
    RaycastHit hit;
    if (!SweepWorld(Vector3(0.0f, lift, 0.0f), Vector3::down(), lift + reach, hit)) return ground;
    ground.found = true;
    ground.distance = hit.distance - lift;
    ground.point = hit.point;
    ground.normal = hit.normal;
    ground.collider = hit.collider;
    // Standing on an edge gives the edge's slanted normal; the surface right below says better
    // whether it can be stood on.
    RaycastHit below;
    if (!Walkable(ground.normal)
        && Physics::Raycast(hit.point + Vector3(0.0f, 0.05f, 0.0f), Vector3::down(), below, 0.1f,
            layerMask & ~characterMask, QueryTriggerInteraction::Ignore)
        && below.collider == hit.collider)
        ground.normal = below.normal;
    return ground;
}

bool CharacterMotor::Unsink()
{
    Vector3 middle = body.TransformPoint(capsule.center);
    float half = height() * 0.5f;
    // The ground is the first solid thing below: a dropped arrow or a body part lying in it is not.
    for (const RaycastHit& hit : Physics::RaycastAll(
             middle, Vector3::down(), half, layerMask & ~characterMask, QueryTriggerInteraction::Ignore)) {
        if (PassableInWorld(hit)) continue;
        float above = (middle.y - half) - hit.point.y;
        if (above > -skinWidth * 0.5f) return false;
        body.SetPosition(body.position() + Vector3(0.0f, skinWidth - above, 0.0f));
        return true;
    }
    return false;
}

bool CharacterMotor::HasHeadroom(float wanted) const
{
    float grow = wanted - height();
    if (grow <= 0.0f) return true;
    RaycastHit hit;
    return !SweepWorld(Vector3::zero(), Vector3::up(), grow + skinWidth, hit);
}
