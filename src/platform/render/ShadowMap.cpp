/*
 * Owns a depth texture and the framebuffer that renders into it, and works out the sun's matrix
 * for it. Resize or Initialise must succeed before a pass; each frame then takes the matrix from
 * Fit, draws casters between BeginPass and EndPass, and binds the texture for the scene shader.
 * BeginPass changes framebuffer and viewport, and the caller has to set its own again afterwards.
 */
#include "platform/render/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Quaternion.h"

ShadowMap::~ShadowMap() { Release(); }

bool ShadowMap::Initialise(int mapSize)
{
    Release();
    size = mapSize;
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(
        GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering with a depth comparison gives a 2x2 filtered lookup per tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of the comparison instead of the depth; sampler2DShadow
    // gives undefined values without it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    // Depth only: no colour is written or read.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Debug::LogError("the shadow map's framebuffer is not complete; drawing without shadows");
        Release();
    }
    return complete;
}

int ShadowMap::SizeFor(int frameHeight)
{
    constexpr int step = 256;
    // Rounds up to a multiple of 256: a height of 600 gives 1200, then 1280; 1080 gives 2160, then
    // 2304, which the clamp cuts to 2048.
    const int wanted = (std::max(frameHeight, 1) * 2 + step - 1) / step * step;
    return std::clamp(wanted, MinSize, DefaultSize);
}

bool ShadowMap::Resize(int mapSize)
{
    if (mapSize == asked) return size > 0;
    const bool built = Initialise(mapSize);
    // Set after Initialise, whose Release zeroes it. A size that failed is remembered too, so it
    // is not tried again every frame.
    asked = mapSize;
    return built;
}

void ShadowMap::Release()
{
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
    framebuffer = depthTexture = 0;
    size = asked = 0;
}

Matrix4x4 ShadowMap::Fit(Vector3 lightDirection, Vector3 focus, float radius) const
{
    Vector3 forward = lightDirection.normalized();
    // A sun straight overhead needs another up than +Y to look along.
    Vector3 up = std::fabs(forward.y) > 0.99f ? Vector3::forward() : Vector3::up();
    Quaternion facing = Quaternion::LookRotation(forward, up);
    Matrix4x4 turnBack = Matrix4x4::Rotate(Quaternion::Inverse(facing));
    Vector3 centre = turnBack.MultiplyPoint3x4(focus);
    // World units per texel: a radius of 40 on a 2048 map gives 80 / 2048, about 0.039. Only x and
    // y are snapped to it, as depth does not move shadow edges sideways.
    float texel = 2.0f * radius / static_cast<float>(size > 0 ? size : DefaultSize);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    Matrix4x4 view = Matrix4x4::Translate(-centre) * turnBack;
    // The near plane lies behind the box by CasterReach, so casters nearer the sun are not
    // clipped.
    Matrix4x4 projection = Matrix4x4::Ortho(-radius, radius, -radius, radius, -radius - CasterReach, radius);
    return projection * view;
}

void ShadowMap::BeginPass() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    // glClear obeys the depth mask; with writes off, the last frame's depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes casters back a little, so lit surfaces do not shadow themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
}

void ShadowMap::EndPass() const { glDisable(GL_POLYGON_OFFSET_FILL); }

void ShadowMap::BindTexture(GLenum unit) const
{
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
}
