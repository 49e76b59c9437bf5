// The kit's slow motion ("bullet time"): the world slows for a burst after a kill or a back-stab,
// or for as long as the player keeps it switched on. It only ever undoes its own slowing: when the
// pause or a mission's end has set the clock since, the clock is theirs and is left alone.
#pragma once
#include "platform/core/Component.h"

class SlowMotion final : public Component {
public:
    float slowTimeScale = 0.4f;  // how fast the world runs while slowed
    float easeTime = 0.15f;      // real seconds to slow down and to speed up again

    void Update() override;
    void OnDisable() override;

    // Slows the world for seconds of real time (the slowed world would stretch game seconds).
    void StartFor(float seconds);
    // On until Stop: the player's own switch.
    void SetHeld(bool on);
    void Stop();
    bool active() const { return held || burstLeft > 0.0f; }

private:
    void Release();

    bool held = false;
    float burstLeft = 0.0f;
    bool owning = false;    // the clock runs at a value this component set
    float setScale = 1.0f;  // that value, to tell whether someone else has set it since
};
