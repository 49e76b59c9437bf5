// The UI's one 2D batch: every panel, button face, bar and glyph of a frame as quads in one
// vertex buffer, drawn by one shader from one texture (the glyph atlas), so a whole menu is
// a single draw call. Rounded panels and circles are shaped in the fragment shader, so they
// need no image and stay crisp at any size.
#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/UiSprite.h"
#include "platform/ui/Rect.h"

class UiBatch {
public:
    UiBatch() = default;
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    // Builds the shader and buffers; the GL context must be current. False, logged, on failure.
    bool Initialise();
    void Release();

    // A frame of width x height pixels starts; the quads added next are drawn by End.
    void Begin(int width, int height);
    // The part `shown` of a sprite laid over `full`: a fill bar shows the left part of its
    // panel with the panel's corners where they are. `scale` turns the sprite's reference
    // pixels into screen pixels.
    void AddSprite(const Rect& full, const Rect& shown, Color color, const UiSprite& sprite, float scale);
    void AddSprite(const Rect& rect, Color color, const UiSprite& sprite, float scale)
    {
        AddSprite(rect, rect, color, sprite, scale);
    }
    void AddGlyph(const Rect& rect, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color);
    // Draws everything added since Begin, sampling glyphs from `atlas`.
    void End(GLuint atlas);

    int DrawCalls() const { return drawCalls; }
    size_t QuadCount() const { return vertices.size() / 4; }

private:
    struct Vertex {
        float x, y;            // screen pixels
        float u, v;            // glyph atlas
        float localX, localY;  // pixels from the sprite's centre
        float halfW, halfH;    // the sprite's half size
        float kind, radius, rim, shade;
        float r, g, b, a;
    };

    void AddQuad(const Rect& rect, const Vertex& corner, Vector2 center, Vector2 uvMin, Vector2 uvMax);

    ShaderProgram shader;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    size_t indexCapacity = 0;
    std::vector<Vertex> vertices;
    int width = 1;
    int height = 1;
    int drawCalls = 0;
};
