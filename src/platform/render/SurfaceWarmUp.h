// Gets every shader variant a mission's surfaces can need ready before it is needed. A driver
// finishes building a program only at its first draw (llvmpipe takes tens of milliseconds), so a
// surface first coming into view, a torch first reaching a wall, the first arrow or the first
// soldier of a wave would each stall the frame they appear in. Each surface's variants are drawn
// once instead, in the state of the world pass and making no pixels, from the frame a scene loads
// or a renderer with a surface not seen before is switched on: a few a frame, so the level's
// first frame, which builds what it shows, is not made longer still.
#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SceneShaders.h"

class GpuMeshCache;
class ShaderProgram;

class SurfaceWarmUp {
public:
    // Variants built ahead of need in one frame, at most.
    static constexpr int BuildsPerFrame = 2;

    // What the warm-up draws with: the world pass's shaders and meshes, and a placement that
    // puts the drawn triangle nowhere.
    struct Pass {
        SceneShaders& shaders;
        GpuMeshCache& meshes;
        const Matrix4x4& nowhere;
        bool sunShadows = false;
        int fog = 0;
        const std::function<void(ShaderProgram&)>& setUp;  // the frame's uniforms
    };

    SurfaceWarmUp() = default;
    SurfaceWarmUp(const SurfaceWarmUp&) = delete;
    SurfaceWarmUp& operator=(const SurfaceWarmUp&) = delete;
    ~SurfaceWarmUp() { Release(); }

    // In the world pass, with its state set and before the frame's own draws.
    void Run(const Pass& pass);
    // Frees the GL buffer while the context is still there and starts afresh.
    void Release();
    // Variants found but not built yet.
    bool Pending() const { return !waiting.empty(); }

private:
    void Find(const Pass& pass);
    void Queue(const Pass& pass, const Material& material);
    void BuildSome(const Pass& pass);

    std::shared_ptr<const Mesh> quad;
    // The one placement the warm-up draws with, apart from the frame's instances: a few bytes
    // stored afresh when used, where adding them to the frame's own would grow that every frame.
    GLuint placement = 0;
    std::vector<SceneShaders::Variant> waiting;  // the surfaces on show first
    // What the last warm-up was for: the scene loads seen, the renderers switched on, the fog and
    // the sun's shadows. A fresh warm-up looks at the whole scene.
    unsigned scenesSeen = ~0u;
    size_t enabledRenderers = 0;
    int fog = -1;
    bool sunShadows = false;
};
