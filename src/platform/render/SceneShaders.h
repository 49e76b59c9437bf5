// The world's surface shader in the variants a frame draws with: one per surface pattern, with
// or without the sun's shadow lookup, for a number of point lights and a kind of fog. A software
// rasteriser pays for every line of a shader whether its branch is taken or not (and a phone's
// GPU for the registers of its longest branch), so a plain crate must not pay for the water's
// ripples, the stone's courses and eight torches on the far side of the village.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/ShaderProgram.h"

class SceneShaders {
public:
    struct Variant {
        SurfacePattern pattern = SurfacePattern::None;
        bool sunShadows = false;
        int pointLights = 0;  // lights that reach the surface; built for PointSlots of them
        int fog = 0;          // 0 none, 1 linear, 2 exponential, 3 exponential squared
    };
    static constexpr int PatternCount = static_cast<int>(SurfacePattern::Thatch) + 1;
    static constexpr int SlotChoices = 5;  // 0, 1, 2, 4 or 8 point lights
    static constexpr int FogModes = 4;
    static constexpr int VariantCount = PatternCount * 2 * SlotChoices * FogModes;

    // The slots a variant has for this many point lights: few sizes, so few variants are built.
    static int PointSlots(int lights);

    SceneShaders() = default;
    SceneShaders(const SceneShaders&) = delete;
    SceneShaders& operator=(const SceneShaders&) = delete;

    // Builds the plainest variant, so a GL that cannot build the world's shader fails at start;
    // the others are built when first drawn with.
    bool Initialise();
    void Release();

    // The world pass of a new frame starts: every variant needs the frame's uniforms again, and
    // until the pass ends no other program is made current.
    void BeginPass()
    {
        ++frame;
        current = -1;
    }
    // Makes the variant's program current, building it if needed; setUp gives it the frame's
    // uniforms on its first use in a frame. Null, logged once, when the variant does not build.
    ShaderProgram* Use(Variant variant, const std::function<void(ShaderProgram&)>& setUp);

    // A surface (pattern, shadows and fog) in each of its point-light variants: a torch coming
    // into reach switches a surface between these from one frame to the next.
    static std::array<Variant, SlotChoices> PointLightVariants(Variant surface);
    // True the first time a surface is asked about: the caller then draws each of its point-light
    // variants once, ahead of need, because a driver finishes building a program only at its
    // first draw and a frame that waits for that is a visible stall.
    bool FirstSight(Variant surface);

    // The lines that select a variant, put between the version header and the shared body.
    static std::string Defines(Variant variant);
    // "scene (stone, sun shadows)", for the log when a variant does not build.
    static std::string Name(Variant variant);
    static int Index(Variant variant);
    // Variants built since Initialise, and whether this one is (a failed build counts as done).
    int BuiltCount() const { return built; }
    bool IsBuilt(Variant variant) const;

private:
    struct Entry {
        std::unique_ptr<ShaderProgram> program;
        bool failed = false;
        unsigned setUpFrame = 0;
        bool seen = false;  // as a surface, by FirstSight
    };
    ShaderProgram* Built(Variant variant);

    std::array<Entry, VariantCount> entries;
    unsigned frame = 1;
    int built = 0;
    int current = -1;
};
