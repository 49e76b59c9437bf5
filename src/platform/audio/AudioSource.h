// A sound emitter on a scene object: a bow's twang, a gate's creak, the menu music. Its voices
// follow the object; 3D sounds fade with distance from the listener (see SpatialMix.h).
#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

class AudioClip;

class AudioSource final : public Component {
public:
    std::string clip;     // a clip name from the game's library
    float volume = 1.0f;  // 0..1, played exactly (the game sets it from its sound setting)
    bool loop = false;
    bool playOnAwake = true;     // plays whenever the source is enabled
    float spatialBlend = 0.0f;   // 0 plays as 2D, 1 fully from the object's place
    float minDistance = 1.0f;    // full volume up to here
    float maxDistance = 500.0f;  // silent from here
    float pitch = 1.0f;          // 2 plays an octave up and twice as fast
    bool mute = false;           // keeps playing, unheard

    AudioSource() = default;
    // A copy (Instantiate) has the fields but none of the voices.
    AudioSource(const AudioSource& other);

    // Sets the clip from code; its name goes into clip.
    void SetClip(std::shared_ptr<const AudioClip> value);

    // Starts the clip from its beginning, cutting the one this source was playing.
    void Play();
    // Stops every voice of this source, one-shots included.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding, and not paused.
    bool isPlaying() const;

    // Plays a clip once over whatever this source plays, at volume * volumeScale.
    void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // A one-shot at a place in the world, on a temporary object ("One shot audio") that goes when
    // the clip ends. Returns its source, or null when there is no such clip.
    static AudioSource* PlayClipAtPoint(const std::string& clipName, Vector3 position, float volume = 1.0f,
        float spatialBlend = 1.0f, float pitch = 1.0f, float minDistance = 1.0f, float maxDistance = 500.0f);
    static AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> oneShot, Vector3 position,
        float volume = 1.0f, float spatialBlend = 1.0f, float pitch = 1.0f, float minDistance = 1.0f,
        float maxDistance = 500.0f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What a voice of this source plays with this frame; read by the audio service.
    VoiceSettings SettingsFor(float volumeScale, bool oneShot) const;

private:
    std::shared_ptr<const AudioClip> Resolve(const std::string& name) const;

    std::shared_ptr<const AudioClip> clipObject;  // set from code; wins over the library's clip of that name
    VoiceId mainVoice = 0;
    mutable std::string missingName;  // warned about once, not on every footstep
};
