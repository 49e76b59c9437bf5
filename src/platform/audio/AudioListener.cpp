/*
 * Tracks the enabled listeners and tells the audio service where sound is heard from. OnEnable
 * appends and OnDisable removes, and Current takes the last entry, so disabling the newest
 * listener gives hearing back to the one enabled before it. Pose combines that listener's
 * transform with the master volume.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<AudioListener> registration("AudioListener", nullptr);

// Enabled listeners, oldest first.
std::vector<Ref<AudioListener>>& Enabled()
{
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}

void Forget(const AudioListener* listener)
{
    auto& listeners = Enabled();
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                        [listener](const Ref<AudioListener>& ref) { return !ref || ref.get() == listener; }),
        listeners.end());
}

}  // namespace

void AudioListener::OnEnable()
{
    // Removing first avoids a duplicate, moves a re-enabled listener to the end and drops dead
    // references, so the count below covers live listeners only.
    Forget(this);
    Enabled().push_back(this);
    // Two cameras with ears is a scene mistake; say so once, when it happens.
    if (Enabled().size() == 2)
        Debug::LogWarning(
            "There are 2 audio listeners in the scene; the one on '" + gameObject()->name + "' hears");
}

void AudioListener::OnDisable() { Forget(this); }

AudioListener* AudioListener::Current()
{
    // Null matches no live listener, so this only prunes dead references and leaves back() usable.
    Forget(nullptr);
    auto& listeners = Enabled();
    return listeners.empty() ? nullptr : listeners.back().get();
}

ListenerPose AudioListener::Pose()
{
    ListenerPose pose;
    pose.masterVolume = volume;
    if (AudioListener* listener = Current()) {
        pose.position = listener->transform()->position();
        pose.rotation = listener->transform()->rotation();
    }
    return pose;
}
