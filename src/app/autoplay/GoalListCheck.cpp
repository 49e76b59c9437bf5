/*
 * Builds each scene of the build list in turn, walks its object tree from the roots and runs every
 * AutoplayGoals list through ReadGoalList. The world is shared, so it is reset before and after
 * each scene, and the objects are read between the builder's Finish and DestroyAll. Faults gather
 * in one vector across all scenes.
 */
#include "app/autoplay/GoalListCheck.h"

#include "app/autoplay/AutoplayGoals.h"
#include "app/autoplay/GoalList.h"
#include "platform/core/World.h"
#include "platform/data/DataLocation.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/SceneLoader.h"

namespace {

// Climbs from the object to its root, putting each name in front: a Lock under Gate gives
// "/Gate/Lock".
std::string PathOf(const GameObject& object)
{
    std::string path;
    for (const Transform* t = object.transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name + path;
    return path;
}

void CheckObject(const GameObject& object, const std::string& file, std::vector<std::string>& faults)
{
    for (const AutoplayGoals* goals : object.GetComponents<AutoplayGoals>()) {
        const std::string where = file + ": object " + PathOf(object) + ", AutoplayGoals, field Goals: ";
        // ReadGoalList finds no error in a list without lines, so that case is caught here.
        if (goals->Goals.empty()) {
            faults.push_back(where + "the goal list is empty");
            continue;
        }
        // The reading stops at its first fault, so a second bad line shows up only once the first
        // is mended.
        const GoalListReading reading = ReadGoalList(goals->Goals);
        if (!reading.error.empty()) faults.push_back(where + reading.error);
    }
    for (const Transform* child : object.transform()->Children())
        CheckObject(*child->gameObject(), file, faults);
}

}  // namespace

std::vector<std::string> CheckGoalLists(const std::filesystem::path& assetsRoot)
{
    std::vector<std::string> faults;
    const std::vector<std::string> scenes = SceneLoader::BuildList(assetsRoot);
    World& world = World::Get();
    for (size_t i = 0; i < scenes.size(); ++i) {
        // Built asleep, as the asset check builds it: nothing of the game runs here.
        world.Reset();
        SceneBuilder builder(assetsRoot);
        world.BeginConstruction();
        builder.AddScene(scenes[i],
            DataLocation {SceneLoader::BuildListFile, "", "", "scenes[" + std::to_string(i) + "]"});
        builder.Finish();
        for (const GameObject* root : builder.Roots()) CheckObject(*root, scenes[i], faults);
        builder.DestroyAll();
        world.Reset();
    }
    return faults;
}
