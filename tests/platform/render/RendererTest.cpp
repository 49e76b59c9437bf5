// The renderer draws what the world holds where the world holds it: handedness and projection,
// the day and night looks, fog, instancing, culling, shadows, point lights, overlays.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/core/Debug.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/SurfaceWarmUp.h"

namespace {

using RendererTest = RenderTest;

// For each way the camera faces, the world directions of its forward and its right, worked out
// by hand from the left-handed convention (+Y up; turning right is a positive yaw).
TEST_F(RendererTest, BoxesAppearWhereTheWorldPutsThemWhicheverWayTheCameraTurns)
{
    struct Case {
        float yaw;
        Vector3 forward;
        Vector3 right;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 1}, {1, 0, 0}},
        {90.0f, {1, 0, 0}, {0, 0, -1}},
        {180.0f, {0, 0, -1}, {-1, 0, 0}},
        {270.0f, {-1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Boxes and cameras of the previous turn must go, or they would show up in this one.
        World::Get().Reset();
        MakeCamera(Vector3::zero(), {0.0f, c.yaw, 0.0f});
        MakeGlowingBox(c.forward * 8.0f, Color::green());
        MakeGlowingBox(c.forward * 8.0f + c.right * 3.0f, Color::red());
        MakeGlowingBox(c.forward * 8.0f + Vector3::up() * 3.0f, Color::blue());
        FrameImage frame = Draw();
        SCOPED_TRACE("yaw " + std::to_string(c.yaw));
        EXPECT_TRUE(Near(PixelAt(frame, 0.5f, 0.5f), Color::green()));
        // At 8 m with a 60 degree view, 3 m to the side is about a third of the way to the edge.
        EXPECT_TRUE(Near(PixelAt(frame, 0.68f, 0.5f), Color::red()));
        // Half the view's height at 8 m is 8 * tan(30 degrees), about 4.6 m. A box 3 m up is 0.65
        // of the way to the top edge, which is 0.5 - 0.325, about 0.18 from the top.
        EXPECT_TRUE(Near(PixelAt(frame, 0.5f, 0.18f), Color::blue()));
        // These two are the mirror images of the points above (1 - 0.68 and 1 - 0.18), so a
        // picture flipped sideways or upside down fails.
        EXPECT_FALSE(Near(PixelAt(frame, 0.32f, 0.5f), Color::red()));
        EXPECT_FALSE(Near(PixelAt(frame, 0.5f, 0.82f), Color::blue()));
    }
}

TEST_F(RendererTest, NightSkyIsDarkAndBlueWhereTheDaySkyIsBright)
{
    // Each look is drawn in a world of its own, so the two presets never compete for being the
    // current one.
    auto skyAbove = [](LookPreset preset) {
        World::Get().Reset();
        // A negative pitch looks up, so the sample near the top of the frame is sky.
        MakeCamera(Vector3::zero(), {-20.0f, 0.0f, 0.0f});
        GameObject::Create("Look")->AddComponent<RenderSettings>()->ApplyPreset(preset);
        return AverageAround(Draw(), 0.5f, 0.1f);
    };
    Color day = skyAbove(LookPreset::Day);
    Color night = skyAbove(LookPreset::Night);
    EXPECT_GT(Luminance(day), 0.3f);
    // Measured against the day sky rather than a fixed value: if day comes out at 0.4, night must
    // stay below 0.1.
    EXPECT_LT(Luminance(night), 0.25f * Luminance(day));
    EXPECT_GT(night.b, night.r);
}

TEST_F(RendererTest, FogTurnsDistantThingsIntoTheFogColour)
{
    MakeCamera(Vector3::zero());
    // The box is large enough to cover the centre pixel from 300 m. It is drawn once without fog,
    // so the later change of colour can only come from the fog.
    MakeGlowingBox({0, 0, 300}, Color::red(), {60, 60, 1});
    auto* look = GameObject::Create("Look")->AddComponent<RenderSettings>();
    look->fogColor = {0.5f, 0.6f, 0.7f, 1.0f};
    EXPECT_TRUE(Near(PixelAt(Draw(), 0.5f, 0.5f), Color::red()));

    look->fog = true;
    look->fogMode = FogMode::ExponentialSquared;
    // Density times distance is 0.02 * 300 = 6, and exp(-36) leaves practically nothing of the
    // box's red.
    look->fogDensity = 0.02f;
    EXPECT_TRUE(Near(PixelAt(Draw(), 0.5f, 0.5f), look->fogColor));

    look->fogMode = FogMode::Linear;
    // The box is at 300 m, so (500 - 300) / (500 - 100) = 0.5 of its own colour remains.
    look->fogStartDistance = 100.0f;
    look->fogEndDistance = 500.0f;
    // Half way through the linear band: half box, half fog.
    EXPECT_TRUE(
        Near(PixelAt(Draw(), 0.5f, 0.5f), Color::LerpUnclamped(Color::red(), look->fogColor, 0.5f), 0.05f));
}

TEST_F(RendererTest, SameMeshAndMaterialIsOneInstancedDraw)
{
    struct Case {
        const char* what;
        int boxes;
        int colours;
        int spheres;
        int draws;
    };
    const Case cases[] = {
        {"forty identical boxes", 40, 1, 0, 1},
        {"boxes in two colours", 40, 2, 0, 2},
        {"boxes and spheres of one colour", 20, 1, 20, 2},
    };
    for (const Case& c : cases) {
        World::Get().Reset();
        MakeCamera({0, 0, -10});
        for (int i = 0; i < c.boxes + c.spheres; ++i) {
            // Eight items to a row: x runs from -3.5 to 3.5 and, with forty items, y from -2 to 2.
            // At 20 m from the camera all of them are in view, so none is culled and the instance
            // count equals the number made.
            MeshRenderer* item
                = MakeGlowingBox({(i % 8) - 3.5f, (i / 8) - 2.0f, 10.0f}, Color::white(), {0.4f, 0.4f, 0.4f});
            // With one colour, i % 1 is always 0 and nothing turns red. With two, the odd items
            // do, which splits the batch by material.
            if (i % c.colours == 1) item->emissive = Color::red();
            // Items 20 to 39 of the last case become spheres. They keep the same colour, so only
            // the mesh can cause the second draw.
            if (i >= c.boxes) item->mesh = PrimitiveKind::Sphere;
        }
        Draw();
        RenderStats stats = renderer->LastStats();
        EXPECT_EQ(stats.drawCalls, c.draws) << c.what;
        EXPECT_EQ(stats.instances, c.boxes + c.spheres) << c.what;
    }
}

TEST_F(RendererTest, ObjectsBehindOrBesideTheCameraAreCulled)
{
    MakeCamera(Vector3::zero());
    for (int i = 0; i < 5; ++i) MakeGlowingBox({i - 2.0f, 0, 10}, Color::white());
    for (int i = 0; i < 4; ++i) MakeGlowingBox({i - 2.0f, 0, -10}, Color::white());
    // At 5 m the view reaches only about 5 m to each side, so x = -40 is far outside it.
    MakeGlowingBox({-40, 0, 5}, Color::white());
    MakeGlowingBox({0, 0, 2000}, Color::white());  // beyond the far plane
    Draw();
    EXPECT_EQ(renderer->LastStats().instances, 5);
    // Four behind, one beside and one beyond the far plane.
    EXPECT_EQ(renderer->LastStats().culled, 6);
}

TEST_F(RendererTest, SunCastsTheShadowOfARaisedBoxOnTheGround)
{
    MakeCamera({0, 1, -8}, {5.0f, 0.0f, 0.0f});
    GameObject* sun = GameObject::Create("Sun");
    // A pitch of 90 degrees shines straight down, so the shadow lies right under the crate, from
    // -1 to 1 in x and z. The origin is inside it and (4, 0, 0) is outside.
    sun->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    sun->AddComponent<Light>();
    MeshRenderer* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = PrimitiveKind::Plane;
    ground->size = {40, 1, 40};
    GameObject* raised = GameObject::Create("Crate");
    raised->transform()->SetPosition({0, 3, 0});
    raised->AddComponent<MeshRenderer>()->size = {2, 1, 2};

    FrameImage frame = Draw();
    Color shaded = PixelOf(frame, {0, 0, 0});
    Color lit = PixelOf(frame, {4, 0, 0});
    EXPECT_GT(renderer->LastStats().shadowDrawCalls, 0);
    // Compared as a ratio because the shaded ground need not be black.
    EXPECT_LT(Luminance(shaded), 0.7f * Luminance(lit));
}

TEST_F(RendererTest, TorchLightsTheGroundAroundItAtNight)
{
    MakeCamera({0, 4, -6}, {30.0f, 0.0f, 0.0f});
    GameObject::Create("Look")->AddComponent<RenderSettings>()->ApplyPreset(LookPreset::Night);
    MeshRenderer* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = PrimitiveKind::Plane;
    ground->size = {40, 1, 40};
    GameObject* torch = GameObject::Create("Torch");
    torch->transform()->SetPosition({-2, 1, 2});
    auto* flame = torch->AddComponent<Light>();
    flame->type = LightType::Point;
    flame->color = {1.0f, 0.6f, 0.3f, 1.0f};
    flame->intensity = 2.0f;
    // The torch hangs 1 m above the first sampled point. The second is 5 m to the side and 1 m
    // below, about 5.1 m away and so just out of reach.
    flame->range = 5.0f;

    FrameImage frame = Draw();
    Color nearTorch = PixelOf(frame, {-2, 0, 2});
    Color away = PixelOf(frame, {3, 0, 2});
    EXPECT_EQ(renderer->LastStats().pointLights, 1);
    EXPECT_GT(Luminance(nearTorch), 3.0f * Luminance(away));
    // The night look is bluish while the flame has more red than blue, so more red here means the
    // torch's own colour arrives.
    EXPECT_GT(nearTorch.r, nearTorch.b);
}

TEST_F(RendererTest, EveryTorchLightsTheGroundUnderItHoweverManyThereAre)
{
    // One, a few and many torches: the shaders are built for a handful of light counts, and
    // every torch must still reach the ground it stands over.
    for (int torches : {1, 3, 6}) {
        SCOPED_TRACE(std::to_string(torches) + " torches");
        World::Get().Reset();
        // Looking straight down from 12 m, the frame covers about 12 m to each side, enough for
        // the outermost torches at x = -10 and 10.
        MakeCamera({0, 12, 0}, {90.0f, 0.0f, 0.0f});
        GameObject::Create("Look")->AddComponent<RenderSettings>()->ApplyPreset(LookPreset::Night);
        MeshRenderer* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
        ground->mesh = PrimitiveKind::Plane;
        ground->size = {40, 1, 40};
        std::vector<Vector3> spots;
        for (int i = 0; i < torches; ++i) {
            GameObject* torch = GameObject::Create("Torch");
            spots.push_back({-10.0f + 4.0f * i, 0.0f, 0.0f});
            torch->transform()->SetPosition(spots.back() + Vector3::up());
            auto* flame = torch->AddComponent<Light>();
            flame->type = LightType::Point;
            flame->intensity = 2.0f;
            // Torches stand 4 m apart and 1 m up, so a neighbour is about 4.1 m from a spot and
            // cannot light it. The comparison point 4 m along z is just as far, so each bright
            // spot is the work of its own torch.
            flame->range = 2.5f;
        }
        FrameImage frame = Draw();
        EXPECT_EQ(renderer->LastStats().pointLights, torches);
        for (Vector3 spot : spots)
            EXPECT_GT(
                Luminance(PixelOf(frame, spot)), 3.0f * Luminance(PixelOf(frame, spot + Vector3(0, 0, 4))))
                << "under the torch at x " << spot.x;
    }
}

TEST_F(RendererTest, NothingNewIsBuiltWhenATorchComesInReachOrAHiddenSurfaceAppears)
{
    MakeCamera({0, 4, -6}, {30.0f, 0.0f, 0.0f});
    GameObject::Create("Look")->AddComponent<RenderSettings>()->ApplyPreset(LookPreset::Night);
    MeshRenderer* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = PrimitiveKind::Plane;
    ground->size = {40, 1, 40};
    GameObject* torch = GameObject::Create("Torch");
    // The torch exists from the start, but at 200 m with a reach of 5 it touches none of the
    // surfaces.
    torch->transform()->SetPosition({0, 1, 200});
    auto* flame = torch->AddComponent<Light>();
    flame->type = LightType::Point;
    flame->range = 5.0f;
    // Surfaces the first frame does not draw: a crate switched off, a pooled arrow's template.
    MeshRenderer* crate = MakeGlowingBox({-2, 0.5f, 2}, Color::red());
    // Wood here, Metal on the arrow and the ground's own pattern make three different surfaces to
    // prepare shaders for.
    crate->pattern = SurfacePattern::Wood;
    crate->gameObject()->SetActive(false);
    MeshRenderer* arrow = MakeGlowingBox({2, 0.5f, 2}, Color::blue());
    arrow->pattern = SurfacePattern::Metal;
    arrow->gameObject()->MarkAsTemplate();

    // Ready a few at a time: no frame builds more than the ground it shows and a couple ahead.
    int built = 0;
    // Enough frames for every surface and light count even if just one shader were built in each.
    for (int frame = 0; frame < 3 * SceneShaders::SlotChoices; ++frame) {
        Draw();
        EXPECT_LE(renderer->LastStats().shadersBuilt, 1 + SurfaceWarmUp::BuildsPerFrame) << "frame " << frame;
        built += renderer->LastStats().shadersBuilt;
    }
    EXPECT_GE(built, 3 * SceneShaders::SlotChoices - 1) << "every light count of ground, crate and arrow";
    // All the changes come in one frame: the torch moves into reach, the crate is switched on and
    // a copy of the arrow appears. None of them may cost a shader build now.
    torch->transform()->SetPosition({0, 1, 2});
    crate->gameObject()->SetActive(true);
    Object::Instantiate(arrow->gameObject());
    Draw();
    EXPECT_EQ(renderer->LastStats().shadersBuilt, 0);
    EXPECT_EQ(renderer->LastStats().pointLights, 1);
    // Ground, crate and the arrow's copy. The template itself is not drawn.
    EXPECT_EQ(renderer->LastStats().instances, 3);
}

TEST_F(RendererTest, OverlaysDrawOverTheWorldInTheOrderAdded)
{
    MakeCamera(Vector3::zero());
    MakeGlowingBox({0, 0, 5}, Color::green(), {20, 20, 1});
    std::vector<int> calls;
    // Each overlay fills the top-left quarter: the second one added must be what shows.
    auto fill = [&calls](int id, Color colour) {
        return [&calls, id, colour](int width, int height) {
            calls.push_back(id);
            glEnable(GL_SCISSOR_TEST);
            // OpenGL counts y from the bottom, so starting at height / 2 selects the upper half.
            // The scissor box limits glClear as well, and it is switched off afterwards so that
            // later drawing is not clipped.
            glScissor(0, height / 2, width / 2, height / 2);
            glClearColor(colour.r, colour.g, colour.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        };
    };
    renderer->AddOverlay(fill(1, Color::red()));
    renderer->AddOverlay(fill(2, Color::blue()));
    FrameImage frame = Draw();
    EXPECT_EQ(calls, (std::vector<int> {1, 2}));
    EXPECT_TRUE(Near(PixelAt(frame, 0.25f, 0.25f), Color::blue()));
    // The opposite quarter is outside both fills, so the world must still be visible there.
    EXPECT_TRUE(Near(PixelAt(frame, 0.75f, 0.75f), Color::green()));
}

TEST_F(RendererTest, WithoutACameraOnlyTheOverlaysDraw)
{
    LogCapture log;
    // With a camera at the origin this box would be in view, so zero instances and a black centre
    // follow from the missing camera, not from an empty world.
    MakeGlowingBox({0, 0, 5}, Color::green());
    int overlayCalls = 0;
    renderer->AddOverlay([&overlayCalls](int, int) { ++overlayCalls; });
    FrameImage frame = Draw();
    EXPECT_EQ(overlayCalls, 1);
    EXPECT_EQ(renderer->LastStats().instances, 0);
    EXPECT_TRUE(Near(PixelAt(frame, 0.5f, 0.5f), Color::black()));
    EXPECT_TRUE(Mentions(log, "no enabled Camera"));
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheLastFrameAndABadPathIsNamed)
{
    MakeCamera(Vector3::zero());
    MakeGlowingBox({0, 0, 5}, Color::red());
    FrameImage frame = Draw();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "hartwood-render-test";
    std::filesystem::create_directories(folder);
    std::filesystem::path png = folder / "shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(png));

    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file stores, so the buffer is
    // width * height * 4 bytes like the frame's.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, FrameWidth);
    EXPECT_EQ(height, FrameHeight);
    std::vector<std::uint8_t> read(pixels, pixels + width * height * 4);
    stbi_image_free(pixels);
    // PNG is lossless, so every byte must match. This also checks that the rows were written in
    // the frame's order.
    EXPECT_EQ(read, frame.rgba);
    std::filesystem::remove_all(folder);

    LogCapture log;
    // The folder has just been removed, so the parent of this path does not exist and the save has
    // to fail.
    EXPECT_FALSE(renderer->SaveScreenshot(folder / "gone" / "shot.png"));
    EXPECT_TRUE(Mentions(log, (folder / "gone" / "shot.png").string()));
}

}  // namespace
