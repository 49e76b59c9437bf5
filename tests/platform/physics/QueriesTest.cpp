// Ray casts, shape casts and overlap tests: the nearest hit, layer masks, triggers hit or passed
// per the query's flag, and results in an order that does not change between calls.
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace {

// Builds a few colliders at known places and compares what the Physics queries return with
// distances worked out by hand. Apart from the overlap order test, no frame is run between
// building and asking, so a query must see colliders, layers and scales as soon as they are set.
// Bodies, triggers, terrain and meshes are added where a rule depends on them.
class QueriesTest : public PhysicsTest { };

TEST_F(QueriesTest, RaycastFindsNearestAndMaskSkipsLayers)
{
    GameObject* near = Box("Near", {0, 0, 5});
    GameObject* far = Box("Far", {0, 0, 10});
    near->layer = 8;
    Body(far);  // the hit names the body a collider moves with
    far->GetComponent<Rigidbody>()->useGravity = false;

    RaycastHit hit;
    // The direction is 2 long on purpose. The distance must still come out in metres: a 1 m box
    // centred at z = 5 has its near face at 4.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform, near->transform());
    // The near box has no Rigidbody, so the field must be null, not left over from elsewhere.
    EXPECT_EQ(hit.rigidbody, nullptr);

    // The mask has every bit set except bit 8, the near box's layer, so the ray passes through it
    // to the far box's face at 9.5.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::Infinity, ~(1 << 8)));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, far->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 4.0f)) << "short of the near box";
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back()));
    // The far box's face is 4.5 m ahead and the ray only 2 m long, so the box around the origin is
    // the only one it could have hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, Vector3::forward(), hit, 2.0f)) << "starting inside misses it";
}

TEST_F(QueriesTest, ObjectScaleSizesEveryPrimitive)
{
    struct Case {
        const char* name;
        void (*add)(GameObject& object);
        Vector3 scale;
        // The unit sphere shows that the largest scale counts: radius 0.5 times 3 gives a surface
        // at -1.5, although Z itself is not scaled.
        float surfaceZ;  // where a ray along +Z from far away meets the scaled shape
    };
    const Case cases[] = {
        {"box",
            [](GameObject& o) {
                // The offset scales with the object as the size does: the centre moves to z = 2
                // and the half depth becomes 1, so the near face is at 1.
                o.AddComponent<BoxCollider>()->center = {0, 0, 1};
            },
            {1, 1, 2}, 1.0f},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(); }, {1, 3, 1}, -1.5f},
        {"capsule along Z",
            [](GameObject& o) {
                auto* capsule = o.AddComponent<CapsuleCollider>();
                // Lies along Z, so the Z scale stretches its length and puts the tip at -2. The
                // last case stands upright instead, and there the X scale of 4 widens the radius
                // from 0.25 to 1.
                capsule->direction = 2;
                capsule->radius = 0.25f;
            },
            {1, 1, 2}, -2.0f},
        {"capsule across", [](GameObject& o) { o.AddComponent<CapsuleCollider>()->radius = 0.25f; },
            {4, 1, 1}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case an empty world, so an earlier shape cannot stop the ray first.
        SetUp();
        GameObject* object = GameObject::Create(c.name);
        object->transform()->SetLocalScale(c.scale);
        c.add(*object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward(), hit));
        EXPECT_NEAR(hit.point.z, c.surfaceZ, 1e-3f);
    }
}

TEST_F(QueriesTest, TriggersAreHitOrPassedPerQueryFlag)
{
    Box("Zone", {0, 0, 3}, Vector3::one(), true);
    Box("Wall", {0, 0, 10});
    struct Case {
        QueryTriggerInteraction flag;
        bool global;
        const char* expected;
    };
    // UseGlobal follows queriesHitTriggers both ways. The other two rows set the global against
    // the flag, to show that the flag wins.
    const Case cases[] = {
        {QueryTriggerInteraction::UseGlobal, false, "Wall"},
        {QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {QueryTriggerInteraction::Ignore, true, "Wall"},
        {QueryTriggerInteraction::Collide, false, "Zone"},
    };
    for (const Case& c : cases) {
        Physics::queriesHitTriggers = c.global;
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, Physics::AllLayers, c.flag));
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected) << "flag " << static_cast<int>(c.flag);
        auto around = Physics::OverlapSphere({0, 0, 3}, 1.0f, Physics::AllLayers, c.flag);
        // The sphere reaches only to z = 4, far short of the wall, so the count depends on the
        // trigger alone.
        EXPECT_EQ(around.size(), std::string(c.expected) == "Zone" ? 1u : 0u);
    }
}

TEST_F(QueriesTest, RaycastAllListsEachColliderNearestFirst)
{
    // Created out of order, so that neither creation order nor its reverse could pass for nearest
    // first.
    Box("C", {0, 0, 9});
    Box("A", {0, 0, 3});
    Box("B", {0, 0, 6});
    auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string> {"A", "B", "C"}));
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-3f);
}

TEST_F(QueriesTest, OverlapSphereOrderIsCreationOrderWhateverHappensInBetween)
{
    // A fixed seed puts the boxes in the same places on every run.
    Random::InitState(7);
    std::vector<Collider*> made;
    for (int i = 0; i < 40; ++i) {
        GameObject* box
            = Box("Box" + std::to_string(i), {Random::Range(-4.0f, 4.0f), 0, Random::Range(-4.0f, 4.0f)});
        made.push_back(box->GetComponent<Collider>());
    }
    auto first = Physics::OverlapSphere(Vector3::zero(), 20.0f);
    // The sphere covers every box, so the result must match the whole list, element by element.
    ASSERT_EQ(first, made);
    // Moving colliders reshuffles Bullet's own lists; the answer stays the same.
    for (Collider* collider : made) collider->transform()->Translate({0, 0.01f, 0});
    Step(5);
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero(), 20.0f), made);
    auto some = Physics::OverlapSphere({4, 0, 4}, 2.0f);
    // Only part of the boxes can be near this corner, so the order is checked through the instance
    // IDs, which stand for creation order here.
    EXPECT_TRUE(std::is_sorted(some.begin(), some.end(),
        [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }));
}

TEST_F(QueriesTest, ShapeCastsFindGroundBelowButNotWhatTheyStartIn)
{
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 2, 0}, 0.5f, Vector3::down(), hit, 10.0f));
    // The distance is how far the centre travels: from y = 2 until the sphere's lowest point, 0.5
    // below it, touches the top of the ground at 0.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-2f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-2f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    // The two points are the centres of the capsule's end spheres, so its lowest point is 1.5 -
    // 0.4 = 1.1 above the ground.
    ASSERT_TRUE(Physics::CapsuleCast({0, 1.5f, 0}, {0, 2.5f, 0}, 0.4f, Vector3::down(), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 1.1f, 1e-2f);
    EXPECT_FALSE(Physics::SphereCast({0, 2, 0}, 0.5f, Vector3::down(), hit, 1.0f)) << "not far enough";

    Box("Crate", {5, 0.5f, 0});
    // The sphere starts wholly inside the crate and 0.3 m clear of the ground, so neither may be
    // reported, and leaving the crate does not count as a hit.
    EXPECT_FALSE(Physics::SphereCast({5, 0.5f, 0}, 0.2f, Vector3::right(), hit, 3.0f));
}

TEST_F(QueriesTest, ShallowRaysFindAWideGroundFarFromItsCentre)
{
    // An arrow coming down a few degrees steep, tens of metres out over a level's ground.
    Box("Ground", {0, -1, 0}, {400, 2, 400});
    RaycastHit hit;
    for (float z : {0.0f, 35.0f, 120.0f, -180.0f}) {
        SCOPED_TRACE(z);
        ASSERT_TRUE(Physics::Raycast({3, 0.05f, z}, Vector3(0, -0.09f, 1).normalized(), hit, 1.6f));
        // Bullet's box ray test is a little loose this far out; a couple of centimetres is fine.
        EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
        // The ray drops 0.09 m for each metre forward, so it lands 0.05 / 0.09 = 0.56 m ahead. On
        // so shallow a ray 2 cm of height is about 22 cm along z, hence the wider tolerance.
        EXPECT_NEAR(hit.point.z, z + 0.05f / 0.09f, 0.25f);
    }
}

TEST_F(QueriesTest, RaysLandOnTerrainAndMeshSurfaces)
{
    // A slope rising 10 m over 100 m along +X, placed with its corner at (-50, 0, -50).
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({-50, 0, -50});
    auto* terrain = ground->AddComponent<TerrainCollider>();
    // Samples are fractions of the terrain's height, stored row by row with x running fastest.
    // Eleven of them span 100 m, one every 10 m.
    std::vector<float> heights;
    for (int z = 0; z < 11; ++z)
        for (int x = 0; x < 11; ++x) heights.push_back(static_cast<float>(x) / 10.0f);
    terrain->size = {100, 10, 100};
    terrain->SetHeights(11, heights);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 50, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-2f);
    ASSERT_TRUE(Physics::Raycast({25, 50, 10}, Vector3::down(), hit));
    // x = 25 is 75 m from the corner, between the samples 0.7 and 0.8, so the surface must be
    // interpolated: 0.75 times 10 m.
    EXPECT_NEAR(hit.point.y, 7.5f, 1e-2f);
    EXPECT_EQ(hit.collider, terrain);

    // A ramp of two triangles hovering at 20 m, scaled up twice by its object.
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform()->SetPosition({0, 20, 0});
    ramp->transform()->SetLocalScale({2, 2, 2});
    ramp->AddComponent<MeshCollider>()->SetMesh(
        {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3});
    // The mesh reaches 1 m from its centre, or 2 m once scaled. A hit at 1.5 therefore needs the
    // scale, and 2.5 below misses even so.
    ASSERT_TRUE(Physics::Raycast({1.5f, 50, 1.5f}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider->gameObject(), ramp);
    EXPECT_NEAR(hit.point.y, 20.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({2.5f, 50, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, terrain) << "past the scaled ramp's edge";
}

TEST_F(QueriesTest, BadMeshAndTerrainDataIsReportedNamingTheObject)
{
    // Must exist before the bad data is handed over, to catch the messages logged then.
    LogCapture log;
    GameObject* rock = GameObject::Create("Rock");
    rock->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
    GameObject* field = GameObject::Create("Field");
    field->AddComponent<TerrainCollider>()->SetHeights(4, {0, 0, 0});
    // The ray goes through the triangle the three vertices would span and over the field's corner,
    // so a collider built from either set of bad data could be hit here.
    EXPECT_FALSE(Physics::Raycast({0.2f, 5, 0.2f}, Vector3::down()));
    EXPECT_TRUE(log.Contains(
        "MeshCollider on 'Rock': triangle index 2 is 7, outside the 3 vertices; it collides with nothing"));
    EXPECT_TRUE(log.Contains(
        "TerrainCollider on 'Field': 3 heights where resolution 4 needs 16; it collides with nothing"));
}

}  // namespace
