#include "app/RunSummary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/World.h"

namespace {

// The start of a frame is the one moment the windowed and the headless loop share, so the run's
// frames are timed there from the start of the process, whichever loop drives the world.
const bool timingFrames = [] {
    World::Get().hooks.beforeFrame.push_back([] {
        using Clock = std::chrono::steady_clock;
        static std::optional<Clock::time_point> lastStart;
        const Clock::time_point now = Clock::now();
        if (lastStart)
            FrameTimes::Run().Add(std::chrono::duration<double, std::milli>(now - *lastStart).count());
        lastStart = now;
    });
    return true;
}();

}  // namespace

FrameTimes& FrameTimes::Run()
{
    static FrameTimes run;
    return run;
}

void FrameTimes::Add(double milliseconds)
{
    const double bin
        = milliseconds > FirstBinMs ? std::log(milliseconds / FirstBinMs) / std::log(BinGrowth) : 0.0;
    ++counts[static_cast<size_t>(std::min(bin, static_cast<double>(Bins - 1)))];
    ++count;
    longest = std::max(longest, milliseconds);
}

double FrameTimes::Percentile(double fraction) const
{
    if (count == 0) return 0.0;
    const double rank = std::max(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count)), 1.0);
    double below = 0.0;
    for (int bin = 0; bin < Bins; ++bin) {
        below += counts[static_cast<size_t>(bin)];
        if (below < rank) continue;
        // The bin's upper edge: every frame counted so far is at most this long. The last bin
        // has no edge but the longest frame.
        return bin == Bins - 1 ? longest : std::min(FirstBinMs * std::pow(BinGrowth, bin + 1), longest);
    }
    return longest;
}

std::string RunSummary::ToJson() const
{
    // Times to the millisecond are all a script needs, and keep the line stable.
    auto rounded = [](double seconds) { return std::round(seconds * 1000.0) / 1000.0; };
    nlohmann::ordered_json line = {{"scene", scene}, {"level", level}, {"outcome", outcome},
        {"time", rounded(time)}, {"PlayerCoin", playerCoin}, {"EnemyCounter", enemyCounter},
        {"frames", frames}, {"wall", rounded(wall)},
        {"frameMs", frames > 0 ? rounded(wall * 1000.0 / static_cast<double>(frames)) : 0.0}};
    if (frameTimes && frameTimes->Count() > 0) {
        line["frameMsP95"] = rounded(frameTimes->Percentile(0.95));
        line["frameMsMax"] = rounded(frameTimes->Max());
    }
    if (!goal.empty()) line["goal"] = goal;
    if (!reason.empty()) line["reason"] = reason;
    return line.dump();
}
