// The loudness curve every sound is heard through: distance rolloff, spatial blend, master volume.
#include <gtest/gtest.h>

#include "platform/audio/SpatialMix.h"

namespace {

// The first three and last two rows pin the flat parts of the curve. In between, a distance of 4
// gives (1/4 - 0.1) / 0.9 = 0.15 / 0.9. The formula itself yields 1 at the minimum and 0 at the
// maximum, so the pieces join without an audible step.
TEST(SpatialMixTest, RolloffIsFullInsideMinSilentFromMaxAndInverseDistanceBetween)
{
    struct Case {
        float distance;
        float gain;
    };
    // min 1, max 10: gain = (1/d - 0.1) / 0.9
    const Case cases[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {2.0f, 0.4f / 0.9f}, {4.0f, 0.15f / 0.9f},
        {10.0f, 0.0f}, {50.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SpatialMix::Rolloff(c.distance, 1.0f, 10.0f), c.gain, 1e-5f) << c.distance;
}

TEST(SpatialMixTest, GainBlendsTwoDimensionalAndDistanceLevels)
{
    struct Case {
        const char* what;
        float volume;
        float blend;
        bool mute;
        float master;
        float gain;
    };
    // The source is 2 m ahead: its 3D level is 0.4 / 0.9.
    const float spatial = 0.4f / 0.9f;
    // Spatial blend mixes the two levels linearly: at one half the result is (1 + 0.444) / 2 =
    // 0.722. Volume and master volume multiply, so 0.5 * 0.5 gives 0.25.
    const Case cases[] = {
        {"2D ignores distance", 1.0f, 0.0f, false, 1.0f, 1.0f},
        {"3D follows the curve", 1.0f, 1.0f, false, 1.0f, spatial},
        {"half blend lies between", 1.0f, 0.5f, false, 1.0f, (1.0f + spatial) / 2.0f},
        {"volume scales exactly", 0.3f, 0.0f, false, 1.0f, 0.3f},
        {"master volume scales too", 0.5f, 0.0f, false, 0.5f, 0.25f},
        {"mute silences", 1.0f, 0.0f, true, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        VoiceSettings settings;
        settings.volume = c.volume;
        settings.spatialBlend = c.blend;
        settings.mute = c.mute;
        settings.minDistance = 1.0f;
        settings.maxDistance = 10.0f;
        settings.position = {0, 0, 2};
        ListenerPose listener;
        listener.masterVolume = c.master;
        EXPECT_NEAR(SpatialMix::Compute(settings, listener).gain, c.gain, 1e-5f) << c.what;
    }
}

TEST(SpatialMixTest, TwoDimensionalSoundIsCentredWhereverItsObjectIs)
{
    // The blend is left at its default, so this test also relies on new settings being 2D. The
    // position lies far off the forward axis, and a direction worked out from it could not equal
    // forward.
    VoiceSettings settings;
    settings.position = {-30, 4, -2};
    VoiceMix mix = SpatialMix::Compute(settings, ListenerPose {});
    EXPECT_EQ(mix.direction, Vector3::forward());
}

}  // namespace
