// Keeps the bot from fighting a foe it cannot get at for ever (one on a wall it cannot climb,
// behind a fence it cannot pass): a fight that has not hurt the foe for a while is given up, and
// that foe is left alone for a time while the bot goes on with the rest.
#pragma once
#include <map>

#include "platform/core/Ref.h"

class CharacterDamage;

class FoeWatch {
public:
    static constexpr float GiveUpSeconds = 25.0f;
    static constexpr float LeaveForSeconds = 30.0f;

    // Called each frame the foe is fought; true on the frame the fight is given up.
    bool GivingUp(const CharacterDamage& foe);
    bool LeftAlone(const CharacterDamage& foe) const;

private:
    Ref<CharacterDamage> fighting;
    float since = 0.0f, health = 0.0f;
    std::map<int, float> leftUntil;  // by instance id, game time
};
