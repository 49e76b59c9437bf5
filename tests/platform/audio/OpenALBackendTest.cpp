// What actually reaches the speakers through OpenAL Soft, captured by its wave-file driver:
// levels follow volume and distance, and a machine without sound runs silent.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "AudioFixture.h"
#include "WaveFile.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace {

constexpr float ClipSeconds = 0.1f;

std::string TempPath(const char* extension)
{
    return "/tmp/hartwood-audio-test-" + std::to_string(getpid()) + extension;
}

// OpenAL Soft reads its driver and configuration once, when first used in the process; every
// test here asks for the same, so whichever runs first sets it up for all.
void UseWaveFileDriver()
{
    std::ofstream config(TempPath(".conf"));
    config << "[general]\nchannels = stereo\nsample-type = float32\nfrequency = 44100\n"
              "hrtf = false\noutput-limiter = false\n[wave]\nfile = "
           << TempPath(".wav") << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", TempPath(".conf").c_str(), 1);
}

class OpenALBackendTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        UseWaveFileDriver();
        tone = Tone("Tone", ClipSeconds);
    }
    void TearDown() override
    {
        AudioFixture::TearDown();
        std::remove(TempPath(".wav").c_str());
        std::remove(TempPath(".conf").c_str());
    }

    // Plays the tone from a source the test places, lets the device write it out in real time,
    // and returns its level over the clip's length.
    float PlayAndMeasure(float volume, float spatialBlend, Vector3 position, bool readiedAtSceneLoad = false)
    {
        Audio::Install(AudioBackendKind::OpenAL);
        EXPECT_EQ(Audio::Kind(), AudioBackendKind::OpenAL);
        if (readiedAtSceneLoad) {
            AudioLibrary::Main().Add(tone);
            World::Get().LoadSceneNow(0);
        }
        GameObject::Create("Camera")->AddComponent<AudioListener>();
        GameObject* emitter = GameObject::Create("Emitter");
        emitter->transform()->SetPosition(position);
        auto* source = emitter->AddComponent<AudioSource>();
        source->SetClip(tone);
        source->volume = volume;
        source->spatialBlend = spatialBlend;
        source->minDistance = 2.0f;
        source->maxDistance = 20.0f;
        source->Play();

        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(350);
        while (std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(source->isPlaying());
        World::Get().Reset();
        Audio::Shutdown();  // closes the device, which completes the file
        return WaveFile::Read(TempPath(".wav")).RmsOver(static_cast<size_t>(tone->samples()));
    }

    std::shared_ptr<AudioClip> tone;
};

TEST_F(OpenALBackendTest, PlayedClipIsHeardAndHalfVolumeHalvesItsLevel)
{
    float full = PlayAndMeasure(1.0f, 0.0f, {});
    float half = PlayAndMeasure(0.5f, 0.0f, {});
    EXPECT_GT(full, 0.05f);
    EXPECT_NEAR(half / full, 0.5f, 0.03f);
}

TEST_F(OpenALBackendTest, ThreeDimensionalSourceIsFullAtMinDistanceAndSilentBeyondMax)
{
    float flat = PlayAndMeasure(1.0f, 0.0f, {});
    float atMin = PlayAndMeasure(1.0f, 1.0f, {0, 0, 2});
    float beyondMax = PlayAndMeasure(1.0f, 1.0f, {0, 0, 25});
    EXPECT_NEAR(atMin / flat, 1.0f, 0.05f);
    EXPECT_LT(beyondMax, 1e-4f);
}

TEST_F(OpenALBackendTest, ClipReadiedOnTheDeviceAtASceneLoadSoundsAsOneSentAtItsFirstPlay)
{
    float sentAtPlay = PlayAndMeasure(1.0f, 0.0f, {});
    float readied = PlayAndMeasure(1.0f, 0.0f, {}, true);
    EXPECT_GT(readied, 0.05f);
    EXPECT_NEAR(readied / sentAtPlay, 1.0f, 0.03f);
}

// Run in a fresh process: OpenAL has to meet "no device" the first time it is used.
TEST(OpenALWithoutDeviceTest, MachineWithoutSoundRunsSilentWithOneLogLine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto runSilent = [] {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        LogCapture log;
        Audio::Install(AudioBackendKind::OpenAL);
        Audio::Install(AudioBackendKind::OpenAL);
        bool silent = Audio::Kind() == AudioBackendKind::Null && Audio::Recorder() != nullptr;
        std::exit(silent && log.Lines().size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(runSilent(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
