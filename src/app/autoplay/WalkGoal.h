// "walk <name>": to the named object, until about 1.5 m from it. Mission authors lay a route of
// empty objects ("Bot Path 1", "Bot Path 2", ...) around walls and through gates with these.
#pragma once
#include <string>

#include "app/autoplay/BotGoal.h"

class WalkGoal final : public BotGoal {
public:
    static constexpr float Near = 1.5f;

    explicit WalkGoal(std::string name) : name(std::move(name)) { }
    bool Tick(BotContext& bot) override;

private:
    std::string name;
    bool warned = false;
};
