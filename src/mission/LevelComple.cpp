/*
 * Registers the marker's flag and its empty method by name; nothing here sets the flag.
 */
#include "mission/LevelComple.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<LevelComple> registration("LevelComple", [](TypeBuilder<LevelComple>& t) {
    t.Field("islevelCompleted", &LevelComple::islevelCompleted);
    t.Method("LevelCompetedFunc", &LevelComple::LevelCompetedFunc);
});
}  // namespace
