/*
 * Builds and caches one shader program for each combination of pattern, sun shadows, point light
 * slots and fog. A combination is turned into a number that picks its cache entry; its program is
 * built when first asked for, and a failure is remembered. Light counts and fog are rounded and
 * clamped alike for that number and for the shader's defines, so surfaces that share an entry can
 * share its program.
 */
#include "platform/render/SceneShaders.h"

#include <algorithm>

#include "platform/render/ShaderSources.h"

namespace {

// Indexed by the pattern's number, so the order must match it.
const char* const patternNames[SceneShaders::PatternCount]
    = {"plain", "wood", "stone", "grass", "water", "cloth", "metal", "thatch"};

// Where a slot count stands among PointSlots' answers 0, 1, 2, 4 and 8.
int SlotChoice(int slots)
{
    if (slots <= 2) return slots;
    return slots <= 4 ? 3 : 4;
}

int FogOf(SceneShaders::Variant variant) { return std::clamp(variant.fog, 0, SceneShaders::FogModes - 1); }

}  // namespace

bool SceneShaders::Initialise()
{
    Release();
    // The default variant is built at once to find out whether the shaders compile; others wait
    // until they are asked for.
    return Built({}) != nullptr;
}

void SceneShaders::Release()
{
    for (Entry& entry : entries) entry = Entry {};
    current = -1;
    built = 0;
}

int SceneShaders::PointSlots(int lights)
{
    // Rounding up keeps the number of variants small: 3 lights give 4 slots, 5 give the maximum,
    // and a negative count gives 0.
    if (lights <= 2) return std::max(lights, 0);
    return lights <= 4 ? 4 : ShaderSources::MaxPointLights;
}

int SceneShaders::Index(Variant variant)
{
    // Works like a number with mixed digits. Pattern 2 with shadows gives 2 * 2 + 1 = 5; 3 lights
    // take 4 slots, which is choice 3, so with 5 slot choices it becomes 5 * 5 + 3 = 28, and fog
    // is the last digit.
    int index = static_cast<int>(variant.pattern);
    index = index * 2 + (variant.sunShadows ? 1 : 0);
    index = index * SlotChoices + SlotChoice(PointSlots(variant.pointLights));
    return index * FogModes + FogOf(variant);
}

std::array<SceneShaders::Variant, SceneShaders::SlotChoices> SceneShaders::PointLightVariants(Variant surface)
{
    std::array<Variant, SlotChoices> variants;
    const int lights[SlotChoices] = {0, 1, 2, 4, ShaderSources::MaxPointLights};
    for (int i = 0; i < SlotChoices; ++i) {
        variants[static_cast<size_t>(i)] = surface;
        variants[static_cast<size_t>(i)].pointLights = lights[i];
    }
    return variants;
}

bool SceneShaders::IsBuilt(Variant variant) const
{
    const Entry& entry = entries[static_cast<size_t>(Index(variant))];
    // A failed variant counts as built, as there is nothing more to do for it.
    return entry.program || entry.failed;
}

bool SceneShaders::FirstSight(Variant surface)
{
    // The mark is kept in the entry without lights, so a surface is new only once however many
    // lights reach it.
    surface.pointLights = 0;
    Entry& entry = entries[static_cast<size_t>(Index(surface))];
    if (entry.seen) return false;
    entry.seen = true;
    return true;
}

std::string SceneShaders::Defines(Variant variant)
{
    return "#define PATTERN " + std::to_string(static_cast<int>(variant.pattern)) + "\n#define SUN_SHADOWS "
        + (variant.sunShadows ? "1" : "0") + "\n#define POINT_LIGHTS "
        + std::to_string(PointSlots(variant.pointLights)) + "\n#define FOG " + std::to_string(FogOf(variant))
        + "\n";
}

std::string SceneShaders::Name(Variant variant)
{
    std::string name = std::string("scene (") + patternNames[static_cast<int>(variant.pattern)];
    if (variant.sunShadows) name += ", sun shadows";
    if (variant.pointLights > 0)
        name += ", " + std::to_string(PointSlots(variant.pointLights)) + " point lights";
    if (FogOf(variant) > 0) name += ", fog";
    return name + ")";
}

ShaderProgram* SceneShaders::Built(Variant variant)
{
    Entry& entry = entries[static_cast<size_t>(Index(variant))];
    if (entry.program) return entry.program.get();
    if (entry.failed) return nullptr;
    auto program = std::make_unique<ShaderProgram>();
    // The build logs its own reason; a variant that failed once is not tried every frame.
    if (!program->Build(
            Name(variant), ShaderSources::SceneVertex, Defines(variant) + ShaderSources::SceneFragment)) {
        entry.failed = true;
        return nullptr;
    }
    entry.program = std::move(program);
    ++built;
    return entry.program.get();
}

ShaderProgram* SceneShaders::Use(Variant variant, const std::function<void(ShaderProgram&)>& setUp)
{
    ShaderProgram* program = Built(variant);
    if (!program) return nullptr;
    const int index = Index(variant);
    Entry& entry = entries[static_cast<size_t>(index)];
    if (index != current) program->Use();
    current = index;
    // The program is already bound here, as setUp's uniforms go to the bound program; later
    // batches of the same frame skip this.
    if (entry.setUpFrame != frame) {
        entry.setUpFrame = frame;
        setUp(*program);
    }
    return program;
}
