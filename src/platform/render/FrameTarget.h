// Where a frame is drawn before it reaches the window: an offscreen colour and depth buffer
// that stays readable after the swap, so a screenshot or a test sees exactly the last frame
// whether the window is shown, hidden or covered.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

class FrameTarget {
public:
    FrameTarget() = default;
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;
    ~FrameTarget();

    // Makes the buffers this size (reallocating only when it changes); false if GL refuses.
    bool Resize(int width, int height);
    void Release();
    void Bind() const;
    // Copies the frame to the window's own back buffer.
    void BlitToWindow() const;
    // The frame's pixels as RGBA bytes, top row first, the way image files store them.
    std::vector<std::uint8_t> ReadPixels() const;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
};
