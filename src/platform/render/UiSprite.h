// The sprites the UI draws from code instead of image files: a panel (rounded rect with a soft
// dark rim), a button (rounded, lit from above), a circle, and "" for a plain rectangle.
// Sizes are reference pixels, scaled with the canvas like everything else on it.
#pragma once
#include <string_view>

struct UiSprite {
    bool rounded = false;       // false: a plain, sharp-cornered rectangle
    float cornerRadius = 0.0f;  // reference pixels; negative rounds fully (a circle or a pill)
    float rim = 0.0f;           // width of the darker soft border, reference pixels
    float shade = 0.0f;         // lighter at the top and darker at the bottom by this much

    // The look of a sprite name; null for a name the game does not draw.
    static const UiSprite* Find(std::string_view name);
    static const UiSprite& Plain();
    static const UiSprite& Circle();
};
