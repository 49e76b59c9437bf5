// What the game's sound sources start, follow and clean up, as the recording backend sees it.
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioFixture.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace {

// Plays sources through the engine and checks them against the recording backend, whose lists of
// plays, prepared clips and current voices stand in for a sound device. Tests build a source with
// a clip, set its fields, call Play and then run frames, which move voices along, end finished
// clips and start those that have become ready. Clips are short tones, or have a length but no
// samples yet. Tests that go by a clip's name add it to the main library first.
class AudioSourceTest : public AudioFixture {
protected:
    // A null clip leaves the source with only its clip name to go by when it plays.
    AudioSource* MakeSource(Vector3 position, std::shared_ptr<AudioClip> clip)
    {
        GameObject* object = GameObject::Create("Emitter");
        object->transform()->SetPosition(position);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
};

TEST_F(AudioSourceTest, EveryPlayIsRecordedWithItsParameters)
{
    AudioSource* source = MakeSource({1, 2, 3}, Tone("Tone", 0.1f));
    source->volume = 0.6f;
    source->pitch = 1.5f;
    source->spatialBlend = 1.0f;
    source->minDistance = 2.0f;
    source->maxDistance = 40.0f;
    source->loop = true;
    source->Play();
    // The source is looping at this point, so the one-shot shows that it does not take that
    // setting over.
    source->PlayOneShot(Tone("Shot", 0.1f), 0.5f);
    AudioSource::PlayClipAtPoint(Tone("AtPoint", 0.1f), {7, 0, -4}, 0.8f, 0.7f, 1.2f, 3.0f, 30.0f);

    // Read without running a frame: a ready clip is recorded as soon as it is played, in the order
    // of the calls.
    const auto& plays = Recorder().Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "Tone");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
    EXPECT_EQ(plays[0].position, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(plays[0].spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(plays[0].minDistance, 2.0f);
    EXPECT_FLOAT_EQ(plays[0].maxDistance, 40.0f);
    EXPECT_TRUE(plays[0].loop);

    // A one-shot plays once at the source's volume times its own scale.
    EXPECT_EQ(plays[1].clip, "Shot");
    // The source's 0.6 times the one-shot's own 0.5.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.3f);
    EXPECT_FALSE(plays[1].loop);

    EXPECT_EQ(plays[2].clip, "AtPoint");
    EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
    EXPECT_EQ(plays[2].position, Vector3(7, 0, -4));
    EXPECT_FLOAT_EQ(plays[2].spatialBlend, 0.7f);
    EXPECT_FLOAT_EQ(plays[2].pitch, 1.2f);
    EXPECT_FLOAT_EQ(plays[2].minDistance, 3.0f);
    EXPECT_FLOAT_EQ(plays[2].maxDistance, 30.0f);
}

TEST_F(AudioSourceTest, PlayClipAtPointObjectGoesOnceTheClipHasEnded)
{
    AudioSource::PlayClipAtPoint(Tone("Thud", 0.1f), {0, 0, 5});
    // Three frames are 0.05 s, half the clip, so its object and voice must still be there. The 0.2
    // s that follows takes it well past the end.
    Step(3);
    ASSERT_NE(GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(Audio::VoiceCount(), 1u);

    RunFor(0.2f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, VoiceFollowsItsObjectAndTheListener)
{
    GameObject* ears = GameObject::Create("Camera");
    ears->AddComponent<AudioListener>();
    AudioSource* source = MakeSource({0, 0, 1}, Tone("Hum", 1.0f));
    source->spatialBlend = 1.0f;
    source->maxDistance = 10.0f;
    source->loop = true;
    source->Play();
    // Fetches the mix anew on each call, since every step may change it. at(0) throws if the voice
    // has gone, where plain indexing would be undefined.
    auto mix = [&] { return Recorder().Voices().at(0).mix; };

    Step();
    EXPECT_FLOAT_EQ(mix().gain, 1.0f);
    // Three units to the right, inside the range of 10, so the sound is weaker but still on its
    // side.
    source->transform()->SetPosition({3, 0, 0});
    Step();
    EXPECT_NEAR(mix().direction.x, 1.0f, 1e-4f) << "a source on the right is heard on the right";
    EXPECT_LT(mix().gain, 1.0f);

    // The listener turns to face +X: the same source is now straight ahead.
    ears->transform()->SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_NEAR(mix().direction.z, 1.0f, 1e-4f);

    // Twelve units is beyond the maximum distance of 10, so the gain is expected to be exactly
    // zero and not merely small.
    source->transform()->SetPosition({12, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(mix().gain, 0.0f);
}

TEST_F(AudioSourceTest, StopPauseAndLoopDecideWhatIsPlaying)
{
    AudioSource* looped = MakeSource({}, Tone("Loop", 0.1f));
    looped->loop = true;
    AudioSource* once = MakeSource({}, Tone("Once", 0.1f));
    looped->Play();
    once->Play();
    // Three times the length of either tone: the looped one has started over, and the other has
    // ended.
    RunFor(0.3f);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_FALSE(once->isPlaying());

    looped->Pause();
    EXPECT_FALSE(looped->isPlaying());
    looped->UnPause();
    EXPECT_TRUE(looped->isPlaying());

    // The extra tone lasts 1 s and no frame runs before Stop, so it cannot have ended by itself.
    // The count of zero then covers both of the source's voices.
    looped->PlayOneShot(Tone("Extra", 1.0f));
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying()) << "Stop silences one-shots too";
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, EveryMadeClipIsReadiedForTheDeviceWhenASceneLoads)
{
    AudioLibrary::Main().Add(Tone("Arrow Release", 0.2f));
    // Music still being made on the worker is readied later, at its first play.
    AudioLibrary::Main().Add(std::make_shared<AudioClip>("Unmade Music", 30.0f));
    // The scene load is what hands clips to the backend, so both have to be in the library before
    // it.
    World::Get().LoadSceneNow(0);
    const std::vector<std::string>& prepared = Recorder().Prepared();
    EXPECT_NE(std::find(prepared.begin(), prepared.end(), "Arrow Release"), prepared.end());
    EXPECT_EQ(std::find(prepared.begin(), prepared.end(), "Unmade Music"), prepared.end());
    EXPECT_TRUE(Recorder().Plays().empty()) << "readied, not played";
}

TEST_F(AudioSourceTest, SceneSourceWithPlayOnAwakePlaysItsNamedClipAndStopsWhenSwitchedOff)
{
    AudioLibrary::Main().Add(Tone("Ambience", 1.0f));
    // Holds back waking until EndConstruction, so the clip name and loop are in place when the
    // source starts by itself. Nothing here calls Play or turns play on awake on; it is the
    // default.
    World::Get().BeginConstruction();
    GameObject* object = GameObject::Create("Brook");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = "Ambience";
    source->loop = true;
    World::Get().EndConstruction();

    ASSERT_EQ(Recorder().Plays().size(), 1u);
    EXPECT_EQ(Recorder().Plays()[0].clip, "Ambience");
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Switching the object on again starts the clip anew, which the backend sees as a second play
    // and not as a resumed voice.
    EXPECT_EQ(Recorder().Plays().size(), 2u);
}

TEST_F(AudioSourceTest, ClipStillBeingMadeStartsWhenReady)
{
    // Has a length but no samples yet, like a clip the worker has not finished.
    auto music = std::make_shared<AudioClip>("Music", 0.5f);
    AudioSource* source = MakeSource({}, music);
    source->Play();
    Step();
    // The source already counts as playing while it waits, though the backend has been told
    // nothing.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Recorder().Plays().empty());

    // 22050 samples at 44100 a second match the 0.5 s the clip was declared with.
    music->SetData(std::vector<float>(22050, 0.25f));
    Step();
    ASSERT_EQ(Recorder().Plays().size(), 1u);
    EXPECT_EQ(Recorder().Plays()[0].clip, "Music");
}

TEST_F(AudioSourceTest, MissingClipIsReportedOnceAndPlaysNothing)
{
    // Has to exist before the first Play, or the message would be missed.
    LogCapture log;
    AudioSource* source = MakeSource({}, nullptr);
    source->clip = "NoSuchClip";
    source->Play();
    // The second call fails the same way, but the count below must stay at one, so a sound played
    // often does not flood the log.
    source->Play();
    EXPECT_EQ(log.Count("AudioSource on 'Emitter': no audio clip named 'NoSuchClip'"), 1u);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Recorder().Plays().empty());
}

}  // namespace
