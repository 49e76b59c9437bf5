// "use <name>": every active object of that name, nearest first, is walked up to and used with
// the use action: the bot looks at it from within reach and taps Use, as a player does. Each is
// used once (a crate goes when taken; a lever stays pulled); one the bot cannot get to use is
// left after a while so the rest are still taken. "use <name> within <metres>" takes only those
// that near the bot when the goal begins (the crates of one house, before walking to the next).
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/BotGoal.h"
#include "platform/core/Ref.h"

class UseGoal final : public BotGoal {
public:
    static constexpr float RetrySeconds = 0.5f;  // a tap that did not take is tried again after this
    static constexpr float GiveUpSeconds = 30.0f;

    // What there is to use now, wherever it lies.
    using Finder = std::function<std::vector<GameObject*>(const BotContext& bot)>;

    UseGoal(std::string name, float within);
    // Uses what the finder finds (the spent arrows round the bot), named so in the log.
    UseGoal(std::string what, Finder finder)
        : name(std::move(what)), within(0.0f), find(std::move(finder)) { }
    bool Tick(BotContext& bot) override;

private:
    GameObject* Nearest(const BotContext& bot) const;
    void Approach(BotContext& bot, GameObject& thing, Vector3 point);
    bool InReach(const BotContext& bot, const GameObject& thing, Vector3 point) const;
    bool Aimed(const BotContext& bot, const GameObject& thing) const;

    std::string name;
    float within;
    Finder find;
    bool started = false;
    std::set<int> listed;  // with `within`: the instance ids of those near at the start
    std::set<int> done;    // instance ids of objects used, or left
    Ref<GameObject> current;
    float currentSince = 0.0f;
    float pressedAt = -1000.0f;
};
