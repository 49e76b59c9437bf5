/*
 * Keeps one list of voices that Start fills, Mix and SetPaused alter, and Stop or EndFrame
 * empties. EndFrame is the clock: it advances every unpaused voice, then retires one-shots that
 * have reached their clip's length. Ids from both Stop and natural endings collect in a shared
 * list, which EndFrame hands over once and clears.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

bool NullAudioBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
    const VoiceSettings& settings, const VoiceMix& mix)
{
    plays.push_back({clip->name(), settings.volume, settings.position, settings.spatialBlend, settings.pitch,
        settings.minDistance, settings.maxDistance, settings.loop, mix.gain});
    voices.push_back({voice, clip->name(), mix, clip->length(), 0.0f, false});
    return true;
}

void NullAudioBackend::Mix(VoiceId voice, const VoiceMix& mix)
{
    if (NullVoice* found = Voice(voice)) found->mix = mix;
}

void NullAudioBackend::Stop(VoiceId voice)
{
    auto gone
        = std::remove_if(voices.begin(), voices.end(), [voice](const NullVoice& v) { return v.id == voice; });
    if (gone == voices.end()) return;
    voices.erase(gone, voices.end());
    ended.push_back(voice);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused)
{
    if (NullVoice* found = Voice(voice)) found->paused = paused;
}

void NullAudioBackend::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    if (clip) prepared.push_back(clip->name());
}

std::vector<VoiceId> NullAudioBackend::EndFrame(float realSeconds)
{
    // Sound runs on real time: a paused game (time scale 0) still hears its menu clicks end.
    for (NullVoice& voice : voices)
        if (!voice.paused) voice.played += realSeconds * voice.mix.pitch;
    for (auto it = voices.begin(); it != voices.end();) {
        // Played time includes pitch, so a 1 s clip at pitch 2 ends after 0.5 s of frames. A
        // looping voice stays until Stop, and its played time keeps growing past the length.
        if (!it->mix.loop && it->played >= it->length) {
            ended.push_back(it->id);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<VoiceId> done;
    done.swap(ended);
    return done;
}

const NullVoice* NullAudioBackend::FindVoice(VoiceId voice) const
{
    for (const NullVoice& v : voices)
        if (v.id == voice) return &v;
    return nullptr;
}

// Casting const away is valid because this method is non-const, so the voices it reaches are too.
NullVoice* NullAudioBackend::Voice(VoiceId voice) { return const_cast<NullVoice*>(FindVoice(voice)); }
