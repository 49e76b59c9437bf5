// A colour for materials, lights, fog and UI: linear floats 0..1 with alpha (0 clear, 1 opaque).
// Scene files and the rich-text colour tag name colours as "#RRGGBB" or "#RRGGBBAA".
#pragma once
#include <algorithm>
#include <optional>
#include <string_view>

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) { }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // A warm yellow, not pure (1, 1, 0): write Color(1, 1, 0) where that is wanted.
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Componentwise: tinting one colour by another.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t)
    {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }

    // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; anything else is nullopt so
    // the loader can name the bad field.
    static constexpr std::optional<Color> FromHex(std::string_view text)
    {
        if (text.size() != 7 && text.size() != 9) return std::nullopt;
        if (text[0] != '#') return std::nullopt;
        float channels[4] = {0, 0, 0, 1};
        for (size_t i = 0; i + 1 < text.size(); i += 2) {
            int high = HexDigit(text[i + 1]);
            int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color {channels[0], channels[1], channels[2], channels[3]};
    }

private:
    static constexpr int HexDigit(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

constexpr Color operator*(float s, Color c) { return c * s; }
