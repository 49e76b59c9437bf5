// Carrying a prop with Left Alt and the right mouse button: what starts a drag, the carry under
// the pointer, the release that makes it a loose prop again, and turning it in the hand.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenery/Nl_DragObject.h"

namespace {

// With no window the pointer lives on a 1920 x 1080 screen.
const Vector2 centre {960.0f, 540.0f};

// The camera stands at the origin looking along +Z with the crate five units ahead, so a pointer
// at the screen's centre lies over the crate. Tests set keys, buttons and pointer through Input
// and then step a frame, since the component acts on input only while frames run.
class Nl_DragObjectTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Physics::Install();
        Physics::RestoreDefaults();
        Input::Reset();
        TouchControls::Reset();
        Input::InstallFrameHook();
        // Cam is static and outlives a test, so it is cleared here to make the drag find this
        // test's camera through the MainCamera tag.
        Nl_DragObject::Cam = nullptr;

        GameObject* eye = GameObject::Create("Eye");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<Camera>();
        crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({0.0f, 0.0f, 5.0f});
        crate->AddComponent<BoxCollider>();
        body = crate->AddComponent<Rigidbody>();
        drag = crate->AddComponent<Nl_DragObject>();
        Input::SetMousePosition(centre);
    }
    void TearDown() override
    {
        // Cleared before the base class resets the world, which destroys the camera that Cam may
        // point to.
        Nl_DragObject::Cam = nullptr;
        Input::Reset();
        TouchControls::Reset();
        EngineFixture::TearDown();
        Physics::RestoreDefaults();
    }

    // Sets Alt before the button so that both are down in the one frame it runs. The button stays
    // held afterwards, until Release or Input::Reset lifts it.
    void Press(bool alt, int button)
    {
        Input::SetKey(KeyCode::LeftAlt, alt);
        Input::SetMouseButton(button, true);
        Step();
    }
    // Lifts only the right button; Alt keeps whatever state it had.
    void Release()
    {
        Input::SetMouseButton(1, false);
        Step();
    }

    Camera* camera = nullptr;
    GameObject* crate = nullptr;
    Rigidbody* body = nullptr;
    Nl_DragObject* drag = nullptr;
};

TEST_F(Nl_DragObjectTest, ScreenPointsLandWhereTheCameraSeesThem)
{
    // A camera moved, turned and given another field of view makes the round trip depend on all
    // three, which a default pose would hide.
    camera->transform()->SetPosition({2.0f, 1.0f, -3.0f});
    camera->transform()->SetEulerAngles({15.0f, 40.0f, 0.0f});
    camera->fieldOfView = 50.0f;
    // The third component is the depth in front of the camera. Projecting back must return the
    // pixel as a fraction of the screen: (1700, 300) gives about (0.885, 0.278), with the depth
    // still 9.5.
    for (Vector3 screen : {Vector3 {960, 540, 4}, Vector3 {0, 0, 2}, Vector3 {1700, 300, 9.5f}}) {
        const Vector3 world = Nl_DragObject::ScreenToWorldPoint(*camera, screen);
        const Vector3 back = camera->WorldToViewportPoint(world, 1920.0f / 1080.0f);
        EXPECT_NEAR(back.x, screen.x / 1920.0f, 1e-4f) << screen.x;
        EXPECT_NEAR(back.y, screen.y / 1080.0f, 1e-4f) << screen.x;
        EXPECT_NEAR(back.z, screen.z, 1e-4f) << screen.x;
    }
}

TEST_F(Nl_DragObjectTest, OnlyLeftAltAndTheRightButtonOverThePropTakeIt)
{
    const struct {
        const char* name;
        bool alt;
        int button;
        Vector2 pointer;
        bool taken;
    } cases[] = {
        {"alt and right button over it", true, 1, centre, true},
        {"right button alone", false, 1, centre, false},
        {"alt and the left button", true, 0, centre, false},
        {"pointer beside it", true, 1, {200.0f, 900.0f}, false},
    };
    for (const auto& c : cases) {
        Input::SetMousePosition(c.pointer);
        Press(c.alt, c.button);
        EXPECT_EQ(drag->isTaken, c.taken) << c.name;
        // The cases share one crate, so keys and button are lifted and a frame is run to make the
        // next press a new one. Clearing isTaken keeps one case's result out of the next.
        Input::Reset();
        Step();
        drag->isTaken = false;
    }
    EXPECT_EQ(Nl_DragObject::Cam, camera) << "the scene's main camera serves when none is set";
}

TEST_F(Nl_DragObjectTest, CarriedUnderThePointerAndReleasedAsALooseProp)
{
    // A freeze set in the scene before the drag must not survive the release either.
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX;
    Press(true, 1);
    ASSERT_TRUE(drag->isTaken);
    // The depth at the moment of taking is kept, and the carry below uses it to place the crate
    // under the pointer.
    EXPECT_FLOAT_EQ(drag->distanceZ, 5.0f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);

    Input::SetKey(KeyCode::LeftAlt, false);  // Alt starts the drag; the button alone carries on
    Input::SetMousePosition({1200.0f, 700.0f});
    RunFor(0.2f);
    // The crate belongs at the pointer's world point at depth 5 plus offset, so it keeps its place
    // relative to the pointer instead of jumping its origin there.
    const Vector3 carried
        = Nl_DragObject::ScreenToWorldPoint(*camera, {1200.0f, 700.0f, 5.0f}) + drag->offset;
    EXPECT_NEAR(crate->transform()->position().x, carried.x, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().y, carried.y, 1e-3f);

    Release();
    EXPECT_FALSE(drag->isTaken);
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::None);
    // A leftover FreezePositionY would hold the crate in the air, so the drop shows that the
    // freeze is gone as well as that gravity is back.
    RunFor(0.5f);
    EXPECT_LT(crate->transform()->position().y, carried.y - 0.5f) << "it falls once let go";
}

TEST_F(Nl_DragObjectTest, TurnsOnlyWhileCarriedWithLeftAltHeld)
{
    const float frame = 1.0f / 60.0f;
    // The crate starts unrotated, so its angle from identity is the whole turn so far, and exactly
    // 0 while nothing has turned it.
    auto turned = [&] { return Quaternion::Angle(crate->transform()->rotation(), Quaternion::identity()); };

    Input::SetKey(KeyCode::LeftAlt, true);
    Input::SetKey(KeyCode::D, true);
    Step(6, frame);
    EXPECT_EQ(turned(), 0.0f) << "not carried";

    // D goes up before Press, because Press runs a frame with Alt held and the crate taken, which
    // would already turn it.
    Input::SetKey(KeyCode::D, false);
    Press(true, 1);
    ASSERT_TRUE(drag->isTaken);
    Input::SetKey(KeyCode::LeftAlt, false);
    Input::SetKey(KeyCode::D, true);
    Step(6, frame);
    EXPECT_EQ(turned(), 0.0f) << "carried without Alt";

    Input::SetKey(KeyCode::LeftAlt, true);
    Step(6, frame);
    // Six frames of 1/60 s at 100 degrees a second make a yaw of 10 degrees; the pitch below is as
    // large.
    const Quaternion yawed = crate->transform()->rotation();
    EXPECT_NEAR(
        Quaternion::Angle(yawed, Quaternion::AngleAxis(6 * frame * 100.0f, Vector3::up())), 0.0f, 0.05f);

    Input::SetKey(KeyCode::D, false);
    Input::SetKey(KeyCode::W, true);
    Step(6, frame);
    // Pitched about its own right, after the yaw.
    const Quaternion pitched = yawed * Quaternion::AngleAxis(6 * frame * 100.0f, Vector3::right());
    // Pitching about the world's right instead would end about 1.7 degrees away, far outside the
    // 0.05 allowed, so the check tells the two orders apart.
    EXPECT_NEAR(Quaternion::Angle(crate->transform()->rotation(), pitched), 0.0f, 0.05f);
}

}  // namespace
