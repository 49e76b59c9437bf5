/*
 * Turns the settings on a scene object into voices of the audio service. Play and PlayOneShot
 * resolve a clip and call Audio::Start; the service then calls SettingsFor as it starts and mixes
 * each voice, so changes to volume, pitch or position reach sounds already playing. Only the main
 * voice's id is kept here, while one-shots are found through their source. Disabling or destroying
 * the component stops them all.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<AudioSource> registration("AudioSource", [](TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("loop", &AudioSource::loop);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("minDistance", &AudioSource::minDistance);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("mute", &AudioSource::mute);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
});

}  // namespace

// mainVoice and missingName are left at their defaults: with a copied id, the copy's Play would
// cut the original's voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), loop(other.loop),
      playOnAwake(other.playOnAwake), spatialBlend(other.spatialBlend), minDistance(other.minDistance),
      maxDistance(other.maxDistance), pitch(other.pitch), mute(other.mute), clipObject(other.clipObject)
{
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value)
{
    // The name must match the object, since Resolve uses clipObject only while clip still names
    // it.
    clip = value ? value->name() : std::string();
    clipObject = std::move(value);
}

void AudioSource::Play()
{
    // Comes before the checks below, so Play on a disabled source or with an empty clip name still
    // silences the earlier sound. One-shots play on.
    if (mainVoice) Audio::Stop(mainVoice);
    mainVoice = 0;
    if (!isActiveAndEnabled() || clip.empty()) return;
    if (auto found = Resolve(clip)) mainVoice = Audio::Start(*this, std::move(found), 1.0f, false);
}

void AudioSource::Stop()
{
    Audio::StopAll(*this);
    mainVoice = 0;
}

void AudioSource::Pause() { Audio::SetPaused(*this, true); }

void AudioSource::UnPause() { Audio::SetPaused(*this, false); }

bool AudioSource::isPlaying() const { return Audio::IsPlaying(*this); }

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale)
{
    if (auto found = Resolve(clipName)) PlayOneShot(std::move(found), volumeScale);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
    // The voice id is dropped, so a one-shot cannot be stopped alone, only through Stop, which
    // ends everything on this source.
    if (!oneShot || !isActiveAndEnabled()) return;
    Audio::Start(*this, std::move(oneShot), volumeScale, true);
}

AudioSource* AudioSource::PlayClipAtPoint(const std::string& clipName, Vector3 position, float volume,
    float spatialBlend, float pitch, float minDistance, float maxDistance)
{
    auto found = AudioClip::Find(clipName);
    if (!found) {
        Debug::LogWarning("PlayClipAtPoint: no audio clip named '" + clipName + "'");
        return nullptr;
    }
    return PlayClipAtPoint(std::move(found), position, volume, spatialBlend, pitch, minDistance, maxDistance);
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> oneShot, Vector3 position,
    float volume, float spatialBlend, float pitch, float minDistance, float maxDistance)
{
    if (!oneShot) return nullptr;
    GameObject* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    // The clip name is still empty at this point, so an OnEnable during AddComponent starts
    // nothing. With the flag off, enabling the object again later does not replay the sound.
    source->playOnAwake = false;
    source->volume = volume;
    source->spatialBlend = spatialBlend;
    source->pitch = pitch;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->SetClip(std::move(oneShot));
    source->Play();
    // The object is destroyed by the end-of-frame pass once no voice is left, so callers should
    // not keep the returned pointer beyond the sound.
    Audio::DestroyWhenDone(*source);
    return source;
}

void AudioSource::OnEnable()
{
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool oneShot) const
{
    VoiceSettings settings;
    // A source at volume 0.5 playing a one-shot at scale 0.4 asks for 0.2.
    settings.volume = volume * volumeScale;
    settings.pitch = pitch;
    // A one-shot on a looping source must still end, or its voice would stay in the service until
    // stopped.
    settings.loop = loop && !oneShot;
    settings.mute = mute;
    settings.spatialBlend = spatialBlend;
    settings.minDistance = minDistance;
    settings.maxDistance = maxDistance;
    settings.position = transform()->position();
    return settings;
}

std::shared_ptr<const AudioClip> AudioSource::Resolve(const std::string& name) const
{
    // Assigning another name to clip makes this test fail, so the library is asked instead and the
    // old object is ignored.
    if (clipObject && clipObject->name() == name) return clipObject;
    if (auto found = AudioClip::Find(name)) return found;
    // Only the latest missing name is remembered, which is enough to keep a sound repeated on
    // every step from filling the log.
    if (missingName != name) {
        missingName = name;
        Debug::LogWarning("AudioSource on '" + gameObject()->name + "': no audio clip named '" + name + "'");
    }
    return nullptr;
}
