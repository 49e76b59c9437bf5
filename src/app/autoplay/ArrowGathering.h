// The bow's quiver runs low in a long fight: between fights the bot picks up its spent arrows that
// lie near (stuck in the ground, dropped from the fallen), with the use action as a player does,
// until the quiver holds enough again or none is left near.
#pragma once
#include <memory>
#include <vector>

#include "app/autoplay/UseGoal.h"

class ArrowGathering {
public:
    static constexpr int LowAt = 5;               // arrows left that send the bot gathering
    static constexpr int EnoughAt = 15;           // arrows that end the gathering
    static constexpr float Within = 25.0f;        // metres round the bot that are searched
    static constexpr float EmptyWithin = 100.0f;  // farther with none left: an empty bow is no bow
    static constexpr float SafeFrom = 40.0f;  // no gathering with an opponent this near (archers reach far)

    // One frame of gathering; false when there is nothing to gather (the goals go on).
    bool Tick(BotContext& bot);

    // The spent arrows of the player's quiver lying near the bot, within reach of the ground.
    static std::vector<GameObject*> SpentArrowsNear(const BotContext& bot);

private:
    std::unique_ptr<UseGoal> picking;
};
