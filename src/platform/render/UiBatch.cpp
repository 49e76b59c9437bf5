/*
 * Gathers a frame's quads in memory and sends them to GL in one indexed draw. Begin empties the
 * list and stores the screen size, AddSprite and AddGlyph append four vertices a quad through
 * AddQuad, and End uploads the list and draws it in the order it was filled. What a quad is
 * travels in its own vertices, so kinds can be mixed freely without a change of shader. Initialise
 * must have succeeded first, as End draws nothing without a built shader.
 */
#include "platform/render/UiBatch.h"

#include <cstddef>

namespace {

// These reach the fragment shader as floats in vShape.x. It tests against 1.5 and 0.5, halfway
// between the values, so a small interpolation error cannot change the kind.
enum Kind { PlainKind = 0, GlyphKind = 1, ShapeKind = 2 };

// The locations must match the attributes table in Initialise.
const char* const vertexBody = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aHalf;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vShape;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
    vColor = aColor;
    // Screen pixels with the origin at the bottom-left, as GL's window space has it.
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape: kind (0 plain, 1 glyph, 2 rounded shape), corner radius (negative: fully round),
// rim width, top-to-bottom shade.
const char* const fragmentBody = R"(
in vec2 vUv;
in vec2 vLocal;
in vec2 vHalf;
in vec4 vShape;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main()
{
    vec4 color = vColor;
    if (vShape.x > 1.5) {
        float fullRound = min(vHalf.x, vHalf.y);
        float radius = vShape.y < 0.0 ? fullRound : min(vShape.y, fullRound);
        vec2 q = abs(vLocal) - vHalf + vec2(radius);
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        // One pixel of soft edge keeps curves smooth without multisampling.
        color.a *= clamp(0.5 - outside, 0.0, 1.0);
        if (vShape.z > 0.0) color.rgb *= mix(0.55, 1.0, smoothstep(0.0, vShape.z, -outside));
        color.rgb *= 1.0 + vShape.w * vLocal.y / max(vHalf.y, 1.0);
    } else if (vShape.x > 0.5) {
        color.a *= texture(uAtlas, vUv).r;
    }
    fragColor = color;
}
)";

}  // namespace

UiBatch::~UiBatch() { Release(); }

bool UiBatch::Initialise()
{
    // Built before any buffer is made, so a failure leaves all three handles at zero.
    if (!shader.Build("ui", vertexBody, fragmentBody)) return false;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array remembers this binding, so End gets the index buffer back by binding vao
    // alone. It does not remember GL_ARRAY_BUFFER, which is why End binds vbo again before its
    // upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    // Each entry reads `size` floats in a row from its offset: the one at `kind` also takes
    // radius, rim and shade. Those members of Vertex must therefore stay adjacent and in this
    // order.
    const struct {
        GLuint location;
        GLint size;
        size_t offset;
    } attributes[]
        = {{0, 2, offsetof(Vertex, x)}, {1, 2, offsetof(Vertex, u)}, {2, 2, offsetof(Vertex, localX)},
            {3, 2, offsetof(Vertex, halfW)}, {4, 4, offsetof(Vertex, kind)}, {5, 4, offsetof(Vertex, r)}};
    for (const auto& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<const void*>(attribute.offset));
    }
    glBindVertexArray(0);
    return true;
}

// Handles go back to zero, so a second call deletes no buffer twice. The capacity must be reset
// with them: a later Initialise makes an empty index buffer, and End would otherwise take it as
// already filled.
void UiBatch::Release()
{
    if (vao != 0) glDeleteVertexArrays(1, &vao);
    if (vbo != 0) glDeleteBuffers(1, &vbo);
    if (ibo != 0) glDeleteBuffers(1, &ibo);
    vao = vbo = ibo = 0;
    indexCapacity = 0;
    shader.Release();
}

void UiBatch::Begin(int screenWidth, int screenHeight)
{
    vertices.clear();
    // At least 1, because the vertex shader divides by the screen size.
    width = screenWidth > 0 ? screenWidth : 1;
    height = screenHeight > 0 ? screenHeight : 1;
    drawCalls = 0;
}

void UiBatch::AddQuad(const Rect& rect, const Vertex& corner, Vector2 center, Vector2 uvMin, Vector2 uvMax)
{
    // Corners counter-clockwise from the bottom-left; uvMin belongs to the top-left.
    const Vector2 points[4]
        = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    const Vector2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        Vertex v = corner;
        v.x = points[i].x;
        v.y = points[i].y;
        v.u = uvs[i].x;
        v.v = uvs[i].y;
        // Measured from the whole sprite's centre, not the drawn part's. For a 100 pixel bar
        // showing its left 40, localX runs from -50 to -10 with halfW at 50, so the left corners
        // are rounded and the right edge is cut straight.
        v.localX = points[i].x - center.x;
        v.localY = points[i].y - center.y;
        vertices.push_back(v);
    }
}

void UiBatch::AddSprite(const Rect& full, const Rect& shown, Color color, const UiSprite& sprite, float scale)
{
    if (shown.width <= 0.0f || shown.height <= 0.0f || color.a <= 0.0f) return;
    Vertex corner {};
    corner.halfW = full.width * 0.5f;
    corner.halfH = full.height * 0.5f;
    corner.kind = sprite.rounded ? ShapeKind : PlainKind;
    // A negative radius is a flag for fully round, not a length, so it is not scaled.
    corner.radius = sprite.cornerRadius < 0.0f ? -1.0f : sprite.cornerRadius * scale;
    corner.rim = sprite.rim * scale;
    corner.shade = sprite.shade;
    corner.r = color.r;
    corner.g = color.g;
    corner.b = color.b;
    corner.a = color.a;
    // The shader samples the atlas for glyphs only, so the texture coordinates are left at zero
    // here.
    AddQuad(shown, corner, full.center(), Vector2::zero(), Vector2::zero());
}

void UiBatch::AddGlyph(const Rect& rect, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color)
{
    if (color.a <= 0.0f) return;
    Vertex corner {};
    corner.kind = GlyphKind;
    corner.r = color.r;
    corner.g = color.g;
    corner.b = color.b;
    corner.a = color.a;
    AddQuad(rect, corner, rect.center(), uvTopLeft, uvBottomRight);
}

void UiBatch::End(GLuint atlas)
{
    if (vertices.empty() || !shader.IsBuilt()) return;
    const size_t quads = vertices.size() / 4;
    glBindVertexArray(vao);
    // Quad 0 uses indices 0 1 2 0 2 3, quad 1 uses 4 5 6 4 6 7, and so on. After a frame of 10
    // quads the buffer holds 60 indices, and a later frame of 8 draws the first 48 of them.
    if (quads * 6 > indexCapacity) {
        // The index pattern never changes; it is only grown, for the largest frame so far.
        std::vector<GLuint> indices;
        indices.reserve(quads * 6);
        for (GLuint q = 0; q < quads; ++q)
            for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
            indices.data(), GL_STATIC_DRAW);
        indexCapacity = indices.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // A fresh store each frame: the driver need not wait for last frame's draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
        GL_STREAM_DRAW);
    glViewport(0, 0, width, height);
    shader.Use();
    glUniform2f(shader.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The sampler takes the texture unit's number, 0 for GL_TEXTURE0, not the texture's name.
    shader.Set("uAtlas", 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    glBindVertexArray(0);
}
