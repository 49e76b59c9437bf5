// The sun's shadow map grows with the window, up to what a large screen can show.
#include <gtest/gtest.h>

#include "platform/render/ShadowMap.h"

namespace {

TEST(ShadowMap, SizeFollowsTheFrameHeightWithinItsBounds)
{
    struct Case {
        int frameHeight;
        int mapSize;
    };
    const Case cases[] = {
        {180, ShadowMap::MinSize},  // a test's small frame still gets a usable map
        {720, 1536},                // about two texels per screen row
        {800, 1792}, {1080, ShadowMap::DefaultSize},
        {2160, ShadowMap::DefaultSize},  // 4K draws no bigger a map than full HD
    };
    for (const Case& c : cases) EXPECT_EQ(ShadowMap::SizeFor(c.frameHeight), c.mapSize) << c.frameHeight;
}

}  // namespace
