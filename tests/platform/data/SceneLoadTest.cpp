// Scenes and prefabs built from data: objects, placement, every kind of field, references,
// prefab instances with overrides, templates, and the rule that nothing wakes half-built.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "TestMarker.h"
#include "TestProbe.h"
#include "platform/core/Mathf.h"
#include "platform/data/DataError.h"

namespace {

GameObject* Found(const char* path)
{
    // A miss is reported, but null still comes back: ASSERT macros cannot be used in a function
    // that returns a value. Callers that go on to use several results assert them first.
    GameObject* found = GameObject::Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
}

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

class SceneLoadTest : public DataFixture { };

TEST_F(SceneLoadTest, BuildsObjectsPlacementFieldsAndReferences)
{
    // Hero sets each kind of field in its usual form, while Castle repeats three of them in
    // another form: a whole number written as 3.0, an enum by number and a colour without alpha.
    // Gate comes last so that Hero's references point forward in the file.
    Write("scenes/S.json", R"json({
      "objects": [
        { "name": "Hero", "tag": "Player", "layer": 13,
          "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
          "components": [ { "type": "TestProbe", "fields": {
              "flag": true, "count": 7, "speed": 2.5, "label": "bow", "size": [1, 2], "offset": [1, 2, 3],
              "weights": [1, 2, 3, 4], "turn": [0, 90, 0], "tint": "#FF000080", "mood": "Angry",
              "levels": [0, 30, 45],
              "target": "#gate", "marker": "/Castle/Gate", "targets": ["/Castle", null, "#gate"] } } ],
          "children": [ { "name": "Bow", "position": [0, 1, 0], "active": false } ] },
        { "name": "Castle",
          "components": [ { "type": "TestProbe", "fields": { "count": 3.0, "mood": 1, "tint": [0, 1, 0] } } ],
          "children": [ { "name": "Gate", "id": "gate",
                          "components": [ { "type": "TestMarker", "enabled": false, "fields": { "value": 3 } } ] } ] }
      ]
    })json");
    // Only top-level objects are returned, so Bow and Gate, being children, do not count.
    std::vector<GameObject*> roots = SceneLoader::LoadSceneFile("scenes/S.json");
    ASSERT_EQ(roots.size(), 2u);

    GameObject* hero = Found("/Hero");
    GameObject* gate = Found("/Castle/Gate");
    // Both pointers are used from here on, so the test stops if either is missing.
    ASSERT_TRUE(hero && gate);
    EXPECT_EQ(hero->tag, "Player");
    EXPECT_EQ(hero->layer, 13);
    Transform* bow = hero->transform()->Find("Bow");
    ASSERT_NE(bow, nullptr);
    EXPECT_FALSE(bow->gameObject()->activeSelf());
    // Local placement under a turned, scaled parent: one metre up becomes two.
    ExpectNear(bow->position(), {1, 4, 3});
    ExpectNear(hero->transform()->localScale(), {2, 2, 2});

    auto* probe = hero->GetComponent<TestProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 7);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "bow");
    EXPECT_EQ(probe->size, Vector2(1, 2));
    EXPECT_EQ(probe->offset, Vector3(1, 2, 3));
    EXPECT_EQ(probe->weights, Vector4(1, 2, 3, 4));
    // Compared by angle, because a quaternion and its negative are the same rotation with
    // different components.
    EXPECT_NEAR(Quaternion::Angle(probe->turn, Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
    // The fourth hex pair is alpha: 80 is 128 of 255.
    EXPECT_EQ(probe->tint, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(probe->mood, ProbeMood::Angry);
    EXPECT_EQ(probe->levels, (std::vector<int> {0, 30, 45}));

    // "#gate" is written after its user: references wait until every object exists.
    EXPECT_EQ(probe->target.get(), gate);
    // The path names an object, but the field holds a component, so the loader takes the
    // TestMarker found on that object.
    EXPECT_EQ(probe->marker.get(), gate->GetComponent<TestMarker>());
    // A null entry keeps its place in the list. Dropping it would leave two elements and move
    // "#gate" to index 1.
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0].get(), Found("/Castle"));
    EXPECT_EQ(probe->targets[1].get(), nullptr);
    EXPECT_EQ(probe->targets[2].get(), gate);
    // The enabled flag sits beside the component's type in the data, not among its fields.
    EXPECT_FALSE(gate->GetComponent<TestMarker>()->enabled());
    EXPECT_EQ(gate->GetComponent<TestMarker>()->value, 3);

    auto* other = Found("/Castle")->GetComponent<TestProbe>();
    // 3.0 passes as an int because it has no fraction.
    EXPECT_EQ(other->count, 3);
    // Enum numbers count from 0, so 1 is Alert.
    EXPECT_EQ(other->mood, ProbeMood::Alert);
    // A colour of three numbers gets alpha 1.
    EXPECT_EQ(other->tint, Color(0, 1, 0, 1));
}

TEST_F(SceneLoadTest, PrefabInstancesTakeOverridesAndKeepTheirIdsApart)
{
    // The prefab's own references use ids from the same file, so each instance has to resolve
    // "#head" and "#self" to its own objects.
    Write("prefabs/Guard.json", R"json({
      "name": "Guard", "id": "self",
      "components": [ { "type": "TestProbe",
                        "fields": { "count": 1, "target": "#head", "targets": ["#head", "#self"] } } ],
      "children": [ { "name": "Body", "children": [ { "name": "Head", "id": "head",
          "components": [ { "type": "TestMarker", "fields": { "value": 1 } } ] } ] } ]
    })json");
    // A sentry watches its post unless an instance says otherwise; this scene has no post.
    Write("prefabs/Sentry.json", R"json({ "name": "Sentry",
      "components": [ { "type": "TestProbe", "fields": { "target": "/Post" } } ] })json");
    // Guard 1 uses each way to vary an instance: name, tag, position, overrides on the root (key
    // "") and on a child path, an added component and an added child. The unnamed Guard changes
    // nothing and acts as the control. Watcher comes last, so Guard 1's "/Watcher" also points
    // forward.
    Write("scenes/S.json", R"json({
      "objects": [
        { "prefab": "prefabs/Sentry.json", "overrides": { "": { "TestProbe": { "target": null } } } },
        { "prefab": "prefabs/Guard.json", "id": "g1", "name": "Guard 1", "position": [5, 0, 0], "tag": "Opponent",
          "overrides": { "": { "TestProbe": { "count": 9, "targets": ["/Watcher"] } },
                         "Body/Head": { "TestMarker": { "value": 2 } } },
          "components": [ { "type": "TestMarker", "fields": { "value": 7 } } ],
          "children": [ { "name": "Torch" } ] },
        { "prefab": "prefabs/Guard.json" },
        { "name": "Watcher", "components": [ { "type": "TestProbe", "fields": { "target": "#g1/head", "marker": "#g1" } } ] }
      ]
    })json");
    SceneLoader::LoadSceneFile("scenes/S.json");

    GameObject* first = Found("/Guard 1");
    GameObject* firstHead = Found("/Guard 1/Body/Head");
    ASSERT_TRUE(first && firstHead);
    EXPECT_EQ(first->tag, "Opponent");
    ExpectNear(first->transform()->position(), {5, 0, 0});
    EXPECT_NE(Found("/Guard 1/Torch"), nullptr);
    auto* firstProbe = first->GetComponent<TestProbe>();
    EXPECT_EQ(firstProbe->count, 9);
    // The override key "Body/Head" is a path below the prefab's root, without the root's name.
    EXPECT_EQ(firstHead->GetComponent<TestMarker>()->value, 2);
    // The override names only count and targets, so target keeps the prefab's "#head" and resolves
    // inside this instance.
    EXPECT_EQ(firstProbe->target.get(), firstHead);
    // An overridden reference replaces the prefab's, which is never looked up.
    EXPECT_EQ(Found("/Sentry")->GetComponent<TestProbe>()->target.get(), nullptr);
    // The overridden list replaces the prefab's, references and all.
    ASSERT_EQ(firstProbe->targets.size(), 1u);
    // A path in an override is looked up from the scene's root, not inside the prefab.
    EXPECT_EQ(firstProbe->targets[0].get(), Found("/Watcher"));

    // The second instance keeps the prefab's values and finds its own "#head".
    GameObject* second = Found("/Guard");
    GameObject* secondHead = Found("/Guard/Body/Head");
    ASSERT_TRUE(second && secondHead);
    auto* secondProbe = second->GetComponent<TestProbe>();
    EXPECT_EQ(secondProbe->count, 1);
    // If ids were shared across the scene, this could come back as the first guard's head.
    EXPECT_EQ(secondProbe->target.get(), secondHead);
    ASSERT_EQ(secondProbe->targets.size(), 2u);
    // "#self" is the root of this instance, though the scene gives the instance no id of its own.
    EXPECT_EQ(secondProbe->targets[1].get(), second);
    EXPECT_EQ(secondHead->GetComponent<TestMarker>()->value, 1);

    // The scene reaches into an instance through its id; a component reference takes the
    // first component of that type, here the one the instance added.
    auto* watcher = Found("/Watcher")->GetComponent<TestProbe>();
    // "#g1/head" goes in two steps: the id the scene gave the instance, then the id inside its
    // prefab.
    EXPECT_EQ(watcher->target.get(), firstHead);
    ASSERT_NE(watcher->marker.get(), nullptr);
    // 7 is the marker on the instance's root. The one on its Head, overridden to 2, is not
    // considered.
    EXPECT_EQ(watcher->marker->value, 7);
}

TEST_F(SceneLoadTest, TemplateReferenceIsAStoredOriginalThatGameCodeCopies)
{
    Write("prefabs/Arrow.json", R"json({ "name": "Arrow",
      "components": [ { "type": "TestMarker", "fields": { "value": 5 } } ], "children": [ { "name": "Tip" } ] })json");
    Write("scenes/S.json",
        R"json({ "objects": [ { "name": "Bow", "components": [ { "type": "TestProbe", "fields": {
      "target": { "prefab": "prefabs/Arrow.json" }, "targets": [ { "prefab": "prefabs/Arrow.json" } ] } } ] } ] })json");
    SceneLoader::LoadSceneFile("scenes/S.json");
    // The checks come after a Step, so a template that joined the scene late would show up as
    // well.
    Step();

    auto* bow = Found("/Bow")->GetComponent<TestProbe>();
    GameObject* arrow = bow->target.get();
    // The reference is the way to reach the template: the name lookups below must not find it.
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(bow->targets.at(0).get(), arrow);  // one template per prefab file
    EXPECT_TRUE(arrow->isTemplate());
    EXPECT_FALSE(arrow->activeInHierarchy());
    // Neither the template nor its child turns up by name, so game code cannot mistake the
    // original for an object in the scene.
    EXPECT_EQ(GameObject::Find("Arrow"), nullptr);
    EXPECT_EQ(GameObject::Find("Tip"), nullptr);

    // The copy is a normal object: active although its template is not, with the component values
    // and children carried over.
    GameObject* copy = Object::Instantiate(arrow);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Arrow(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->GetComponent<TestMarker>()->value, 5);
    // Compares two routes to the tip, by path and through the copy's own transform, which shows
    // that the tip found belongs to the copy.
    EXPECT_EQ(GameObject::Find("Arrow(Clone)/Tip"), copy->transform()->Find("Tip")->gameObject());
}

TEST_F(SceneLoadTest, NothingWakesBeforeEveryFieldAndReferenceIsSet)
{
    Write("prefabs/Guard.json", R"json({ "name": "Guard",
      "components": [ { "type": "TestProbe", "fields": { "count": 1, "target": "#self" } } ], "id": "self" })json");
    // Each probe would show a different early wake. Early points at the last object, so waking
    // while objects are still being built would see no target. Guard's count is 1 in the prefab
    // and 6 after the override, so waking between the two would note a 1.
    Write("scenes/S.json", R"json({ "objects": [
      { "name": "Early", "components": [ { "type": "TestProbe", "fields": { "count": 4, "target": "#late" } } ] },
      { "prefab": "prefabs/Guard.json", "overrides": { "": { "TestProbe": { "count": 6 } } } },
      { "name": "Late", "id": "late" } ] })json");
    SceneLoader::LoadSceneFile("scenes/S.json");

    for (const char* path : {"/Early", "/Guard"}) {
        auto* probe = Found(path)->GetComponent<TestProbe>();
        EXPECT_TRUE(probe->awakeSawTarget) << path;
        // One side has to be a std::string, since == on two char pointers compares addresses, not
        // text.
        EXPECT_EQ(probe->awakeCount, path == std::string("/Early") ? 4 : 6) << path;
    }
}

TEST_F(SceneLoadTest, FailedLoadLeavesNothingBuiltAndWakesNothing)
{
    Write("prefabs/Guard.json", R"json({ "name": "Guard", "components": [ { "type": "TestProbe" } ] })json");
    // The bad reference is in the last object, and references wait until every object exists. By
    // then A and its nested Guard have been built, so the loader has to take them back, along with
    // the template that A's target asks for.
    Write("scenes/S.json", R"json({ "objects": [
      { "name": "A", "components": [ { "type": "TestProbe", "fields": { "target": { "prefab": "prefabs/Guard.json" } } } ],
        "children": [ { "prefab": "prefabs/Guard.json" } ] },
      { "name": "B", "components": [ { "type": "TestProbe", "fields": { "target": "#nobody" } } ] } ] })json");
    int awakeBefore = TestProbe::awakeCalls;
    EXPECT_THROW(SceneLoader::LoadSceneFile("scenes/S.json"), DataError);
    // A wake still queued by the failed load would run here and show in the count below.
    Step();
    EXPECT_EQ(LiveObjects(), 0u);
    EXPECT_EQ(TestProbe::awakeCalls, awakeBefore);
}

TEST_F(SceneLoadTest, SceneNumbersComeFromTheBuildList)
{
    // A scene's number is its position in this list, from 0: Menu is 0 and Play is 1.
    Write("scenes/build.json", R"json({ "scenes": ["scenes/Menu.json", "scenes/Play.json"] })json");
    Write("scenes/Menu.json", R"json({ "objects": [ { "name": "MenuCanvas" } ] })json");
    Write("scenes/Play.json",
        R"json({ "include": ["levels/One.json"], "objects": [ { "name": "Mission" } ] })json");
    Write("levels/One.json", R"json({ "objects": [ { "name": "Forest" } ] })json");

    // Takes effect at once, so the objects can be checked without a Step.
    SceneLoader::LoadSceneNow(1);
    EXPECT_NE(GameObject::Find("/Mission"), nullptr);
    // Objects from an included file become roots of the scene, beside its own.
    EXPECT_NE(GameObject::Find("/Forest"), nullptr);

    // This route goes through SceneManager, and the result is checked only after a Step.
    SceneManager::LoadScene(0);
    Step();
    EXPECT_NE(GameObject::Find("/MenuCanvas"), nullptr);
    // The new scene replaces the old one and is not added to it.
    EXPECT_EQ(GameObject::Find("/Mission"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 0);
}
