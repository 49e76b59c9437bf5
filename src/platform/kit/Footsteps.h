// The player's footsteps and landings, by what he walks on: the ground's tag ("Water", "Dirt",
// "Wood", "Metal", "Stone") picks the sounds. It sits on the camera object; the walker tells it
// when a stride is taken or the player lands.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

class Footsteps final : public Component {
public:
    std::string dirtStep = "Footstep_Dirt", woodStep = "Footstep_Wood", metalStep = "Footstep_Metal";
    std::string stoneStep = "Footstep_Stone", waterStep = "Footstep_Water";
    std::string dirtLand = "Landing_Dirt", woodLand = "Landing_Wood", metalLand = "Landing_Metal";
    std::string stoneLand = "Landing_Stone", waterLand = "Landing_Water";
    float stepVolume = 0.7f;  // strides are quieter than landings

    // A ground tag's sounds; any other tag walks and lands on dirt.
    const std::string& StepFor(std::string_view groundTag) const;
    const std::string& LandingFor(std::string_view groundTag) const;

    // Both play at the effects volume; an empty clip name plays nothing.
    void PlayStep(const std::string& clip);
    void PlayLanding(const std::string& clip);

private:
    void Play(const std::string& clip, float scale);
};
