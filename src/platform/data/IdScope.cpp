/*
 * Records which object each id names and looks ids up, going through inner scopes for ids with a
 * slash. The inner scopes are held as plain pointers, so they must outlive their use here.
 */
#include "platform/data/IdScope.h"

void IdScope::Add(const std::string& id, GameObject* object, const DataLocation& where)
{
    DataLocation at = where.WithField("id");
    if (id.empty()) at.Fail("expected a non-empty id");
    // '/' leads into a prefab instance's ids, so it cannot be part of an id.
    if (id.find('/') != std::string::npos) at.Fail("id \"" + id + "\" must not contain '/'");
    // try_emplace leaves an existing entry alone, so on a duplicate entry still tells where the
    // first one was given.
    auto [entry, added] = objects.try_emplace(id, Entry {object, {}});
    if (!added) at.Fail("duplicate id \"" + id + "\": already given to " + entry->second.where);
    entry->second.where = where.Describe();
}

GameObject* IdScope::Find(std::string_view id) const
{
    size_t slash = id.find('/');
    if (slash == std::string_view::npos) {
        auto found = objects.find(std::string(id));
        return found == objects.end() ? nullptr : found->second.object;
    }
    // Only the first part is split off: "a/b/c" looks for "b/c" in the scope of a, which splits
    // again.
    auto inner = inners.find(std::string(id.substr(0, slash)));
    return inner == inners.end() ? nullptr : inner->second->Find(id.substr(slash + 1));
}
