// A frame read back from the GPU: what the player saw, for screenshots and for tests that check
// colours at places on the screen.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first, four bytes a pixel

    bool IsEmpty() const { return rgba.empty(); }
    // x from the left, y from the top, as in the saved image.
    Color At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};
