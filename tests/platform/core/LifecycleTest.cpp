// The order in which the engine calls a component's hooks, and the active/enabled rules.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"

namespace {

// One log shared by all recorders, so the order of calls between different components shows too.
// Tests clear it between phases to look at one phase at a time.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    // On an active object Awake and OnEnable run inside AddComponent, before a test can change the
    // label, so they are logged as "r". Under an inactive parent they run later and carry the new
    // label.
    std::string label = "r";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

using Calls = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The log is a global and outlives each test, so entries left by an earlier one have to
        // go.
        calls.clear();
    }
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossFirstFrames)
{
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(calls, (Calls {"r.Awake", "r.OnEnable"}));
    calls.clear();
    // 0.02 s is exactly one fixed step.
    Step(1, 0.02f);
    EXPECT_EQ(calls, (Calls {"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    calls.clear();
    Object::Destroy(object);
    // A step of zero length completes no fixed step, so FixedUpdate is missing. The object still
    // gets its full frame, and only then OnDisable and OnDestroy.
    Step(1, 0.0f);
    EXPECT_EQ(calls, (Calls {"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectSleepsUntilActivatedAndDisabledComponentNeverStarts)
{
    GameObject* parent = GameObject::Create("Parent");
    // The parent must be switched off before the child gets its component; otherwise Awake would
    // run at once.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    auto* onChild = child->AddComponent<Recorder>();
    onChild->label = "child";
    Step(3);
    EXPECT_TRUE(calls.empty()) << "nothing runs under an inactive parent";
    // The child's own flag is still set. It counts as inactive only because of its parent, so
    // activating the parent is enough to wake it.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    auto* disabled = GameObject::Create("Off")->AddComponent<Recorder>();
    disabled->label = "off";
    calls.clear();
    // OnDisable runs inside this call, without waiting for a frame. The component is switched off
    // before its first frame, so its Start is never reached.
    disabled->SetEnabled(false);
    EXPECT_EQ(calls, (Calls {"off.OnDisable"}));

    calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls {"child.Awake", "child.OnEnable"}));
    calls.clear();
    // A thousandth of a second is too short to complete a fixed step, so no FixedUpdate is
    // expected.
    Step(1, 0.001f);
    // The disabled component is awake but gets no Start and no Update.
    EXPECT_EQ(calls, (Calls {"child.Start", "child.Update", "child.LateUpdate"}));

    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (Calls {"child.OnDisable"}));
    calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls {"child.OnEnable"})) << "Awake runs once only";
}

TEST_F(LifecycleTest, ObjectsMadeDuringConstructionWakeOnlyWhenItCloses)
{
    // Until the matching end call, new components get no hooks even though their object is active.
    // Closing runs Awake and then OnEnable without needing a frame.
    World::Get().BeginConstruction();
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    World::Get().EndConstruction();
    EXPECT_EQ(calls, (Calls {"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime)
{
    GameObject::Create("A")->AddComponent<Recorder>();
    // Gets Start out of the way without advancing game time, so the next step begins with nothing
    // left over: 0.1 / 0.02 = 5 fixed steps.
    Step(1, 0.0f);
    auto fixedSteps = [] { return std::count(calls.begin(), calls.end(), "r.FixedUpdate"); };
    calls.clear();
    Step(1, 0.1f);
    EXPECT_EQ(fixedSteps(), 5);
    calls.clear();
    Time::timeScale = 0.0f;
    Step(10, 0.1f);
    EXPECT_EQ(fixedSteps(), 0) << "a time scale of 0 stops physics";
    Time::timeScale = 1.0f;
    calls.clear();
    // A long frame is cut to a third of a second: 16 or 17 steps, never the whole 5 s.
    Step(1, 5.0f);
    // A third of a second holds 0.3333 / 0.02 = 16.67 fixed steps: 16 whole ones, or 17 if time
    // carried over from before fills up the last.
    EXPECT_GE(fixedSteps(), 16);
    EXPECT_LE(fixedSteps(), 17);
}

}  // namespace
