// Culling keeps whatever could touch the view and drops only what is wholly outside it.
#include <gtest/gtest.h>

#include "platform/core/Matrix4x4.h"
#include "platform/render/Frustum.h"

namespace {

TEST(Frustum, KeepsSpheresThatTouchTheViewAndDropsTheRest)
{
    // A camera at the origin looking along +Z, 90 degrees wide and high, seeing 1 to 100 m.
    Frustum view(Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f));
    struct Case {
        Vector3 centre;
        float radius;
        bool kept;
    };
    const Case cases[] = {
        {{0, 0, 10}, 1.0f, true},
        {{0, 0, -10}, 1.0f, false},   // behind
        {{0, 0, -10}, 11.5f, true},   // behind but big enough to reach the near plane
        {{-30, 0, 10}, 1.0f, false},  // far off to the left
        {{11, 0, 10}, 1.0f, true},    // just outside the right edge, its side still in view
        {{0, 13, 10}, 1.0f, false},   // above the top edge
        {{0, 0, 102}, 1.0f, false},   // past the far plane
        {{0, 0, 100.5f}, 1.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.Intersects(c.centre, c.radius), c.kept)
            << "(" << c.centre.x << ", " << c.centre.y << ", " << c.centre.z << ") r " << c.radius;
}

}  // namespace
