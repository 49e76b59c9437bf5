// The red flash over the screen when the player is hurt: shown at a colour, it fades out over
// the length it was given and then switches its object off.
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class PainFade final : public Component {
public:
    Ref<Image> overlay;  // the image on this object when unset

    void Awake() override;
    void Update() override;

    // Shows the colour at once and fades it out over length seconds of game time.
    void FadeIn(Color color, float length);
    bool fading() const { return timeLeft > 0.0f; }

private:
    Color startColor;
    float length = 0.0f;
    float timeLeft = 0.0f;
};
