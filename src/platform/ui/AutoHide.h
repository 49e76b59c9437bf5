// A pop-up that takes itself away: each time its object is switched on it stays up for `Seconds`
// of game time and then switches itself off, so switching it off and on again restarts it.
#pragma once
#include "platform/core/Component.h"

class AutoHide final : public Component {
public:
    float Seconds = 1.2f;

    void OnEnable() override { shownFor = 0.0f; }
    void Update() override;

private:
    float shownFor = 0.0f;
};
