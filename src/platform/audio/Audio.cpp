/*
 * Keeps one list of voices between the audio sources and whichever backend plays them. Start adds
 * a voice and tries to hand it to the backend; a voice whose clip is not ready waits in the list.
 * EndFrame then retries waiting voices, refreshes the mix of started ones, removes those the
 * backend reports as ended, and lastly destroys temporary objects left without a voice. The
 * functions share one State, where a voice exists only while a backend does: Start installs one if
 * needed, and Shutdown empties the list before dropping it.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/audio/SpatialMix.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

// One sounding of a clip. The shared clip pointer keeps the samples alive even if the library
// replaces its clips meanwhile, and source reads as null once the component is gone, which
// EndFrame takes as the order to stop.
struct Voice {
    VoiceId id = 0;
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool started = false;  // handed to the backend; false while its clip is still being made
    bool paused = false;
};

struct State {
    std::unique_ptr<AudioBackend> backend;
    // The kind asked for, which differs from the backend's own kind after a fallback to silence.
    std::optional<AudioBackendKind> requested;
    std::vector<Voice> voices;
    std::vector<Ref<AudioSource>> temporaries;  // PlayClipAtPoint objects
    // Starts at 1 because Start returns 0 for "no voice".
    VoiceId nextId = 1;
    bool hooked = false;
};

State& Service()
{
    static State state;
    return state;
}

VoiceMix MixOf(const Voice& voice, const AudioSource& source, const ListenerPose& listener)
{
    return SpatialMix::Compute(source.SettingsFor(voice.volumeScale, voice.oneShot), listener);
}

// Hands a waiting voice to the backend once its clip is made. False: it could not start.
bool TryStart(State& state, Voice& voice, const AudioSource& source, const ListenerPose& listener)
{
    // A clip still being made is no failure: the voice stays unstarted, and EndFrame calls again
    // each frame until the samples are there.
    if (!voice.clip->IsReady()) return true;
    VoiceSettings settings = source.SettingsFor(voice.volumeScale, voice.oneShot);
    if (!state.backend->Start(voice.id, voice.clip, settings, SpatialMix::Compute(settings, listener)))
        return false;
    voice.started = true;
    // A pause that came while the voice was waiting was only noted in the flag, so it is passed on
    // now.
    if (voice.paused) state.backend->SetPaused(voice.id, true);
    return true;
}

// Erasing shifts the later voices down, so callers that go on looping walk from the back. The
// backend is told only about voices it was given.
void StopVoiceAt(State& state, size_t index)
{
    if (state.voices[index].started && state.backend) state.backend->Stop(state.voices[index].id);
    state.voices.erase(state.voices.begin() + static_cast<long>(index));
}

bool HasVoice(const State& state, const AudioSource* source)
{
    return std::any_of(state.voices.begin(), state.voices.end(),
        [source](const Voice& voice) { return voice.source.get() == source; });
}

// Paused and waiting voices count as voices here, so a temporary object outlives a pause. One
// whose Play got no voice goes at the next pass.
void ReapTemporaries(State& state)
{
    auto& temporaries = state.temporaries;
    for (auto it = temporaries.begin(); it != temporaries.end();) {
        AudioSource* source = it->get();
        if (source && HasVoice(state, source)) {
            ++it;
            continue;
        }
        if (source && !source->gameObject()->IsDestroying()) Object::Destroy(source->gameObject());
        it = temporaries.erase(it);
    }
}

}  // namespace

void Audio::Install(AudioBackendKind kind)
{
    State& state = Service();
    // Compares with the requested kind, not the playing one: after OpenAL has fallen back to
    // silence, a second Install(OpenAL) returns here instead of trying the device and logging
    // again. Shutdown clears the request, so an Install after it does try again.
    if (state.backend && state.requested == kind) return;
    Shutdown();
    if (kind == AudioBackendKind::OpenAL) {
        std::string whyNot;
        state.backend = OpenALBackend::Open(whyNot);
        if (!state.backend) Debug::LogWarning("Audio: " + whyNot + "; the game runs silent");
    }
    if (!state.backend) state.backend = std::make_unique<NullAudioBackend>();
    state.requested = kind;
    // Shutdown leaves the hooks in place, so this flag keeps a later Install from adding them
    // twice and running the pass twice a frame.
    if (!state.hooked) {
        World::Get().hooks.endOfFrame.push_back(&Audio::EndFrame);
        World::Get().hooks.afterSceneLoad.push_back([](int) { PrepareClips(); });
        state.hooked = true;
    }
}

void Audio::Shutdown()
{
    State& state = Service();
    while (!state.voices.empty()) StopVoiceAt(state, state.voices.size() - 1);
    state.backend.reset();
    state.requested.reset();
}

bool Audio::IsInstalled() { return Service().backend != nullptr; }

AudioBackendKind Audio::Kind()
{
    const State& state = Service();
    return state.backend ? state.backend->kind() : AudioBackendKind::Null;
}

NullAudioBackend* Audio::Recorder() { return dynamic_cast<NullAudioBackend*>(Service().backend.get()); }

size_t Audio::VoiceCount() { return Service().voices.size(); }

VoiceId Audio::Start(
    AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot)
{
    // A game started without sound still times its voices, so scripts that wait on them work.
    if (!IsInstalled()) Install(AudioBackendKind::Null);
    State& state = Service();
    Voice voice {state.nextId++, &source, std::move(clip), volumeScale, oneShot};
    // When the backend refuses, the voice is dropped before it enters the list. A waiting voice
    // does enter it and gets a real id, so it can be stopped or paused before it sounds.
    if (!TryStart(state, voice, source, AudioListener::Pose())) return 0;
    state.voices.push_back(std::move(voice));
    return state.voices.back().id;
}

void Audio::Stop(VoiceId voice)
{
    State& state = Service();
    // An id whose voice has already ended matches nothing, so callers may hold on to old ids.
    for (size_t i = 0; i < state.voices.size(); ++i)
        if (state.voices[i].id == voice) return StopVoiceAt(state, i);
}

void Audio::StopAll(const AudioSource& source)
{
    State& state = Service();
    for (size_t i = state.voices.size(); i-- > 0;)
        if (state.voices[i].source.get() == &source) StopVoiceAt(state, i);
}

void Audio::SetPaused(const AudioSource& source, bool paused)
{
    State& state = Service();
    for (Voice& voice : state.voices) {
        if (voice.source.get() != &source || voice.paused == paused) continue;
        voice.paused = paused;
        // A waiting voice is unknown to the backend; its flag is applied in TryStart. The backend
        // needs no null check because there are no voices without one.
        if (voice.started) state.backend->SetPaused(voice.id, paused);
    }
}

bool Audio::IsPlaying(const AudioSource& source)
{
    const State& state = Service();
    return std::any_of(state.voices.begin(), state.voices.end(),
        [&source](const Voice& voice) { return voice.source.get() == &source && !voice.paused; });
}

void Audio::DestroyWhenDone(AudioSource& source) { Service().temporaries.emplace_back(&source); }

void Audio::EndFrame()
{
    State& state = Service();
    if (!state.backend) {
        // Shut down: nothing sounds, so temporary one-shot objects have nothing to wait for.
        ReapTemporaries(state);
        return;
    }
    ListenerPose listener = AudioListener::Pose();
    // Walks backwards because both the stop and the erase below remove the current entry; the
    // indices still to come stay valid.
    for (size_t i = state.voices.size(); i-- > 0;) {
        Voice& voice = state.voices[i];
        AudioSource* source = voice.source.get();
        if (!source) {
            StopVoiceAt(state, i);
        } else if (!voice.started) {
            // A refused voice never reached the backend, so it is erased without a Stop.
            if (!TryStart(state, voice, *source, listener))
                state.voices.erase(state.voices.begin() + static_cast<long>(i));
        } else {
            state.backend->Mix(voice.id, MixOf(voice, *source, listener));
        }
    }
    // Runs after the mixes, as the backend expects, and on unscaled time, so slowing or halting
    // game time does not stretch the voices.
    for (VoiceId ended : state.backend->EndFrame(Time::unscaledDeltaTime)) {
        auto gone = std::remove_if(state.voices.begin(), state.voices.end(),
            [ended](const Voice& voice) { return voice.id == ended && voice.started; });
        state.voices.erase(gone, state.voices.end());
    }
    // Comes last so that an object whose voice ended in this pass is destroyed in the same frame.
    ReapTemporaries(state);
}

void Audio::PrepareClips()
{
    State& state = Service();
    if (!state.backend) return;
    const AudioLibrary& library = AudioLibrary::Main();
    for (const std::string& name : library.Names())
        // The music still being made is readied at its first play, or at the next level.
        if (std::shared_ptr<const AudioClip> clip = library.Find(name); clip && clip->IsReady())
            state.backend->Prepare(clip);
}
