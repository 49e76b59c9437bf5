#include "app/RunSummary.h"

#include <cmath>
#include <nlohmann/json.hpp>

std::string RunSummary::ToJson() const
{
    // Times to the millisecond are all a script needs, and keep the line stable.
    auto rounded = [](double seconds) { return std::round(seconds * 1000.0) / 1000.0; };
    nlohmann::ordered_json line = {{"scene", scene}, {"level", level}, {"outcome", outcome},
        {"time", rounded(time)}, {"PlayerCoin", playerCoin}, {"EnemyCounter", enemyCounter},
        {"frames", frames}, {"wall", rounded(wall)},
        {"frameMs", frames > 0 ? rounded(wall * 1000.0 / static_cast<double>(frames)) : 0.0}};
    if (!goal.empty()) line["goal"] = goal;
    if (!reason.empty()) line["reason"] = reason;
    return line.dump();
}
