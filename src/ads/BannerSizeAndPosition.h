// The banner kinds the game asks for: a size (standard or smart) at a place on the screen.
// The ads manager names it AdsManager::BannerSizeAndPosition, as scene files do.
#pragma once

enum class BannerSizeAndPosition {
    BannerTopCenter,
    BannerTopRight,
    BannerTopLeft,
    SmartBannerTop,
    BannerBottomCenter,
    BannerBottomRight,
    BannerBottomLeft,
    SmartBannerBottom,
};
