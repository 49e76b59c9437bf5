// The frame-rate cap: no wait without a cap, a wait that fills each frame up to its period, a
// beat that absorbs a slow frame or an oversleep, and a fresh beat after a stall or a new cap.
#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace {

using namespace std::chrono;
using Clock = FramePacer::Clock;

TEST(FramePacerTest, TheCapWaitsOutTheRestOfEachFrameOnASteadyBeat)
{
    const struct {
        const char* what;
        int cap;
        std::vector<double> frameEnds;  // ms, when each frame is drawn
        std::vector<double> waits;      // ms
    } cases[] = {
        {"no cap", 0, {0, 5, 30}, {0, 0, 0}},
        {"60: quick frames wait out the period", 60, {0, 5, 21.667}, {0, 11.667, 11.667}},
        {"60: a slow frame is paid back by the next", 60, {0, 25, 30}, {0, 0, 3.333}},
        {"30 per second", 30, {0, 10}, {0, 23.333}},
        {"60: a stall starts a new beat", 60, {0, 100, 105}, {0, 0, 11.667}},
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        const Clock::time_point start {};
        for (size_t i = 0; i < c.frameEnds.size(); ++i) {
            const auto now
                = start + duration_cast<Clock::duration>(duration<double, std::milli>(c.frameEnds[i]));
            const double waited = duration<double, std::milli>(pacer.WaitAfterFrame(c.cap, now)).count();
            EXPECT_NEAR(waited, c.waits[i], 0.01) << c.what << ", frame " << i;
        }
    }
}

TEST(FramePacerTest, ChangingTheCapStartsItsOwnBeat)
{
    FramePacer pacer;
    const Clock::time_point start {};
    auto at
        = [&](double ms) { return start + duration_cast<Clock::duration>(duration<double, std::milli>(ms)); };
    auto waitMs = [&](int cap, double ms) {
        return duration<double, std::milli>(pacer.WaitAfterFrame(cap, at(ms))).count();
    };
    EXPECT_EQ(pacer.WaitAfterFrame(144, at(0)), Clock::duration::zero());
    EXPECT_NEAR(waitMs(144, 2), 1000.0 / 144 - 2, 0.01);
    EXPECT_EQ(pacer.WaitAfterFrame(30, at(8)), Clock::duration::zero()) << "the new cap's first frame";
    EXPECT_NEAR(waitMs(30, 10), 1000.0 / 30 - 2, 0.01);
    EXPECT_EQ(pacer.WaitAfterFrame(0, at(12)), Clock::duration::zero()) << "off again";
}

}  // namespace
