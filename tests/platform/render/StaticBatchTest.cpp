// A house of many parts draws as one mesh per material, and every part stays where it stood.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/StaticBatch.h"

namespace {

using StaticBatchTest = RenderTest;

TEST_F(StaticBatchTest, PartsMergeByMaterialAndStayInPlace)
{
    MakeCamera(Vector3::zero());
    // A turned and scaled root: the merged mesh must carry the parts' own placement.
    GameObject* house = GameObject::Create("House");
    house->transform()->SetPosition({0, 0, 12});
    house->transform()->SetEulerAngles({0, 30, 0});
    house->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    std::vector<GameObject*> parts;
    for (int i = 0; i < 6; ++i) {
        MeshRenderer* part
            = MakeGlowingBox(Vector3::zero(), i % 2 ? Color::red() : Color::blue(), {0.8f, 0.8f, 0.8f});
        part->transform()->SetParent(house->transform(), false);
        part->transform()->SetLocalPosition({(i % 3) * 1.5f - 1.5f, (i / 3) * 1.5f - 0.75f, 0.0f});
        parts.push_back(part->gameObject());
    }
    auto* batch = house->AddComponent<StaticBatch>();

    FrameImage frame = Draw();
    EXPECT_EQ(batch->BatchCount(), 2);
    EXPECT_EQ(renderer->LastStats().drawCalls, 2);
    EXPECT_EQ(renderer->LastStats().instances, 2);
    float aspect = static_cast<float>(FrameWidth) / FrameHeight;
    for (size_t i = 0; i < parts.size(); ++i) {
        Vector3 v = Camera::main()->WorldToViewportPoint(parts[i]->transform()->position(), aspect);
        EXPECT_TRUE(Near(PixelAt(frame, v.x, 1.0f - v.y), i % 2 ? Color::red() : Color::blue()))
            << "part " << i;
    }

    // Combining again, or a copy of a merged house, adds nothing more to draw per material.
    batch->Combine();
    Object::Instantiate(house, {0, 0, 30}, Quaternion::identity());
    Draw();
    EXPECT_EQ(renderer->LastStats().drawCalls, 2);
    EXPECT_EQ(renderer->LastStats().instances, 4);
}

}  // namespace
