// "zone": into the nearest goal zone (a trigger tagged "CompleteTaskPanel"). The mission shows
// its task panel on the way in and completes a few seconds later; the bot waits it out.
#pragma once
#include "app/autoplay/BotGoal.h"

class ZoneGoal final : public BotGoal {
public:
    bool Tick(BotContext& bot) override;

private:
    bool warned = false;
};
