// The sun's shadows: one depth map seen from the sun, covering a box around the player that
// moves with the camera, so shadows are sharp where the player looks and cost nothing far away.
#pragma once
#include <epoxy/gl.h>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"

class ShadowMap {
public:
    static constexpr int DefaultSize = 2048;
    static constexpr int MinSize = 1024;
    // How far towards the sun a caster may stand outside the box and still throw its shadow in.
    static constexpr float CasterReach = 100.0f;

    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    bool Initialise(int size = DefaultSize);
    void Release();
    // The map for a frame this many pixels high: about two texels per screen row, so shadow
    // edges stay as sharp as the screen shows them, and a smaller window does not fill (every
    // frame) a map it cannot show. Between MinSize and DefaultSize, in steps of 256.
    static int SizeFor(int frameHeight);
    // Makes the map this size, rebuilding it only when the size asked for changes; false when
    // there is no map (drawing goes on without shadows).
    bool Resize(int mapSize);

    // The sun's view and projection for a box of the given radius round focus, for light that
    // travels along lightDirection. The box moves in whole shadow-map texels, so shadow edges do
    // not crawl as the player walks.
    Matrix4x4 Fit(Vector3 lightDirection, Vector3 focus, float radius) const;

    // Binds the depth map as the target and clears it; EndPass restores nothing but the offset.
    void BeginPass() const;
    void EndPass() const;
    void BindTexture(GLenum unit) const;

    int Size() const { return size; }
    // One texel in the map's 0..1 coordinates, for filtering and bias in the shader.
    float Texel() const { return 1.0f / static_cast<float>(size); }

private:
    GLuint framebuffer = 0;
    GLuint depthTexture = 0;
    int size = 0;
    int asked = 0;  // the size last asked of Resize, built or not
};
