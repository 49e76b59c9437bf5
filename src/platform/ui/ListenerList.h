// Code listeners on a UI control (a menu's lambda on a button's click), next to the call that
// scene data binds.
#pragma once
#include <functional>
#include <vector>

template <class... Args> class ListenerList {
public:
    ListenerList() = default;
    // A copied control (Instantiate) starts with none: the original's listeners were written for
    // the original and would act on it.
    ListenerList(const ListenerList&) { }
    ListenerList& operator=(const ListenerList&) = delete;

    void AddListener(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    size_t Count() const { return listeners.size(); }

    void Invoke(Args... args) const
    {
        // A listener may add another; that one hears the next call, not this one.
        const auto current = listeners;
        for (const auto& listener : current) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners;
};
