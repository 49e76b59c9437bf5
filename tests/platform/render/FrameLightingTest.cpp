// A torch lights what its reach touches and nothing past it, so a batch far from every torch is
// drawn without paying for them.
#include <gtest/gtest.h>

#include "platform/render/FrameLighting.h"

namespace {

TEST(FrameLighting, ABoxIsLitByTheTorchesWhoseReachTouchesIt)
{
    FrameLighting lighting;
    lighting.points = {
        {{0, 1, 0}, 5.0f, Color::white()},   // 0: inside the box
        {{9, 1, 0}, 5.0f, Color::white()},   // 1: 7 m past the box's side: out of reach
        {{6, 1, 0}, 5.0f, Color::white()},   // 2: 4 m past the side: reaches in
        {{4, 6, 4}, 5.0f, Color::white()},   // 3: 4.1 m from the box's top corner: reaches in
        {{5, 6, 5}, 5.0f, Color::white()},   // 4: 5.2 m from that corner: out of reach
        {{0, 1, -7}, 8.0f, Color::white()},  // 5: far, but with a long reach
    };
    FrameLighting::PointSet set = lighting.PointsTouching({-2, 0, -2}, {2, 3, 2});
    ASSERT_EQ(set.count, 4);
    EXPECT_EQ(set.index[0], 0);
    EXPECT_EQ(set.index[1], 2);
    EXPECT_EQ(set.index[2], 3);
    EXPECT_EQ(set.index[3], 5);
}

}  // namespace
