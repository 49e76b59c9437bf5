#include "app/RunSummary.h"

#include <cmath>
#include <nlohmann/json.hpp>

std::string RunSummary::ToJson() const
{
    // Game time to the millisecond is all a script needs and keeps the line stable.
    double rounded = std::round(time * 1000.0) / 1000.0;
    nlohmann::ordered_json line = {{"scene", scene}, {"level", level}, {"outcome", outcome},
        {"time", rounded}, {"PlayerCoin", playerCoin}, {"EnemyCounter", enemyCounter}};
    return line.dump();
}
