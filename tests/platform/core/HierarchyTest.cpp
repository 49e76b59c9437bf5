// Object hierarchy services: messages, weak references, copies, destruction and scene loads.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace {

// Logs each message with its argument in order of arrival. It holds one reference to an object and
// one to a component, so that copying can be checked for both kinds.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    Ref<GameObject> partner;
    Ref<Listener> other;
    void Die() { heard.push_back("Die"); }
    void ApplyDamage(float amount)
    {
        heard.push_back("ApplyDamage " + std::to_string(static_cast<int>(amount)));
    }
    void Named(std::string text) { heard.push_back("Named " + text); }
};

// Messages are sent by text, and these strings are the names the tests pass to SendMessage. A
// method left out here could not be found by that name.
const TypeRegistration<Listener> registration("HierarchyTestListener", [](TypeBuilder<Listener>& t) {
    t.Field("partner", &Listener::partner);
    t.Field("other", &Listener::other);
    t.Method("Die", &Listener::Die);
    t.Method("ApplyDamage", &Listener::ApplyDamage);
    t.Method("Named", &Listener::Named);
});

class HierarchyTest : public EngineFixture { };

TEST_F(HierarchyTest, MessagesReachTheObjectAndTravelUpwards)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    auto* atRoot = root->AddComponent<Listener>();
    auto* atLeaf = leaf->AddComponent<Listener>();

    // A plain message stays on the object it is sent to: the root's log below has no
    // "ApplyDamage".
    leaf->SendMessage("ApplyDamage", 30.0f);
    // An upward message starts at the object itself and goes on past Middle, which has no
    // listener, to the root. One listener hearing it doesn't stop it, so both logs hold "Named
    // up".
    leaf->SendMessageUpwards("Named", std::string("up"));
    // Sent from the middle, the message goes up to the root but not down to the leaf.
    middle->SendMessageUpwards("Die");
    // A name that no component answers to is ignored and leaves both logs as they were.
    root->SendMessage("NoSuchMethod");

    EXPECT_EQ(atLeaf->heard, (std::vector<std::string> {"ApplyDamage 30", "Named up"}));
    EXPECT_EQ(atRoot->heard, (std::vector<std::string> {"Named up", "Die"}));
}

TEST_F(HierarchyTest, ReferencesReadNullOnceTheTargetIsDestroyed)
{
    GameObject* target = GameObject::Create("Target");
    auto* component = target->AddComponent<Listener>();
    Ref<GameObject> toObject = target;
    Ref<Listener> toComponent = component;
    GameObject* child = GameObject::Create("Child", target);
    Ref<GameObject> toChild = child;

    // Destroy only marks the tree. The references taken above stay valid until the frame ends and
    // then read as null, for the object, its component and its child alike.
    Object::Destroy(target);
    EXPECT_TRUE(toObject) << "still there until the frame ends";
    Step(1);
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_FALSE(toChild) << "children go with their parent";
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(HierarchyTest, DelayedDestroyWaitsForGameTime)
{
    Ref<GameObject> body = GameObject::Create("Body");
    Object::Destroy(body.get(), 1.0f);
    // The delay is 1 s: at 0.9 s the body must still exist, and at 0.9 + 0.2 = 1.1 s it must be
    // gone.
    RunFor(0.9f);
    EXPECT_TRUE(body);
    RunFor(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(HierarchyTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy)
{
    GameObject* original = GameObject::Create("Arrow");
    original->tag = "Usable";
    GameObject* tip = GameObject::Create("Tip", original);
    tip->transform()->SetLocalPosition({0, 0, 0.5f});
    GameObject* outside = GameObject::Create("Outside");
    auto* listener = original->AddComponent<Listener>();
    // One reference points inside the tree being copied and the next one outside it. The copy has
    // to treat them differently, which the last two checks confirm.
    listener->partner = tip;
    listener->other = outside->AddComponent<Listener>();

    GameObject* copy = Object::Instantiate(original, {10, 0, 0}, Quaternion::Euler(0, 90, 0));
    ASSERT_NE(copy, nullptr);
    // Only the root of the copy gets the suffix. Children keep their names, which is why the
    // lookup of "Tip" below works.
    EXPECT_EQ(copy->name, "Arrow(Clone)");
    EXPECT_EQ(copy->tag, "Usable");
    Transform* copiedTip = copy->transform()->Find("Tip");
    ASSERT_NE(copiedTip, nullptr);
    EXPECT_EQ(copiedTip->gameObject()->name, "Tip");
    // The tip sits 0.5 along the parent's +Z, and a yaw of 90 degrees turns +Z into +X. Its world
    // position is therefore (10 + 0.5, 0, 0), which shows that local offsets are kept under the
    // new pose.
    Vector3 tipWorld = copiedTip->position();
    EXPECT_NEAR(tipWorld.x, 10.5f, 1e-4f);
    EXPECT_NEAR(tipWorld.z, 0.0f, 1e-4f);
    auto* copiedListener = copy->GetComponent<Listener>();
    EXPECT_EQ(copiedListener->partner.get(), copiedTip->gameObject())
        << "a reference inside the tree follows the copy";
    EXPECT_EQ(copiedListener->other.get(), outside->GetComponent<Listener>()) << "one outside it is kept";
}

TEST_F(HierarchyTest, SceneLoadHappensAtFrameEndAndKeepsOnlyDontDestroyOnLoad)
{
    // No scene has the index -1, so this value shows that the loader hasn't run yet.
    int loaded = -1;
    // The loader captures a local variable by reference, so it must not outlive this test. The
    // object it creates shows that what a loader builds isn't cleared away with the old scene.
    World::Get().sceneLoader = [&](int scene) {
        loaded = scene;
        GameObject::Create("Scene" + std::to_string(scene));
    };
    Ref<GameObject> temporary = GameObject::Create("Temporary");
    Ref<GameObject> kept = GameObject::Create("Ads");
    Object::DontDestroyOnLoad(kept.get());

    // The call only requests the load. Old objects stay usable for the rest of the frame; the step
    // then clears them, runs the loader and changes the active index.
    SceneManager::LoadScene(1);
    EXPECT_TRUE(temporary);
    EXPECT_EQ(loaded, -1);
    Step(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
    EXPECT_FALSE(temporary);
    EXPECT_TRUE(kept);
    EXPECT_NE(GameObject::Find("Scene1"), nullptr);
    // Takes the loader out before the variable it refers to goes out of scope. The checks above
    // don't end the test when they fail, so this line is still reached.
    World::Get().sceneLoader = nullptr;
}

TEST_F(HierarchyTest, FindSearchesActiveObjectsByNamePathAndTag)
{
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->tag = "Player";
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Panel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/Panel"), panel);
    // A leading slash ties the path to the top level. Panel is a child of Canvas, so it isn't
    // found there, although the bare name finds it at any depth.
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), panel);
    // No listener is added in this test, and a search by type without a match gives null.
    EXPECT_EQ(Object::FindObjectOfType<Listener>(), nullptr);
}

}  // namespace
