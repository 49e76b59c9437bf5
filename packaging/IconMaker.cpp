// Draws Hartwood's application icon (a forest-green shield with a bow and an arrow) at the
// freedesktop hicolor sizes, so the desktop menu shows the game without a binary art file in the tree.
//   hartwood_iconmaker OUTDIR SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/hartwood.png for each size
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float Length(Point a) { return std::sqrt(Dot(a, a)); }

struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

Colour Opaque(int rgb)
{
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

Colour Mix(Colour from, Colour to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
        from.a + (to.a - from.a) * t};
}

// The icon is drawn in a unit square, y pointing down. A heater shield: straight sides down to its
// shoulders, then two arcs meeting in a point. Each arc's centre lies on the far side, so shrinking
// the radius and the half width by the same inset gives an exactly parallel inner outline.
constexpr float ShieldTop = 0.07f;
constexpr float ShieldHalfWidth = 0.37f;
constexpr float ShieldShoulder = 0.40f;
constexpr float ShieldArcRadius = 0.60f;

bool InShield(Point p, float inset)
{
    const float halfWidth = ShieldHalfWidth - inset;
    if (p.y < ShieldTop + inset || std::abs(p.x - 0.5f) > halfWidth) return false;
    if (p.y <= ShieldShoulder) return true;
    const float radius = ShieldArcRadius - inset;
    const float offset = ShieldArcRadius - ShieldHalfWidth;  // from the centre line to each arc's centre
    const Point leftArc {0.5f + offset, ShieldShoulder};
    const Point rightArc {0.5f - offset, ShieldShoulder};
    return Length(p - leftArc) <= radius && Length(p - rightArc) <= radius;
}

// The bow lies across the shield with its arrow pointing to the upper right; `Aim` is the arrow's
// direction and `Span` runs along the string.
const Point Aim = Point {1.0f, -1.0f} * (1.0f / std::sqrt(2.0f));
const Point Span = Point {1.0f, 1.0f} * (1.0f / std::sqrt(2.0f));
const Point Grip {0.44f, 0.52f};   // where the arrow crosses the string
constexpr float HalfSpan = 0.30f;  // from the grip to each bow tip along the string
constexpr float Belly = 0.12f;     // how far the bow's middle bends ahead of the string

// Coordinates of p in the bow's frame: x along the arrow, y along the string.
Point InBowFrame(Point p) { return {Dot(p - Grip, Aim), Dot(p - Grip, Span)}; }

bool OnBowLimb(Point bow)
{
    if (bow.x < 0.0f) return false;
    // The circle through both tips and the belly point, centred behind the string.
    const float centreBehind = (HalfSpan * HalfSpan - Belly * Belly) / (2.0f * Belly);
    const float radius = Belly + centreBehind;
    const float fromCircle = std::abs(Length(bow + Point {centreBehind, 0.0f}) - radius);
    // The limbs taper from the grip to the tips, as a real bow does.
    const float taper = 1.0f - 0.55f * std::min(std::abs(bow.y) / HalfSpan, 1.0f);
    return fromCircle <= 0.032f * taper;
}

bool OnBowGrip(Point bow) { return bow.x > 0.06f && std::abs(bow.y) < 0.045f; }

bool OnString(Point bow) { return std::abs(bow.x) <= 0.008f && std::abs(bow.y) <= HalfSpan; }

constexpr float ArrowTail = -0.22f;
constexpr float ArrowTip = 0.40f;
constexpr float HeadLength = 0.12f;

bool OnShaft(Point bow) { return bow.x >= ArrowTail && bow.x <= ArrowTip && std::abs(bow.y) <= 0.014f; }

bool OnHead(Point bow)
{
    const float fromTip = ArrowTip + 0.04f - bow.x;
    return fromTip >= 0.0f && fromTip <= HeadLength && std::abs(bow.y) <= 0.055f * fromTip / HeadLength;
}

// Feathers widen towards the nock, swept back from the shaft.
bool OnFletching(Point bow)
{
    const float fromTail = bow.x - ArrowTail;
    constexpr float FeatherLength = 0.13f;
    return fromTail >= 0.0f && fromTail <= FeatherLength
        && std::abs(bow.y) <= 0.014f + 0.04f * (1.0f - fromTail / FeatherLength);
}

// The colour at one point of the icon: the top-most shape there, or transparent.
Colour Paint(Point p)
{
    const Point bow = InBowFrame(p);
    if (OnHead(bow)) return Mix(Opaque(0xe6eaee), Opaque(0x8c949c), std::abs(bow.y) / 0.05f);
    if (OnFletching(bow)) return Opaque(0xc0392b);
    if (OnShaft(bow)) return Opaque(0xd9b77a);
    if (OnString(bow)) return Opaque(0xf2ead6);
    if (OnBowLimb(bow)) return OnBowGrip(bow) ? Opaque(0x3b2412) : Opaque(0x8a5529);
    if (InShield(p, 0.075f)) {
        // Light falls from the upper left, so the shield's field reads as slightly domed.
        const Colour field = Mix(Opaque(0x3f8049), Opaque(0x1d4323), p.y);
        return p.x + p.y < 1.0f ? Mix(field, Opaque(0xffffff), 0.08f) : field;
    }
    if (InShield(p, 0.028f)) return Mix(Opaque(0xeccb62), Opaque(0xa97c1d), p.y);
    if (InShield(p, 0.0f)) return Opaque(0x2b1d0e);
    return {};
}

// Supersampled, so every edge is anti-aliased; small icons get more samples because each of
// their pixels covers more of the drawing.
std::vector<std::uint8_t> Render(int size)
{
    const int samples = size <= 32 ? 8 : 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            Colour sum;  // premultiplied by alpha, so transparent samples add no colour
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Point p {
                        (column + (sx + 0.5f) / samples) / size, (row + (sy + 0.5f) / samples) / size};
                    const Colour c = Paint(p);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float alpha = sum.a / (samples * samples);
            const float unpremultiply = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(row) * size + column) * 4];
            out[0] = static_cast<std::uint8_t>(std::lround(sum.r * unpremultiply * 255.0f));
            out[1] = static_cast<std::uint8_t>(std::lround(sum.g * unpremultiply * 255.0f));
            out[2] = static_cast<std::uint8_t>(std::lround(sum.b * unpremultiply * 255.0f));
            out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return pixels;
}

bool ParseSize(const std::string& text, int& size)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 4096) return false;
    size = static_cast<int>(value);
    return true;
}

bool WriteIcon(const fs::path& outFolder, int size)
{
    const std::string edge = std::to_string(size);
    const fs::path folder = outFolder / (edge + "x" + edge) / "apps";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << "hartwood_iconmaker: cannot create " << folder.string() << ": " << error.message()
                  << "\n";
        return false;
    }
    const fs::path file = folder / "hartwood.png";
    const std::vector<std::uint8_t> pixels = Render(size);
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
        std::cerr << "hartwood_iconmaker: cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: hartwood_iconmaker OUTDIR SIZE...\n";
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::cerr << "hartwood_iconmaker: icon size '" << argv[i]
                      << "' is not a whole number from 1 to 4096\n";
            return 2;
        }
        sizes.push_back(size);
    }
    for (int size : sizes) {
        if (!WriteIcon(argv[1], size)) return 1;
    }
    return 0;
}
