// Game time and real time. Game logic reads the scaled values; only menus that must run
// while paused and the app loop read the unscaled ones.
#pragma once

struct Time {
    static inline float deltaTime = 0.0f;                // scaled frame time, seconds
    static inline float time = 0.0f;                     // sum of scaled frame times since start
    static inline float timeScale = 1.0f;                // 0 pauses the world, physics and delayed calls
    static inline float unscaledDeltaTime = 0.0f;        // real frame time (capped)
    static inline float unscaledTime = 0.0f;             // sum of real frame times
    static inline float fixedDeltaTime = 0.02f;          // physics step in scaled time
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut to this
    static inline float timeSinceLevelLoad = 0.0f;
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset()
    {
        deltaTime = time = unscaledDeltaTime = unscaledTime = timeSinceLevelLoad = 0.0f;
        timeScale = 1.0f;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};
