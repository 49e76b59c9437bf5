#include "platform/render/SkyDome.h"

#include "platform/render/FrameLighting.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderSources.h"

SkyDome::~SkyDome() { Release(); }

bool SkyDome::Initialise()
{
    if (!program.Build("sky", ShaderSources::SkyVertex, ShaderSources::SkyFragment)) return false;
    glGenVertexArrays(1, &emptyVertexArray);
    return true;
}

void SkyDome::Release()
{
    program.Release();
    if (emptyVertexArray) glDeleteVertexArrays(1, &emptyVertexArray);
    emptyVertexArray = 0;
}

void SkyDome::Draw(const Matrix4x4& view, const Matrix4x4& projection, const RenderSettings& look,
    const FrameLighting& lighting)
{
    // Only the camera's turn matters for the sky: it is infinitely far away.
    Matrix4x4 turn = view;
    turn.m[12] = turn.m[13] = turn.m[14] = 0.0f;
    program.Use();
    program.Set("uScreenToDirection", (projection * turn).inverse());
    program.SetRgb("uTopColor", look.topColor);
    program.SetRgb("uHorizonColor", look.horizonColor);
    program.SetRgb("uGroundColor", look.groundColor);
    program.Set("uSunDirection", lighting.hasSun ? lighting.sunDirection : Vector3::down());
    program.SetRgb("uSunColor", lighting.hasSun ? lighting.sunColor : Color::black());
    program.Set("uStars", look.starBrightness);
    program.SetRgb("uFogColor", look.fogColor);
    program.Set("uFogAmount", look.fog ? 1.0f : 0.0f);
    // The full-screen triangle faces whichever way it likes: the world's face culling is not for it.
    GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    // It lies on the far plane: the depth test keeps it to the pixels the world left empty.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    if (culling) glEnable(GL_CULL_FACE);
}
