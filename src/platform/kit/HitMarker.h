// The tick over the crosshair when the player's shot or blow lands: it shows for a moment and a
// short click plays, so a hit at long range is felt.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class AudioSource;

class HitMarker final : public Component {
public:
    float showTime = 0.25f;              // seconds it stays, fading
    std::string hitSound = "HitMarker";  // played at the effects volume
    Ref<Image> marker;                   // the image on this object when unset

    void Awake() override;
    void Update() override;

    void UpdateHitMarker();

private:
    float timeLeft = 0.0f;
};
