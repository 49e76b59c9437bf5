/*
 * Draws a frame into an offscreen target and copies it to the window. Each frame first collects
 * what the camera and the sun can see, with matrices and lighting, into shared frame state; then
 * it uploads the placements of both lists into one buffer, fills the shadow map, draws the world
 * that samples it, and lays the overlays on top. The steps depend on that order, because later
 * ones read what earlier ones left behind. Without an enabled camera only the overlays are drawn,
 * over black.
 */
#include "platform/render/Renderer.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawGather.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SkyDome.h"
#include "platform/render/SurfaceWarmUp.h"

static_assert(
    sizeof(Matrix4x4) == 16 * sizeof(float), "instance matrices are uploaded as they lie in memory");

namespace {

// Not owned. Initialise sets it and Shutdown clears it only if it still points to that renderer,
// so stopping an older renderer leaves a newer one in place.
Renderer* current = nullptr;

}  // namespace

struct Renderer::Parts {
    SceneShaders scene;
    ShaderProgram shadow;
    SkyDome sky;
    ShadowMap shadowMap;
    FrameTarget target;
    GpuMeshCache meshes;
    SurfaceWarmUp warmUp;
    DrawList world;
    DrawList casters;
    GLuint instanceBuffer = 0;
    // Draws that must make no pixels use this placement: every vertex on one point behind the eye,
    // which the clipper throws away whole.
    Matrix4x4 nothing;
    FrameLighting lighting;
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 lightViewProjection = Matrix4x4::identity();
    Vector3 eye;
    bool shadowsOn = false;
    bool initialised = false;
    bool warnedNoCamera = false;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) { }

Renderer::~Renderer() { Shutdown(); }

Renderer* Renderer::Current() { return current; }

bool Renderer::IsInitialised() const { return parts->initialised; }

bool Renderer::Initialise()
{
    Shutdown();
    // epoxy_gl_version gives ten times the major version plus the minor one: 3.3 is 33, and 31 is
    // logged as 3.1.
    int version = epoxy_gl_version();
    int needed = epoxy_is_desktop_gl() ? 33 : 30;
    if (version < needed) {
        Debug::LogError("the renderer needs OpenGL 3.3 or GLES 3.0; this display offers version "
            + std::to_string(version / 10) + "." + std::to_string(version % 10));
        return false;
    }
    Parts& p = *parts;
    if (!p.scene.Initialise()
        || !p.shadow.Build("shadow", ShaderSources::ShadowVertex, ShaderSources::ShadowFragment)
        || !p.sky.Initialise())
        return false;
    glGenBuffers(1, &p.instanceBuffer);
    // Set only when everything is built, so after a failed start IsInitialised stays false and
    // RenderFrame draws nothing.
    p.initialised = true;
    current = this;
    return true;
}

// May be called repeatedly: once shut down, it returns at once. Overlays are kept, so a renderer
// started again still draws them.
void Renderer::Shutdown()
{
    Parts& p = *parts;
    if (!p.initialised) return;
    // A renderer started again builds its shaders afresh, so they are warmed up afresh too.
    p.warmUp.Release();
    p.meshes.Clear();
    p.target.Release();
    p.shadowMap.Release();
    p.sky.Release();
    p.scene.Release();
    p.shadow.Release();
    glDeleteBuffers(1, &p.instanceBuffer);
    p.instanceBuffer = 0;
    p.initialised = false;
    if (current == this) current = nullptr;
}

void Renderer::AddOverlay(Overlay overlay) { overlays.push_back(std::move(overlay)); }

void Renderer::RenderFrame(int width, int height)
{
    // Cleared before the checks, so a frame that is not drawn reports zeros.
    stats = {};
    Parts& p = *parts;
    if (!p.initialised) return;
    // A window of size 0 becomes 1 x 1, which keeps the aspect ratio below from dividing by zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!p.target.Resize(width, height)) return;
    // Without a shadow map the world is still drawn, only without the sun's shadows.
    p.shadowMap.Resize(ShadowMap::SizeFor(height));
    p.meshes.DropUnused();
    // The difference at the end covers the whole frame, warm-up included: 5 before and 7 after
    // report 2.
    const int builtBefore = p.scene.BuiltCount();
    if (Camera* camera = Camera::Rendering()) {
        float aspect = static_cast<float>(width) / static_cast<float>(height);
        Gather(*camera, aspect);
        UploadInstances();
        DrawShadows();
        DrawWorld(*camera, aspect);
    } else {
        if (!p.warnedNoCamera) Debug::LogWarning("no enabled Camera: only the overlays are drawn");
        p.warnedNoCamera = true;
        p.target.Bind();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawOverlays(width, height);
    p.target.BlitToWindow();
    stats.shadersBuilt = p.scene.BuiltCount() - builtBefore;
}

void Renderer::Gather(const Camera& camera, float aspect)
{
    Parts& p = *parts;
    const RenderSettings& look = RenderSettings::Current();
    p.view = camera.ViewMatrix();
    p.projection = camera.ProjectionMatrix(aspect);
    Frustum view(p.projection * p.view);
    const Transform* eye = camera.transform();
    p.eye = eye->position();
    p.nothing = Matrix4x4::TRS(p.eye - eye->forward() * 10.0f, Quaternion::identity(), Vector3::zero());
    p.lighting = FrameLighting::Gather(look, view, p.eye, ShaderSources::MaxPointLights);
    stats.pointLights = static_cast<int>(p.lighting.points.size());

    // All four must hold. Otherwise the shadow pass is skipped and materials get variants without
    // sun shadows.
    p.shadowsOn
        = p.lighting.hasSun && p.lighting.sunShadows && p.shadowMap.Size() > 0 && look.shadowDistance > 0.0f;
    if (p.shadowsOn) {
        // The box is centred half its size ahead of the player: shadows go where the eye goes.
        float radius = look.shadowDistance * 0.5f;
        // With a shadowDistance of 60 the radius is 30 and the focus lies 30 metres ahead, so
        // along the view the shadows reach from the eye to 60 metres in front of it.
        Vector3 focus = eye->position() + eye->forward() * radius;
        p.lightViewProjection = p.shadowMap.Fit(p.lighting.sunDirection, focus, radius);
    }
    // Built even when shadows are off, from whatever matrix was there before; Collect is then
    // given null instead.
    Frustum sunView(p.lightViewProjection);
    stats.culled = DrawGather::Collect(view, p.shadowsOn ? &sunView : nullptr, p.world, p.casters);
}

void Renderer::UploadInstances()
{
    Parts& p = *parts;
    const auto& world = p.world.Matrices();
    const auto& casters = p.casters.Matrices();
    // The world's matrices come first and the casters' right after. At 64 bytes a matrix, 100
    // world instances put the first caster at byte 6400, which is why DrawShadows starts at the
    // world's count.
    size_t worldBytes = world.size() * sizeof(Matrix4x4);
    size_t casterBytes = casters.size() * sizeof(Matrix4x4);
    glBindBuffer(GL_ARRAY_BUFFER, p.instanceBuffer);
    // A fresh store each frame, so the GPU never waits for last frame's draws to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(worldBytes + casterBytes), nullptr, GL_STREAM_DRAW);
    if (worldBytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(worldBytes), world.data());
    if (casterBytes)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(worldBytes),
            static_cast<GLsizeiptr>(casterBytes), casters.data());
}

void Renderer::DrawShadows()
{
    Parts& p = *parts;
    if (!p.shadowsOn) return;
    p.shadowMap.BeginPass();
    // Both faces cast: a thin roof or a single quad still throws its shadow.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    p.shadow.Use();
    p.shadow.Set("uLightViewProjection", p.lightViewProjection);
    DrawBatches(p.casters, p.world.Matrices().size(), true);
    p.shadowMap.EndPass();
}

void Renderer::DrawWorld(const Camera& camera, float aspect)
{
    Parts& p = *parts;
    const RenderSettings& look = RenderSettings::Current();
    p.target.Bind();
    Color clear
        = camera.clearFlags == CameraClearFlags::SolidColor ? camera.backgroundColor : look.horizonColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear leaves depth alone while depth writes are off, so they are turned on first;
    // otherwise depth from an earlier frame could hide the world.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes are wound clockwise seen from outside, and the projection does not mirror.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    p.shadowMap.BindTexture(GL_TEXTURE0);
    p.scene.BeginPass();
    auto setUp = [this](ShaderProgram& scene) { SetFrameUniforms(scene); };
    p.warmUp.Run({p.scene, p.meshes, p.nothing, p.shadowsOn, static_cast<int>(p.lighting.fog.x), setUp});
    DrawBatches(p.world, 0, false);
    // The sky goes last and only where the world left the far depth: the pixels it would lose to
    // the world are never shaded.
    if (camera.clearFlags == CameraClearFlags::Skybox) p.sky.Draw(p.view, p.projection, look, p.lighting);
}

// SceneShaders::Use calls this once a frame for each program it hands out, so it sets only values
// that hold for the whole frame; what differs by batch is set in DrawBatches.
void Renderer::SetFrameUniforms(ShaderProgram& scene) const
{
    const Parts& p = *parts;
    scene.Set("uViewProjection", p.projection * p.view);
    scene.Set("uLightViewProjection", p.lightViewProjection);
    scene.Set("uCameraPosition", p.eye);
    scene.Set("uTime", Time::time);
    p.lighting.Apply(scene);
    scene.Set("uShadowTexel", p.shadowMap.Size() > 0 ? p.shadowMap.Texel() : 0.0f);
    scene.Set("uShadowMap", 0);
}

// In the shadow pass the program bound by DrawShadows serves every batch and materials are
// ignored; in the camera pass each batch picks its own variant.
void Renderer::DrawBatches(const DrawList& list, size_t instanceBase, bool shadowPass)
{
    Parts& p = *parts;
    const int fog = static_cast<int>(p.lighting.fog.x);
    auto setUp = [this](ShaderProgram& scene) { SetFrameUniforms(scene); };
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!shadowPass) {
            const Material& m = batch.material;
            // Only lights that touch the batch's bounds count, and their number is rounded up to a
            // slot count: 3 lights use the variant with 4 slots.
            FrameLighting::PointSet lights = p.lighting.PointsTouching(batch.boundsMin, batch.boundsMax);
            const int slots = SceneShaders::PointSlots(lights.count);
            ShaderProgram* scene
                = p.scene.Use({m.pattern, p.shadowsOn && m.receiveShadows, slots, fog}, setUp);
            // A variant that failed to build costs only its own batches; the others are still
            // drawn.
            if (!scene) continue;
            scene->SetRgb("uBaseColor", m.baseColor);
            scene->SetRgb("uEmissive", m.emissive);
            scene->Set("uPatternScale", m.patternScale);
            if (slots > 0) p.lighting.ApplyPoints(*scene, lights, slots);
        }
        GpuMesh& gpu = p.meshes.Get(batch.mesh);
        // batch.first counts within its own list, and instanceBase moves it to that list's part of
        // the buffer: with 100 world instances, a caster batch whose first is 5 starts at 105.
        gpu.BindInstances(p.instanceBuffer, instanceBase + batch.first);
        gpu.DrawInstanced(batch.count);
        if (shadowPass) {
            ++stats.shadowDrawCalls;
            continue;
        }
        ++stats.drawCalls;
        stats.instances += batch.count;
        stats.triangles += gpu.TriangleCount() * batch.count;
    }
    // Unbound so that later buffer or attribute calls cannot alter the last mesh's vertex array.
    glBindVertexArray(0);
}

void Renderer::DrawOverlays(int width, int height)
{
    Parts& p = *parts;
    p.target.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The state is set once for all overlays, so one that changes it also changes what the next
    // one draws with.
    for (const Overlay& overlay : overlays) overlay(width, height);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}

FrameImage Renderer::ReadFrame() const
{
    FrameImage image;
    if (!parts->initialised) return image;
    image.width = parts->target.Width();
    image.height = parts->target.Height();
    image.rgba = parts->target.ReadPixels();
    if (image.rgba.empty()) image.width = image.height = 0;
    // Blended overlays leave partial alpha behind; what the player saw was opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& png) const
{
    FrameImage image = ReadFrame();
    if (image.IsEmpty()) {
        Debug::LogError("cannot write the screenshot " + png.string() + ": no frame has been drawn yet");
        return false;
    }
    // The last argument is the length of a row in bytes: at four a pixel, 1920 pixels take 7680. A
    // result of 0 means the write failed.
    if (!stbi_write_png(png.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Debug::LogError(
            "cannot write the screenshot " + png.string() + " (is the folder there and writable?)");
        return false;
    }
    return true;
}
