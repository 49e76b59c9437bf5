/*
 * Plays clips by pairing each voice id with a source from a pool made once in the constructor.
 * Start finds or uploads the clip's buffer, takes a slot, sets it up and plays it; later calls
 * look the slot up by id. EndFrame polls the device for sources that have run out and adds the ids
 * displaced by newer sounds. Uploaded buffers stay until the destructor, which needs the context
 * still current to delete them.
 */
#include "platform/audio/OpenALBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioClip.h"

std::unique_ptr<OpenALBackend> OpenALBackend::Open(std::string& whyNot)
{
    // OpenAL Soft writes its own complaints to the console; the engine says it in one line.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        whyNot = "no sound device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // On failure the context goes before its device, since a device cannot be closed while it
    // still has a context.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "the sound device refused a context";
        return nullptr;
    }
    // From here the backend owns device and context, so the early return below releases both
    // through the destructor.
    std::unique_ptr<OpenALBackend> backend(new OpenALBackend(device, context));
    if (backend->slots.empty()) {
        whyNot = "the sound device gave no voices";
        return nullptr;
    }
    return backend;
}

OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context) : device(device), context(context)
{
    // Gains are computed per frame from the listener (SpatialMix); OpenAL only pans.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    for (int i = 0; i < PoolSize; ++i) {
        ALuint source = 0;
        // Reading the error clears it, so the check after alGenSources sees only that call's
        // result. The first failure ends the loop, and the pool is then smaller than PoolSize.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        // Positions are relative to the listener, which lets Apply pass a direction without
        // setting any listener position.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        slots.push_back({source});
    }
}

OpenALBackend::~OpenALBackend()
{
    for (Slot& slot : slots) {
        alSourceStop(slot.source);
        // A buffer cannot be deleted while a source still uses it, so sources are detached and
        // deleted before the uploads.
        alSourcei(slot.source, AL_BUFFER, 0);
        alDeleteSources(1, &slot.source);
    }
    for (auto& [clip, upload] : uploads) alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool OpenALBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
    const VoiceSettings& settings, const VoiceMix& mix)
{
    ALuint buffer = BufferOf(clip);
    // The buffer comes first, so a failed upload does not cut off a sounding voice.
    Slot* slot = buffer ? TakeSlot() : nullptr;
    if (!slot) return false;
    slot->voice = voice;
    slot->startedAt = ++starts;
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(slot->source, mix);
    slot->looping = mix.loop;
    alSourcePlay(slot->source);
    return true;
}

void OpenALBackend::Mix(VoiceId voice, const VoiceMix& mix)
{
    if (Slot* slot = FindSlot(voice)) {
        Apply(slot->source, mix);
        slot->looping = mix.loop;
    }
}

void OpenALBackend::Stop(VoiceId voice)
{
    if (Slot* slot = FindSlot(voice)) Release(*slot);
}

void OpenALBackend::SetPaused(VoiceId voice, bool paused)
{
    Slot* slot = FindSlot(voice);
    if (!slot) return;
    if (paused)
        alSourcePause(slot->source);
    else
        alSourcePlay(slot->source);
}

void OpenALBackend::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    if (clip && clip->IsReady()) BufferOf(clip);
}

std::vector<VoiceId> OpenALBackend::EndFrame(float)
{
    std::vector<VoiceId> done;
    done.swap(ended);
    for (Slot& slot : slots) {
        if (!slot.voice) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        // Paused sources report AL_PAUSED, so they keep their slot.
        if (state == AL_STOPPED) {
            done.push_back(slot.voice);
            Release(slot);
        }
    }
    return done;
}

// Voice ids must be nonzero, because 0 marks a free slot and would match one here.
OpenALBackend::Slot* OpenALBackend::FindSlot(VoiceId voice)
{
    for (Slot& slot : slots)
        if (slot.voice == voice) return &slot;
    return nullptr;
}

// A free voice, or else the oldest one-shot: a new sound matters more than the tail of an old one.
// Looping voices (music, ambience) are never taken.
OpenALBackend::Slot* OpenALBackend::TakeSlot()
{
    Slot* oldest = nullptr;
    for (Slot& slot : slots) {
        if (!slot.voice) return &slot;
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            // Played out this frame, not yet reported.
            ended.push_back(slot.voice);
            Release(slot);
            return &slot;
        }
        if (!slot.looping && (!oldest || slot.startedAt < oldest->startedAt)) oldest = &slot;
    }
    // If each slot holds a looping voice that is still active, oldest stays null and Start returns
    // false. Otherwise the one-shot with the lowest start number yields: of starts 7 and 9, 7
    // goes.
    if (oldest) {
        ended.push_back(oldest->voice);
        Release(*oldest);
    }
    return oldest;
}

ALuint OpenALBackend::BufferOf(const std::shared_ptr<const AudioClip>& clip)
{
    // The raw pointer is a sound key because the stored shared_ptr keeps the clip alive, so its
    // address cannot be reused by another clip.
    auto found = uploads.find(clip.get());
    if (found != uploads.end()) return found->second.buffer;

    const std::vector<float>& data = clip->Data();
    std::vector<ALshort> pcm(data.size());
    // Clamping prevents overflow of the 16-bit range: 1.5 becomes 32767, and -1 becomes -32767.
    for (size_t i = 0; i < data.size(); ++i)
        pcm[i] = static_cast<ALshort>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
        AudioClip::frequency);
    // A failed upload is not stored, so the next request for the clip tries again.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    uploads[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenALBackend::Release(Slot& slot)
{
    // Stopping must come first: OpenAL refuses to change the buffer of a playing or paused source.
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.voice = 0;
    slot.looping = false;
}

void OpenALBackend::Apply(ALuint source, const VoiceMix& mix)
{
    // The world is left-handed with +Z ahead; OpenAL is right-handed and looks down -Z.
    alSourcef(source, AL_GAIN, mix.gain);
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
}
