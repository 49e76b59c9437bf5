// Draws the house ads: a top-most canvas of their own, made from code, that survives scene loads,
// with banner strips and full-screen cards that promote the game's own features.
#pragma once
#include <functional>
#include <string>

#include "platform/adservices/AdFormats.h"

class GameObject;
class HouseAdCard;
struct HouseAdCardLook;

class HouseAdScreen {
public:
    // Above every canvas of the game, so a card holds the taps meant for the game beneath.
    static constexpr int SortingOrder = 32000;
    // A standard banner is 320 by 50 device points, drawn at three pixels per point.
    static constexpr float BannerWidth = 960.0f;
    static constexpr float BannerHeight = 150.0f;

    // The canvas, made on first use (and again after the world was cleared).
    static GameObject* Root();
    // An active banner face of that size at that place, carrying `line`.
    static GameObject* MakeBanner(AdSize size, AdPosition position, const std::string& line);
    static HouseAdCard* MakeCard(
        const HouseAdCardLook& look, const std::string& line, std::function<void(bool watched)> onEnd);
};
