// The one JSON line a run ends with, so scripts and tests can read the result, and the frame
// cost: frames run, their wall-clock time, the mean milliseconds a frame and the worst frames.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The lengths of a run's frames, each from its start to the next frame's start, so drawing,
// swapping and waiting are all in it: a player notices one long frame more than a slow mean.
// Lengths are counted in bins each 0.5 % longer than the last, so an evening's play costs no
// more memory than a minute's and recording a frame never allocates.
class FrameTimes {
public:
    static constexpr double FirstBinMs = 0.001;
    static constexpr double BinGrowth = 1.005;
    static constexpr int Bins = 4000;  // up to several minutes; longer frames share the last bin

    // The record of this run: every frame of the world, windowed or headless, is timed into it.
    static FrameTimes& Run();

    void Add(double milliseconds);
    long Count() const { return count; }
    // The length that this fraction of the frames stays within (nearest rank), to within a bin
    // and never above the longest frame; 0 with no frames.
    double Percentile(double fraction) const;
    double Max() const { return longest; }

private:
    std::array<std::uint32_t, Bins> counts {};
    long count = 0;
    double longest = 0.0;
};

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
    std::string reason;  // of a failed mission: "player died", "time up", "villager died", ...
    // The frame lengths behind "frameMsP95" and "frameMsMax"; left out when none were timed.
    const FrameTimes* frameTimes = &FrameTimes::Run();

    std::string ToJson() const;
};
