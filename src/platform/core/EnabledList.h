// The components of one kind that are switched on (cameras, lights, mesh renderers, canvases),
// kept as they switch, so the renderer and the UI walk only what draws instead of every object
// in the mission.
#pragma once
#include <algorithm>
#include <vector>

// Items join in OnEnable and leave in OnDisable (and, to be safe, in their destructor); the
// order in which they were switched on is kept, so "the first enabled camera" means something.
template <class T> class EnabledList {
public:
    static void Add(T* item)
    {
        auto& list = Items();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    static void Remove(T* item)
    {
        auto& list = Items();
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items()
    {
        // Never freed: components destroyed during the process's exit still find it there.
        static auto* items = new std::vector<T*>();
        return *items;
    }
};
