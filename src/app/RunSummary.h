// The one JSON line a headless run ends with, so scripts and tests can read the result.
#pragma once
#include <string>

struct RunSummary {
    int scene = -1;
    int level = 0;
    std::string outcome = "running";  // "completed", "failed" or "running"
    double time = 0.0;                // game time in seconds
    int playerCoin = 0;
    int enemyCounter = 0;

    std::string ToJson() const;
};
