// A clean engine for each test: no objects, time at zero, and a way to run frames.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }

    // Runs frames of a fixed length (1/60 s unless told otherwise).
    static void Step(int frames = 1, float seconds = 1.0f / 60.0f)
    {
        for (int i = 0; i < frames; ++i) World::Get().Tick(seconds);
    }
    // Runs frames until at least this much real time has passed.
    static void RunFor(float seconds, float frame = 1.0f / 60.0f)
    {
        float end = Time::unscaledTime + seconds - 1e-4f;
        while (Time::unscaledTime < end) World::Get().Tick(frame);
    }
};
