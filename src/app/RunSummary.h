// The one JSON line a run ends with, so scripts and tests can read the result, and the frame
// cost: frames run, their wall-clock time and the mean milliseconds a frame.
#pragma once
#include <string>

struct RunSummary {
    int scene = -1;
    int level = 0;
    std::string outcome = "running";  // "completed", "failed" or "running"
    double time = 0.0;                // game time in seconds
    int playerCoin = 0;
    int enemyCounter = 0;
    long frames = 0;     // frames run
    double wall = 0.0;   // wall-clock seconds of the frame loop
    std::string goal;    // with --autoplay: the bot's goal at the end ("done" when all were met)
    std::string reason;  // why a failed mission was lost ("time up", "player died", ...)

    std::string ToJson() const;
};
