// Which camera draws, and where a camera puts things on the screen.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace {

// Cameras with chosen tags and depths are made through one helper, then the static lookups and the
// viewport projection are asked about them. The lookups depend on which cameras are enabled,
// active and alive, so the first test takes them away one at a time and asks again after each
// change.
class CameraTest : public EngineFixture {
protected:
    static Camera* Make(const char* name, const char* tag, float depth)
    {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    }
};

TEST_F(CameraTest, MainIsTheTaggedCameraAndTheHighestDepthRenders)
{
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::Rendering(), nullptr);
    Camera* first = Make("Overview", "Untagged", 5.0f);
    Camera* player = Make("Eyes", "MainCamera", 0.0f);
    Camera* weapon = Make("Weapon", "Untagged", 2.0f);
    EXPECT_EQ(Camera::main(), player);
    EXPECT_EQ(Camera::Rendering(), first);

    first->SetEnabled(false);
    // With depth 5 disabled, the choice is between 2 and 0, so the weapon camera renders although
    // the other one has the tag.
    EXPECT_EQ(Camera::Rendering(), weapon);
    player->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), weapon);  // no tagged one left: the first enabled
    Object::Destroy(weapon->gameObject());
    // The frame runs before the lookup is asked again, so the destroyed camera is gone by then.
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, RightUpAndAheadOfTheCameraLandRightUpAndInFront)
{
    Camera* camera = Make("Eyes", "MainCamera", 0.0f);
    camera->transform()->SetPosition({10, 2, 0});
    camera->transform()->SetEulerAngles({0, 90, 0});  // looking along +X: -Z is on its right
    // The target is 10 m along the view axis, so it lands at the centre (0.5, 0.5) with 10 as its
    // depth in z.
    Vector3 ahead = camera->WorldToViewportPoint({20, 2, 0}, 16.0f / 9.0f);
    Vector3 right = camera->WorldToViewportPoint({20, 2, -3}, 16.0f / 9.0f);
    Vector3 above = camera->WorldToViewportPoint({20, 5, 0}, 16.0f / 9.0f);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(right.x, 0.6f);
    EXPECT_NEAR(right.y, 0.5f, 1e-4f);
    EXPECT_GT(above.y, 0.6f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 2, 0}, 1.0f).z, 0.0f);  // behind
}

}  // namespace
