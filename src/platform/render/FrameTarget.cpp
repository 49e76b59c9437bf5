/*
 * Owns one framebuffer with an RGBA8 colour and a 24-bit depth renderbuffer, created and destroyed
 * together. Resize has to succeed first: Bind then directs drawing into the buffers, and
 * BlitToWindow or ReadPixels takes the colour out. A framebuffer of 0 means nothing is allocated,
 * and the GL calls need a current context.
 */
#include "platform/render/FrameTarget.h"

#include <algorithm>

#include "platform/core/Debug.h"

FrameTarget::~FrameTarget() { Release(); }

bool FrameTarget::Resize(int newWidth, int newHeight)
{
    if (framebuffer && newWidth == width && newHeight == height) return true;
    Release();
    // A zero or negative side becomes 1, since storage with an empty side would leave the
    // framebuffer incomplete: a request for 0x600 allocates 1x600.
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        // The message is built before Release, which sets width and height to 0; with framebuffer
        // back at 0, the next Resize tries again.
        Debug::LogError("the frame buffer of " + std::to_string(width) + "x" + std::to_string(height)
            + " pixels is not complete");
        Release();
    }
    return complete;
}

void FrameTarget::Release()
{
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteRenderbuffers(1, &colour);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = colour = depth = 0;
    width = height = 0;
}

void FrameTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void FrameTarget::BlitToWindow() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const
{
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (!framebuffer) return {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; files and people read from the top down.
    size_t row = static_cast<size_t>(width) * 4;
    // Swaps each row with its mirror and stops at the middle: with height 5, rows 0 and 4 then 1
    // and 3 trade places and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
            pixels.begin() + (height - 1 - y) * row);
    return pixels;
}
