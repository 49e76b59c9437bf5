// Small, stable numbers for the fingers SDL reports. SDL names a finger by a device id and a
// 64-bit finger id; the game's touches and the UI's pointers use small ids from 0 up (the mouse
// is -1), reused once a finger is lifted.
#pragma once
#include <SDL_touch.h>
#include <vector>

class SdlFingers {
public:
    // The finger's number. A press takes the lowest number no held finger has; the same finger
    // keeps its number through its moves and its lift, so every listener of one event agrees.
    static int Id(SDL_TouchID device, SDL_FingerID finger, bool pressing);
    // The finger is lifted: its number is free for the next press (after this event's listeners).
    static void Lift(SDL_TouchID device, SDL_FingerID finger);
    static void Reset() { fingers.clear(); }

private:
    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        int id = 0;
        bool held = true;
    };

    static Finger* Find(SDL_TouchID device, SDL_FingerID finger);
    static int LowestFree();

    static inline std::vector<Finger> fingers;
};
