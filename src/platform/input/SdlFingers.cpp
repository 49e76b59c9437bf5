/*
 * Keeps one record per finger, matched on device and finger id together, and numbers new fingers
 * from that list. A lifted finger's record stays until its number is taken again, so a late lookup
 * still finds it.
 */
#include "platform/input/SdlFingers.h"

#include <algorithm>

SdlFingers::Finger* SdlFingers::Find(SDL_TouchID device, SDL_FingerID finger)
{
    for (Finger& known : fingers)
        if (known.device == device && known.finger == finger) return &known;
    return nullptr;
}

int SdlFingers::LowestFree()
{
    for (int id = 0;; ++id) {
        const bool taken = std::any_of(fingers.begin(), fingers.end(),
            [&](const Finger& known) { return known.held && known.id == id; });
        if (!taken) return id;
    }
}

int SdlFingers::Id(SDL_TouchID device, SDL_FingerID finger, bool pressing)
{
    if (Finger* known = Find(device, finger)) {
        if (pressing) known->held = true;
        return known->id;
    }
    // With 0 and 2 held and 1 lifted, a new finger gets 1, and the lifted finger's record must go
    // or two records would share it.
    const int id = LowestFree();
    // A lifted finger that had this number gives it up for good now.
    std::erase_if(fingers, [&](const Finger& known) { return !known.held && known.id == id; });
    fingers.push_back({device, finger, id, true});
    return id;
}

void SdlFingers::Lift(SDL_TouchID device, SDL_FingerID finger)
{
    if (Finger* known = Find(device, finger)) known->held = false;
}
