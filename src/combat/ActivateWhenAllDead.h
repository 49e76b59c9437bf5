// Brings the next part of a mission on once a group of characters is beaten: the goal zone after
// the last wave, the campfire once the ward is clear, the next wave after this one. A watched
// character counts as beaten when its hit points are gone or its object is.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterDamage;

class ActivateWhenAllDead final : public Component {
public:
    std::vector<Ref<GameObject>> Watched;   // the characters' roots, each with its CharacterDamage
    std::vector<Ref<GameObject>> Activate;  // switched on once every watched character is beaten
    float Delay = 0.0f;                     // seconds of game time from the last death

    void Start() override;
    void Update() override;

    // Switches the objects on; run as a delayed call once the group is beaten.
    void ActivateFunc();

    bool triggered() const { return fired; }

private:
    bool AllBeaten() const;

    std::vector<Ref<CharacterDamage>> health;  // by Watched's index; null where it has none
    bool fired = false;
};
