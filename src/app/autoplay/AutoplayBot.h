// The autoplay bot (--autoplay): plays the mission through the player's named controls alone,
// as a player would, following the goal list the level carries. Each frame, ahead of the game's
// input step, it looks at the world, works on the goal at hand (breaking off to fight opponents
// that come near), and puts its wishes on the controls. It stops the moment the mission's
// outcome is decided. A level without a goal list, or with a line the bot cannot read, is an
// error that ends the run. A list given on the command line stands in for the level's own (to
// play a mission another way, e.g. to see it lost).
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
    // read in the same frame. The hook lets go of the bot once it is destroyed. Goals, when
    // given, are played instead of every level's own list.
    static std::shared_ptr<AutoplayBot> Install(World& world, std::vector<std::string> goals = {});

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
    void NoteFallen();

    BotContext bot;
    FoeWatch foes;
    ArrowGathering gathering;
    int missionId = 0;
    float lastHealth = 0.0f;
    bool started = false;
    bool stopped = false;
    std::vector<std::string> given;  // the goal lines that replace the level's, if any
    std::vector<Goal> list;
    size_t index = 0;
    std::unique_ptr<BotGoal> working;
    std::string fault;
};
