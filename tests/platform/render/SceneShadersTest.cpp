// Every kind of surface shader the world can ask for builds: each pattern with all it can have,
// and each light count and fog on its own.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/SceneShaders.h"

namespace {

using SceneShadersTest = RenderTest;

TEST_F(SceneShadersTest, EveryPatternLightCountAndFogBuilds)
{
    // Each entry is a pattern, a flag, a light count and a fog kind. The first loop gives each
    // pattern the flag, 8 lights and fog 3 together; the two loops after it change the light count
    // alone, then the fog alone.
    std::vector<SceneShaders::Variant> variants;
    for (int pattern = 0; pattern < SceneShaders::PatternCount; ++pattern)
        variants.push_back({static_cast<SurfacePattern>(pattern), true, 8, 3});
    for (int lights : {1, 2, 3, 4, 5}) variants.push_back({SurfacePattern::None, false, lights, 0});
    for (int fog : {1, 2}) variants.push_back({SurfacePattern::Stone, false, 0, fog});

    // Capturing starts before Initialise, so anything logged there or during a build reaches the
    // check at the end.
    LogCapture log;
    SceneShaders shaders;
    ASSERT_TRUE(shaders.Initialise());
    shaders.BeginPass();
    for (const SceneShaders::Variant& variant : variants)
        EXPECT_NE(shaders.Use(variant, [](ShaderProgram&) {}), nullptr) << SceneShaders::Name(variant);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    shaders.Release();
}

TEST_F(SceneShadersTest, AVariantGetsTheFrameUniformsOncePerPass)
{
    SceneShaders shaders;
    ASSERT_TRUE(shaders.Initialise());
    int setUps = 0;
    auto count = [&setUps](ShaderProgram&) { ++setUps; };
    const SceneShaders::Variant wood {SurfacePattern::Wood, false, 2, 0};
    const SceneShaders::Variant plain {};
    shaders.BeginPass();
    shaders.Use(wood, count);
    shaders.Use(plain, count);
    shaders.Use(wood, count);
    // The first wood and the plain one each ran the callback; the second wood, in the same pass,
    // did not.
    EXPECT_EQ(setUps, 2);
    shaders.BeginPass();
    shaders.Use(wood, count);
    EXPECT_EQ(setUps, 3);
    shaders.Release();
}

}  // namespace
