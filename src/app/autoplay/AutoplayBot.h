// The autoplay bot (--autoplay): plays the mission through the player's named controls alone,
// as a player would, following the goal list the level carries. Each frame, ahead of the game's
// input step, it looks at the world, works on the goal at hand (breaking off to fight opponents
// that come near), and puts its wishes on the controls. It stops the moment the mission's
// outcome is decided. A level without a goal list, or with a line the bot cannot read, is an
// error that ends the run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/ArrowGathering.h"
#include "app/autoplay/BotGoal.h"
#include "app/autoplay/FoeWatch.h"
#include "app/autoplay/GoalList.h"
#include "platform/core/Ref.h"

class World;

class AutoplayBot : public std::enable_shared_from_this<AutoplayBot> {
public:
    static constexpr float DefendWithin = 12.0f;  // metres: opponents this near are fought first

    // Hooks the bot into the world's frames, ahead of the input step so that what it presses is
    // read in the same frame. The hook lets go of the bot once it is destroyed.
    static std::shared_ptr<AutoplayBot> Install(World& world);

    // One frame of play; the world's hook runs it.
    void Frame();

    // Why the bot cannot play this mission (empty while it can).
    const std::string& error() const { return fault; }
    // The goal being worked on, as written, "done" when the list is finished, or "" before start.
    std::string CurrentGoal() const;

private:
    bool ReadGoals();
    void Play();
    void Defend(GameObject& threat);
    void ReportHurt();

    BotContext bot;
    FoeWatch foes;
    ArrowGathering gathering;
    int missionId = 0;
    float lastHealth = 0.0f;
    bool started = false;
    bool stopped = false;
    std::vector<Goal> list;
    size_t index = 0;
    std::unique_ptr<BotGoal> working;
    std::string fault;
};
