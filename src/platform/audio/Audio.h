// The sound service: which backend plays, every voice that is sounding and whose it is, and the
// per-frame pass that moves voices with their sources and the listener and clears finished ones.
// Main thread only; nothing here waits on the sound device.
#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"

class AudioClip;
class AudioSource;
class NullAudioBackend;

class Audio {
public:
    // Starts sound on that backend; again with the same kind does nothing. OpenAL on a machine
    // without a sound device falls back to the silent backend with one log line.
    static void Install(AudioBackendKind kind);
    // Stops every voice and closes the device. The frame hook stays and does nothing.
    static void Shutdown();
    static bool IsInstalled();
    // The backend actually playing (Null after a fallback).
    static AudioBackendKind Kind();
    // The recording backend, when that is what plays; null otherwise.
    static NullAudioBackend* Recorder();
    static size_t VoiceCount();

    // Used by AudioSource. A voice of a clip that is still being made starts once it is ready.
    static VoiceId Start(
        AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot);
    static void Stop(VoiceId voice);
    static void StopAll(const AudioSource& source);
    static void SetPaused(const AudioSource& source, bool paused);
    // Some voice of the source is sounding (started or waiting for its clip) and not paused.
    static bool IsPlaying(const AudioSource& source);
    // The source's object goes once the source has no voice left (PlayClipAtPoint).
    static void DestroyWhenDone(AudioSource& source);

    // The end-of-frame pass; Install hooks it into the world.
    static void EndFrame();
    // Readies every made clip of the game's library on the backend; Install hooks it to each
    // scene load, so no sound is copied to the device in the frame it is first heard.
    static void PrepareClips();
};
