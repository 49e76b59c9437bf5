/*
 * Picks a clip name from the tag of the ground and plays it through an AudioSource on the same
 * object. A caller asks StepFor or LandingFor for the name and hands it to PlayStep or
 * PlayLanding; both end in Play and differ only in the volume scale they pass.
 */
#include "platform/kit/Footsteps.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
const TypeRegistration<Footsteps> registration("Footsteps", [](TypeBuilder<Footsteps>& t) {
    t.Field("dirtStep", &Footsteps::dirtStep);
    t.Field("woodStep", &Footsteps::woodStep);
    t.Field("metalStep", &Footsteps::metalStep);
    t.Field("stoneStep", &Footsteps::stoneStep);
    t.Field("waterStep", &Footsteps::waterStep);
    t.Field("dirtLand", &Footsteps::dirtLand);
    t.Field("woodLand", &Footsteps::woodLand);
    t.Field("metalLand", &Footsteps::metalLand);
    t.Field("stoneLand", &Footsteps::stoneLand);
    t.Field("waterLand", &Footsteps::waterLand);
    t.Field("stepVolume", &Footsteps::stepVolume);
});
}  // namespace

// The match is exact and case-sensitive. The result refers to the component's own field, so it
// must not be kept longer than the component lives.
const std::string& Footsteps::StepFor(std::string_view groundTag) const
{
    if (groundTag == "Water") return waterStep;
    if (groundTag == "Wood") return woodStep;
    if (groundTag == "Metal") return metalStep;
    if (groundTag == "Stone") return stoneStep;
    return dirtStep;
}

const std::string& Footsteps::LandingFor(std::string_view groundTag) const
{
    if (groundTag == "Water") return waterLand;
    if (groundTag == "Wood") return woodLand;
    if (groundTag == "Metal") return metalLand;
    if (groundTag == "Stone") return stoneLand;
    return dirtLand;
}

void Footsteps::PlayStep(const std::string& clip) { Play(clip, stepVolume); }
void Footsteps::PlayLanding(const std::string& clip) { Play(clip, 1.0f); }

void Footsteps::Play(const std::string& clip, float scale)
{
    if (clip.empty()) return;
    AudioSource* source = GetComponent<AudioSource>();
    // The source is added at the first sound when the object has none.
    if (!source) {
        source = gameObject()->AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    // Read again for each sound, so a changed setting takes effect from the next one.
    source->volume = PlayerPrefs::GetFloat("Sound", 1.0f);
    source->PlayOneShot(clip, scale);
}
