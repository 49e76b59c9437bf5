// Draws the world each frame: the rendering camera's view of every enabled MeshRenderer, lit by
// the sun with its shadows, point lights, ambient light and fog, in front of the sky; then the
// overlays (the UI) on top. Identical meshes in identical materials are drawn instanced, and
// whatever lies outside the view is skipped.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/FrameImage.h"

class Camera;
class DrawList;
class ShaderProgram;

// What the last frame cost, for the benchmark and the tests.
struct RenderStats {
    int drawCalls = 0;        // instanced mesh draws of the camera's view: one per batch
    int shadowDrawCalls = 0;  // instanced mesh draws into the sun's shadow map
    int triangles = 0;        // triangles of the camera's view, every instance counted
    int instances = 0;        // objects drawn in the camera's view
    int culled = 0;           // renderers skipped as outside the camera's view
    int pointLights = 0;      // point lights that lit the frame
    int shadersBuilt = 0;     // surface shader variants built (a stall of the frame they are built in)
};

class Renderer {
public:
    using Overlay = std::function<void(int width, int height)>;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds shaders and buffers; the window's GL context must be current. False (with the
    // reason logged) when the GL is too old or a shader will not build.
    bool Initialise();
    // Frees every GL object while the context is still there; the destructor calls it.
    void Shutdown();
    bool IsInitialised() const;

    // Draws one frame of width x height pixels and copies it to the window's back buffer.
    void RenderFrame(int width, int height);
    // Overlays draw in the order added, after the world, into the same frame, with depth testing
    // and face culling off and alpha blending on (source alpha, one minus source alpha).
    void AddOverlay(Overlay overlay);

    // The last frame as drawn (overlays included), readable until the next RenderFrame.
    FrameImage ReadFrame() const;
    // Writes the last frame as a PNG; false, with the file named in the log, if it cannot.
    bool SaveScreenshot(const std::filesystem::path& png) const;

    RenderStats LastStats() const { return stats; }

    // The renderer drawing into the open window; null before Initialise or after Shutdown.
    static Renderer* Current();

private:
    struct Parts;

    void Gather(const Camera& camera, float aspect);
    void DrawShadows();
    void DrawWorld(const Camera& camera, float aspect);
    void DrawBatches(const DrawList& list, size_t instanceBase, bool shadowPass);
    void SetFrameUniforms(ShaderProgram& scene) const;
    void DrawOverlays(int width, int height);
    void UploadInstances();

    std::unique_ptr<Parts> parts;
    std::vector<Overlay> overlays;
    RenderStats stats;
};
