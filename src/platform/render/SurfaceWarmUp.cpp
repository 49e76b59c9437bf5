#include "platform/render/SurfaceWarmUp.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/SceneShaders.h"

namespace {

// Counts the scene loads: after each, the next warm-up looks at every renderer of the new scene,
// switched on or not, so pooled arrows and the templates of later waves are ready too.
unsigned sceneLoads = 0;

void WatchSceneLoads()
{
    static bool watching = false;
    if (watching) return;
    World::Get().hooks.afterSceneLoad.push_back([](int) { ++sceneLoads; });
    watching = true;
}

}  // namespace

void SurfaceWarmUp::Run(const Pass& pass)
{
    Find(pass);
    if (!waiting.empty()) BuildSome(pass);
}

void SurfaceWarmUp::Find(const Pass& pass)
{
    WatchSceneLoads();
    const std::vector<MeshRenderer*>& enabled = MeshRenderer::AllEnabled();
    const bool wholeScene = scenesSeen != sceneLoads;
    if (!wholeScene && enabled.size() == enabledRenderers && pass.fog == fog && pass.sunShadows == sunShadows)
        return;
    enabledRenderers = enabled.size();
    fog = pass.fog;
    sunShadows = pass.sunShadows;
    for (const MeshRenderer* renderer : enabled) Queue(pass, renderer->material());
    if (!wholeScene) return;
    scenesSeen = sceneLoads;
    for (const auto& object : World::Get().Objects())
        for (const MeshRenderer* renderer : object->GetComponents<MeshRenderer>())
            Queue(pass, renderer->material());
}

void SurfaceWarmUp::Queue(const Pass& pass, const Material& material)
{
    const SceneShaders::Variant surface {
        material.pattern, pass.sunShadows && material.receiveShadows, 0, pass.fog};
    if (!pass.shaders.FirstSight(surface)) return;
    for (const SceneShaders::Variant& variant : SceneShaders::PointLightVariants(surface))
        waiting.push_back(variant);
}

void SurfaceWarmUp::Release()
{
    if (placement) glDeleteBuffers(1, &placement);
    placement = 0;
    quad.reset();
    waiting.clear();
    scenesSeen = ~0u;
    enabledRenderers = 0;
    fog = -1;
    sunShadows = false;
}

void SurfaceWarmUp::BuildSome(const Pass& pass)
{
    // Any mesh will do: the variant is the same whatever it draws.
    if (!quad)
        quad = std::make_shared<const Mesh>(PrimitiveMesh::Build(PrimitiveKind::Quad, Vector3::one(), 1));
    if (!placement) glGenBuffers(1, &placement);
    glBindBuffer(GL_ARRAY_BUFFER, placement);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Matrix4x4), pass.nowhere.m, GL_STREAM_DRAW);
    GpuMesh& gpu = pass.meshes.Get(quad);
    gpu.BindInstances(placement, 0);
    int builds = 0;
    size_t done = 0;
    for (; done < waiting.size(); ++done) {
        // Drawn by the frames that built it: nothing is left to do for it.
        if (pass.shaders.IsBuilt(waiting[done])) continue;
        if (builds == BuildsPerFrame) break;
        if (pass.shaders.Use(waiting[done], pass.setUp)) gpu.DrawInstanced(1);
        ++builds;
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(done));
}
