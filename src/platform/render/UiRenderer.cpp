/*
 * Walks the canvas trees once per frame and turns their images, texts and sliders into one batch
 * of quads. Initialise builds the atlas, then the batch, then the painter constructed from both;
 * Draw returns at once while there is no painter. Within a frame, Visit works out each object's
 * rect from its parent's, DrawElement paints the object's components, and closing the batch hands
 * it the atlas texture. Tints pass from a slider to its handle through handleTints, which is
 * emptied at the start of each frame.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/input/TouchLayout.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiPainter.h"
#include "platform/render/UiSafeArea.h"
#include "platform/render/UiTouchOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() { Shutdown(); }

bool UiRenderer::Initialise(const std::filesystem::path& fontFolder)
{
    try {
        glyphs = std::make_unique<GlyphAtlas>(fontFolder);
    } catch (const UiFontError& error) {
        Debug::LogError(std::string("UI: ") + error.what());
        return false;
    }
    if (!batch.Initialise()) {
        glyphs.reset();
        return false;
    }
    painter = std::make_unique<UiPainter>(batch, *glyphs);
    return true;
}

void UiRenderer::Shutdown()
{
    // The painter goes first because it was built from the atlas and the batch. The null check
    // matters when the destructor runs after an explicit Shutdown.
    painter.reset();
    if (glyphs) glyphs->Release();
    glyphs.reset();
    batch.Release();
}

void UiRenderer::Install(Renderer& renderer)
{
    renderer.AddOverlay([this](int width, int height) { Draw(width, height); });
}

void UiRenderer::Draw(int width, int height)
{
    if (!painter) return;
    glyphs->BeginFrame();
    batch.Begin(width, height);
    handleTints.clear();
    const Rect safe = UiSafeArea::Inside(static_cast<float>(width), static_cast<float>(height));
    TouchLayout::SetScreen({safe.min(), {safe.xMax(), safe.yMax()}});
    // The rect and the scale of 1 are only starting values: Visit replaces both as soon as it sees
    // the root's Canvas.
    for (const Canvas* canvas : Canvas::RootCanvases()) Visit(*canvas->gameObject(), safe, 1.0f, safe);
    if (TouchLayout::Visible()) UiTouchOverlay::Draw(*painter);
    batch.End(glyphs->Texture());
}

// Children after their parent and in sibling order: later draws cover earlier ones.
void UiRenderer::Visit(GameObject& object, const Rect& parentRect, float scale, const Rect& safe)
{
    // Returning here skips the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return;
    Rect rect = parentRect;
    bool placed = false;
    // A canvas takes the full safe area and its own scale, even when nested under another. An
    // object with neither a Canvas nor a RectTransform draws nothing itself but hands its parent's
    // rect and scale on to its children.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        rect = safe;
        scale = canvas->ScaleFactor(safe.width, safe.height);
        placed = true;
    } else if (const RectTransform* layout = object.GetComponent<RectTransform>()) {
        rect = layout->ComputeRect(parentRect, scale);
        placed = true;
    }
    if (placed) DrawElement(object, rect, scale);
    for (const Transform* child : object.transform()->Children())
        Visit(*child->gameObject(), rect, scale, safe);
}

Color UiRenderer::TintOf(const GameObject& object) const
{
    // The object's own enabled Selectable wins over a tint left by a slider.
    for (const Selectable* control : object.GetComponents<Selectable>())
        if (control->enabled()) return UiPainter::TintFor(*control);
    // The entry exists only if the slider was drawn earlier in the walk. Parents are drawn before
    // children, so a handle below its slider gets this frame's tint.
    for (const auto& [handle, tint] : handleTints)
        if (handle == &object) return tint;
    return Color::white();
}

void UiRenderer::DrawElement(const GameObject& object, const Rect& rect, float scale)
{
    const Color tint = TintOf(object);
    for (const auto& component : object.Components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            painter->DrawImage(*image, rect, scale, tint);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            // Text is not given the tint, so a control's state colours only its images and
            // sliders.
            painter->DrawText(*text, rect, scale);
        } else if (const auto* slider = dynamic_cast<const Slider*>(component.get())) {
            painter->DrawSlider(*slider, rect, scale, tint);
            if (const RectTransform* handle = slider->handleRect.get())
                handleTints.emplace_back(handle->gameObject(), tint);
        }
    }
}
