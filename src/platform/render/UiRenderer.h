// Draws the game's UI over the 3D scene each frame: every active canvas, in the order the hit
// test sees them (higher sortingOrder on top; children over parents, later siblings over
// earlier ones), scaled from the 1920x1080 reference and kept inside the safe area; then the
// touch controls above it all while touch is in use.
#pragma once
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiFont.h"
#include "platform/ui/Rect.h"

class GameObject;
class GlyphAtlas;
class Renderer;
class UiPainter;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Reads the UI fonts and builds the batch; the window's GL context must be current. False,
    // with the missing font's path (or GL's complaint) in the log, when the UI cannot be drawn.
    bool Initialise(const std::filesystem::path& fontFolder = UiFont::DefaultFolder());
    // Frees the GL objects while the context is still there; the destructor calls it.
    void Shutdown();

    // Makes this UI the renderer's overlay from now on. It must outlive the renderer's frames.
    void Install(Renderer& renderer);
    // One frame's UI into the bound framebuffer of width x height pixels.
    void Draw(int width, int height);

    int LastDrawCalls() const { return batch.DrawCalls(); }
    size_t LastQuadCount() const { return batch.QuadCount(); }
    GlyphAtlas* atlas() const { return glyphs.get(); }

private:
    void Visit(GameObject& object, const Rect& parentRect, float scale, const Rect& safe);
    void DrawElement(const GameObject& object, const Rect& rect, float scale);
    Color TintOf(const GameObject& object) const;

    std::unique_ptr<GlyphAtlas> glyphs;
    UiBatch batch;
    std::unique_ptr<UiPainter> painter;
    // A slider's handle takes the slider's look (hover, pressed, disabled), set as it is visited.
    std::vector<std::pair<const GameObject*, Color>> handleTints;
};
