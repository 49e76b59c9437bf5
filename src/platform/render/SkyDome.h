// The sky behind the world: a gradient from the ground colour through the horizon to the top,
// the sun or moon as a glowing disc, stars at night, and haze where fog meets the horizon.
#pragma once
#include <epoxy/gl.h>

#include "platform/core/Matrix4x4.h"
#include "platform/render/ShaderProgram.h"

class FrameLighting;
class RenderSettings;

class SkyDome {
public:
    SkyDome() = default;
    SkyDome(const SkyDome&) = delete;
    SkyDome& operator=(const SkyDome&) = delete;
    ~SkyDome();

    bool Initialise();
    void Release();
    // Fills what the world left empty: drawn after it, on the far plane, with depth writes off.
    void Draw(const Matrix4x4& view, const Matrix4x4& projection, const RenderSettings& look,
        const FrameLighting& lighting);

private:
    ShaderProgram program;
    GLuint emptyVertexArray = 0;  // core GL draws nothing without one, even with no attributes
};
