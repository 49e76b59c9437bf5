// "ride <name>": steps onto the named moving thing (a boat's deck) and stays on it until it has
// come to rest for 2 s after moving. On board the bot keeps to the middle of the deck and does
// not break off to fight: stepping off a boat in mid-river means a swim.
#pragma once
#include <string>

#include "app/autoplay/BotGoal.h"

class RideGoal final : public BotGoal {
public:
    static constexpr float RestSeconds = 2.0f;
    static constexpr float OnDeck = 0.8f;  // metres from the deck's middle that count as aboard

    explicit RideGoal(std::string name) : name(std::move(name)) { }
    bool Tick(BotContext& bot) override;
    bool Defends() const override { return aboard ? false : true; }

private:
    bool Aboard(const BotContext& bot, const GameObject& deck) const;

    std::string name;
    bool aboard = false;
    bool moved = false;
    Vector3 boardedAt, lastSeen;
    float restingSince = 0.0f;
    bool warned = false;
};
