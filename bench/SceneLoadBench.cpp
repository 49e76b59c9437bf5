// Scene loading cost: a 10,000-object scene file, each object with a component or two, a few
// fields and a reference, built into the world and cleared again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/data/JsonFileCache.h"
#include "platform/data/SceneLoader.h"

namespace {

class BenchWalker final : public Component {
public:
    float speed = 0.0f;
    int hitPoints = 0;
    Vector3 heading;
    Ref<GameObject> leader;
};

class BenchLabel final : public Component {
public:
    std::string text;
    Color tint;
    Ref<BenchWalker> walker;
};

// Registered during static initialisation, before any benchmark runs. The type and field names
// must match the strings Walker writes into the scene.
const TypeRegistration<BenchWalker> walkerRegistration("BenchWalker", [](TypeBuilder<BenchWalker>& t) {
    t.Field("speed", &BenchWalker::speed);
    t.Field("hitPoints", &BenchWalker::hitPoints);
    t.Field("heading", &BenchWalker::heading);
    t.Field("leader", &BenchWalker::leader);
});
const TypeRegistration<BenchLabel> labelRegistration("BenchLabel", [](TypeBuilder<BenchLabel>& t) {
    t.Field("text", &BenchLabel::text);
    t.Field("tint", &BenchLabel::tint);
    t.Field("walker", &BenchLabel::walker);
});

constexpr int Groups = 1000;
constexpr int PerGroup = 9;  // each group: a parent and nine children, 10,000 objects in all

// objectCount must be the size of the whole scene, or the last leader would name an id that no
// object has: with 10,000 objects, index 9999 refers to #o0.
nlohmann::json Walker(int index, int objectCount)
{
    // A forward reference by id to the next object, wrapping round.
    return {{"type", "BenchWalker"},
        {"fields",
            {{"speed", 1.5}, {"hitPoints", 100}, {"heading", {0, 0, 1}},
                {"leader", "#o" + std::to_string((index + 1) % objectCount)}}}};
}

// Child 0 is the group's parent. Indexes run on across groups, so ids stay unique: group 123,
// child 4 gives index 1234, placed at (34, 0, 24) by the remainder and whole quotient of 50, with
// a y rotation of 154.
nlohmann::json MakeObject(int group, int child)
{
    int index = group * (PerGroup + 1) + child;
    nlohmann::json object = {{"name", "Object " + std::to_string(index)}, {"id", "o" + std::to_string(index)},
        {"position", {index % 50, 0, index / 50}}, {"rotation", {0, index % 360, 0}}};
    object["components"].push_back(Walker(index, Groups * (PerGroup + 1)));
    // Ten objects per group make index parity equal child parity, so the parent and children 2, 4,
    // 6 and 8 get a label: 5,000 in all. Parents point to the first object by id, children to
    // their own parent by path.
    if (index % 2 == 0) {
        std::string parentPath = "/Group " + std::to_string(group);
        object["components"].push_back({{"type", "BenchLabel"},
            {"fields",
                {{"text", "label"}, {"tint", "#80FF40"}, {"walker", child == 0 ? "#o0" : parentPath}}}});
    }
    return object;
}

// Written once per run into a temp assets folder.
const std::filesystem::path& SceneFolder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path root = std::filesystem::temp_directory_path() / "hw_bench_sceneload";
        std::filesystem::create_directories(root / "scenes");
        nlohmann::json scene;
        for (int group = 0; group < Groups; ++group) {
            nlohmann::json parent = MakeObject(group, 0);
            // Replaces the name from MakeObject, because the children's labels refer to their
            // parent as /Group N.
            parent["name"] = "Group " + std::to_string(group);
            for (int child = 1; child <= PerGroup; ++child)
                parent["children"].push_back(MakeObject(group, child));
            scene["objects"].push_back(parent);
        }
        // The temporary stream closes at the end of this statement, so the file is flushed before
        // a benchmark opens it.
        std::ofstream(root / "scenes/Big.json") << scene.dump(1);
        return root;
    }();
    return folder;
}

void LoadTenThousandObjectScene(benchmark::State& state)
{
    // SceneFolder writes the file on first use, so this call stays outside the timed loop.
    SceneLoader::Install(SceneFolder());
    World& world = World::Get();
    world.Reset();
    for (auto _ : state) {
        auto roots = SceneLoader::LoadSceneFile("scenes/Big.json");
        benchmark::DoNotOptimize(roots.data());
        // Inside the loop, so clearing is timed with loading and the next pass starts from an
        // empty world.
        world.Reset();
    }
    state.counters["objects"] = static_cast<double>(Groups * (PerGroup + 1));
}
BENCHMARK(LoadTenThousandObjectScene)->Unit(benchmark::kMillisecond);

// The JSON parse alone, to tell the library's share of a load from the builder's.
void ParseTenThousandObjectScene(benchmark::State& state)
{
    // Read into memory before the loop, so file access is not part of the parse time.
    std::ifstream in(SceneFolder() / "scenes/Big.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        nlohmann::json parsed = JsonFileCache::Parse(text, "scenes/Big.json");
        benchmark::DoNotOptimize(parsed.size());
    }
}
BENCHMARK(ParseTenThousandObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
