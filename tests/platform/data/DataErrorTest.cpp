// Every kind of broken data file raises one DataError that names the file, the object path,
// the component, the field and what was expected, and leaves no half-built scene behind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "TestProbe.h"
#include "platform/data/AssetCheck.h"
#include "platform/data/DataError.h"

namespace {

// Which loader call a case goes through; the test maps each value to one call. BuildIndex5 asks
// for a number past the end of the build list, BuildIndex1 for its second entry.
enum class Load { SceneFile, BuildIndex5, BuildIndex1, CheckAll };

// One row of the table: the files to write, the call to make and the text the error must hold.
// Rows are filled by position, so a new field belongs at the end with a default, as load has, or
// the existing rows stop matching.
struct BadData {
    const char* name;
    std::map<std::string, std::string> files;  // scenes/S.json is the file loaded
    // Parts let a row leave out text that may grow. UnknownField, for one, stops after "flag,
    // count" and so does not depend on the probe's full field list.
    std::vector<std::string> message;          // each part must appear in the error
    Load load = Load::SceneFile;
};

// Objects written around a probe whose fields the case fills in.
std::string Scene(const std::string& fields)
{
    // The text goes into the JSON unquoted, so fields must be a complete JSON object. HUD sits
    // under Canvas so that errors have to give a full path. Plain carries an id but no components,
    // which makes it a valid target for "#plain" and a wrong one for a field that needs a
    // TestMarker.
    return R"({ "objects": [ { "name": "Canvas", "children": [ { "name": "HUD", "components": [
        { "type": "TestProbe", "fields": )"
        + fields + R"( } ] } ] }, { "name": "Plain", "id": "plain" } ] })";
}

// Matches the path and component that Scene() builds, so the two change together. This and
// ValidScene must stay above Cases: globals in one file are initialised from top to bottom, and
// the rows read both while the table is built.
const std::string Probe = "scenes/S.json: object /Canvas/HUD, component TestProbe, ";
// A scene with nothing wrong in it, so the error has to come from another file or from the build
// list.
const std::string ValidScene = R"({ "objects": [] })";

// Positions count from 1: in SyntaxError the stray brace follows four spaces and 13 characters,
// hence column 18. In DuplicateId the blame falls on the scene's own object B, because the
// included A took the id first. An override key of "" means the prefab's root. PrefabCycle is
// reported at /A/A, the nested use and not the scene's. In the last row no scene uses the broken
// prefab, so only a check that also reads unused prefabs can find it.
const std::vector<BadData> Cases = {
    {"SyntaxError", {{"scenes/S.json", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}"}},
        {"scenes/S.json: line 3, column 18: syntax error"}},
    {"UnknownTopLevelKey", {{"scenes/S.json", R"({ "objcts": [] })"}},
        {"scenes/S.json: unknown key \"objcts\" (known: include, objects)"}},
    {"UnknownObjectKey", {{"scenes/S.json", R"({ "objects": [ { "name": "A", "colour": 1 } ] })"}},
        {"scenes/S.json: object /A: unknown key \"colour\""}},
    {"UnknownComponentType",
        {{"scenes/S.json", R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })"}},
        {"scenes/S.json: object /A, component Nope: unknown component type \"Nope\""}},
    {"UnknownField", {{"scenes/S.json", Scene(R"({ "speedy": 1 })")}},
        {Probe + "field speedy: unknown field (TestProbe has: flag, count"}},
    {"WrongKind", {{"scenes/S.json", Scene(R"({ "levels": "abc" })")}},
        {Probe + "field levels: expected a list of int, got a string (\"abc\")"}},
    {"WrongSize", {{"scenes/S.json", Scene(R"({ "offset": [1, 2] })")}},
        {Probe + "field offset: expected a Vector3 (a list of 3 numbers), got a list of 2"}},
    {"IntNotIntegral", {{"scenes/S.json", Scene(R"({ "count": 2.5 })")}},
        {Probe + "field count: expected an int, got 2.5"}},
    {"ListElementWrong", {{"scenes/S.json", Scene(R"({ "levels": [1, true] })")}},
        {Probe + "field levels[1]: expected an int, got true"}},
    {"UnknownEnumName", {{"scenes/S.json", Scene(R"({ "mood": "Sleepy" })")}},
        {Probe + "field mood: expected one of Calm, Alert, Angry (or 0 to 2), got a string (\"Sleepy\")"}},
    {"BadColour", {{"scenes/S.json", Scene(R"({ "tint": "#12345" })")}},
        {Probe + "field tint: expected a Color ([r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\")"}},
    {"BadReferenceForm", {{"scenes/S.json", Scene(R"({ "target": "plain" })")}},
        {Probe + "field target: expected a Ref<GameObject> (null, \"#id\", \"/path\""}},
    {"MissingId", {{"scenes/S.json", Scene(R"({ "target": "#nobody" })")}},
        {Probe + "field target: no object has the id \"nobody\""}},
    {"MissingPath", {{"scenes/S.json", Scene(R"({ "targets": ["/Canvas", "/Canvas/Nope"] })")}},
        {Probe + "field targets[1]: no object at the path \"/Canvas/Nope\""}},
    {"LacksComponent", {{"scenes/S.json", Scene(R"({ "marker": "#plain" })")}},
        {Probe
            + "field marker: expected an object with a TestMarker component, but \"#plain\" (/Plain) has "
              "none"}},
    {"DuplicateId",
        {{"scenes/S.json", R"({ "include": ["levels/L.json"], "objects": [ { "name": "B", "id": "x" } ] })"},
            {"levels/L.json", R"({ "objects": [ { "name": "A", "id": "x" } ] })"}},
        {"scenes/S.json: object /B, field id: duplicate id \"x\": already given to levels/L.json: object "
         "/A"}},
    {"LayerOutOfRange", {{"scenes/S.json", R"({ "objects": [ { "name": "A", "layer": 40 } ] })"}},
        {"scenes/S.json: object /A, field layer: expected a layer 0 to 31, got 40"}},
    {"MissingPrefab",
        {{"scenes/S.json", R"({ "objects": [ { "name": "G", "prefab": "prefabs/Nope.json" } ] })"}},
        {"scenes/S.json: object /G, field prefab: file prefabs/Nope.json not found in assets/"}},
    {"MissingInclude", {{"scenes/S.json", R"({ "include": ["levels/Nope.json"] })"}},
        {"scenes/S.json: field include[0]: file levels/Nope.json not found in assets/"}},
    {"IncludeCycle",
        {{"scenes/S.json", R"({ "include": ["levels/A.json"] })"},
            {"levels/A.json", R"({ "include": ["scenes/S.json"] })"}},
        {"levels/A.json: field include[0]: include cycle: scenes/S.json -> levels/A.json -> scenes/S.json"}},
    {"IncludedTwice",
        {{"scenes/S.json", R"({ "include": ["levels/A.json", "levels/B.json"] })"},
            {"levels/A.json", ValidScene}, {"levels/B.json", R"({ "include": ["levels/A.json"] })"}},
        {"levels/B.json: field include[0]: file levels/A.json is included twice in this scene"}},
    {"PathClimbsOutOfAssets", {{"scenes/S.json", R"({ "include": ["levels/../../secret.json"] })"}},
        {"scenes/S.json: field include[0]: file path \"levels/../../secret.json\" must stay inside assets/"}},
    {"AbsolutePath", {{"scenes/S.json", R"({ "objects": [ { "name": "G", "prefab": "/etc/passwd" } ] })"}},
        {"scenes/S.json: object /G, field prefab: file path \"/etc/passwd\" must be relative to assets/"}},
    {"ErrorInsidePrefab",
        {{"scenes/S.json", R"({ "objects": [ { "name": "Guard 1", "prefab": "prefabs/Guard.json" } ] })"},
            {"prefabs/Guard.json", R"({ "name": "Guard", "children": [ { "name": "Body",
                "components": [ { "type": "TestMarker", "fields": { "valu": 1 } } ] } ] })"}},
        {"prefabs/Guard.json: object /Guard/Body, component TestMarker, field valu: unknown field",
            "(prefab instance /Guard 1 in scenes/S.json)"}},
    {"OverrideOfMissingChild",
        {{"scenes/S.json", R"({ "objects": [ { "name": "G", "prefab": "prefabs/Guard.json",
             "overrides": { "Arm": { "TestMarker": { "value": 1 } } } } ] })"},
            {"prefabs/Guard.json", R"({ "name": "Guard" })"}},
        {"scenes/S.json: object /G, field overrides: the prefab has no child \"Arm\""}},
    {"OverrideOfMissingComponent",
        {{"scenes/S.json", R"({ "objects": [ { "name": "G", "prefab": "prefabs/Guard.json",
             "overrides": { "": { "TestMarker": { "value": 1 } } } } ] })"},
            {"prefabs/Guard.json", R"({ "name": "Guard" })"}},
        {"scenes/S.json: object /G, component TestMarker: the object has no TestMarker component to "
         "override"}},
    {"PrefabCycle",
        {{"scenes/S.json", R"({ "objects": [ { "prefab": "prefabs/A.json" } ] })"},
            {"prefabs/A.json", R"({ "name": "A", "children": [ { "prefab": "prefabs/A.json" } ] })"}},
        {"prefabs/A.json: object /A/A, field prefab: prefab cycle: prefabs/A.json -> prefabs/A.json"}},
    {"BuildListEntryMissing",
        {{"scenes/build.json", R"({ "scenes": ["scenes/S.json"] })"}, {"scenes/S.json", ValidScene}},
        {"scenes/build.json: there is no scene 5: the build lists 1 scene(s)"}, Load::BuildIndex5},
    {"BuildListFileMissing",
        {{"scenes/build.json", R"({ "scenes": ["scenes/S.json", "scenes/Gone.json"] })"},
            {"scenes/S.json", ValidScene}},
        {"scenes/build.json: field scenes[1]: file scenes/Gone.json not found in assets/"},
        Load::BuildIndex1},
    {"CheckFindsUnusedBrokenPrefab",
        {{"scenes/build.json", R"({ "scenes": ["scenes/S.json"] })"}, {"scenes/S.json", ValidScene},
            {"prefabs/Broken.json", R"({ "name": "Broken", "components": [ { "type": "Nope" } ] })"}},
        {"prefabs/Broken.json: object /Broken, component Nope: unknown component type"}, Load::CheckAll},
};

}  // namespace

class DataErrorTest : public DataFixture { };

TEST_F(DataErrorTest, EveryBadFileNamesWhereAndWhatWasExpected)
{
    // The fixture's set-up runs once for the whole table, so the loop does its own cleaning
    // between rows. Each row then writes its files, makes one call that must throw, and checks the
    // text and what is left in the world.
    for (const BadData& bad : Cases) {
        SCOPED_TRACE(bad.name);
        // Objects left by one row would otherwise be counted against the next.
        World::Get().Reset();
        // A file from an earlier row could satisfy a lookup that should fail, or break a row that
        // checks the whole folder. The folder path stays the one given to Install, and Write
        // creates the directories again.
        std::filesystem::remove_all(assets);
        for (const auto& [file, text] : bad.files) Write(file, text);
        // The counter is shared by all probes and is not reset here, so only its change over this
        // row means anything.
        int awakeBefore = TestProbe::awakeCalls;
        std::string message;
        // Only DataError is caught. Another exception type escapes the loop and fails the test,
        // which holds the loader to a single error type.
        try {
            // At most one of these runs, as load holds a single value. S.json is loaded directly,
            // while the build list rows go by scene number.
            if (bad.load == Load::SceneFile) SceneLoader::LoadSceneFile("scenes/S.json");
            if (bad.load == Load::BuildIndex5) SceneLoader::BuildScene(5);
            if (bad.load == Load::BuildIndex1) SceneLoader::BuildScene(1);
            if (bad.load == Load::CheckAll) AssetCheck::CheckAll(assets);
        } catch (const DataError& error) {
            // Copied into a string because the text what() points to need not outlive the error,
            // which ends with this block.
            message = error.what();
        }
        // A call that did not throw leaves the message empty. The ASSERT then ends the whole test,
        // so later rows do not run.
        ASSERT_FALSE(message.empty()) << "no error";
        // EXPECT goes on after a miss, so a row reports each missing part along with the full
        // message.
        for (const std::string& part : bad.message)
            EXPECT_NE(message.find(part), std::string::npos) << message;
        // Has to come before the next row's Reset, which would hide leftovers.
        EXPECT_EQ(LiveObjects(), 0u) << message;
        // A failed load must not have woken a probe, even where the fault lies in a later object
        // or file.
        EXPECT_EQ(TestProbe::awakeCalls, awakeBefore);
    }
}
