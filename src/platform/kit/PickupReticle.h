// The hand over the crosshair that tells the player "this can be taken": the use action shows
// it, with the sprite of the thing in sight, while the crosshair rests on something usable.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class PickupReticle final : public Component {
public:
    Ref<Image> reticle;  // the image on this object when unset

    void Awake() override;

    void Show(const std::string& sprite);
    void Hide();
    bool shown() const { return reticle && reticle->color.a > 0.0f; }
    const std::string& sprite() const;
};
