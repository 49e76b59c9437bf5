// The full-screen fade: it darkens the screen to a colour over a given time (the player's death,
// the kit's restart), holds the colour for a moment and then hides itself. It never loads a
// scene; leaving the mission is the mission's business.
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class LevelLoadFade final : public Component {
public:
    float holdTime = 1.0f;  // seconds the full colour stays before the overlay hides
    Ref<Image> overlay;     // the image on this object when unset

    void Awake() override;
    void Update() override;

    // From clear to the colour over fadeLength seconds of game time, then the hold, then hidden.
    void FadeAndHold(Color color, float fadeLength);
    // Ends whatever fade is running and hides the overlay.
    void StopFade();
    bool running() const { return phase != Phase::Idle; }
    float shownAlpha() const;

private:
    enum class Phase { Idle, Fading, Holding };
    void Show(float alpha);

    Phase phase = Phase::Idle;
    Color target;
    float length = 0.0f;
    float elapsed = 0.0f;
};
