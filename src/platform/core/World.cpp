/*
 * Runs the game frame by frame: it owns the objects and decides when their callbacks, delayed
 * calls and routines run and when they are freed. Tick sets the order, and destruction and scene
 * changes wait until its end so that no object vanishes in the middle of a pass. An adopted object
 * is woken by RefreshActive, which queues its components for Start, and from then on takes part in
 * the update passes. Queues refer to objects through shared slots, which are tested with Alive
 * before use, as the target may have died. Callbacks may add objects, calls or routines at nearly
 * any point, so the loops use indexes, swapped-out batches or copies.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace {

// Later due times sink; equal ones keep the order they were asked for.
struct CallOrder {
    // The standard heap functions keep the greatest element in front, so "greater" here means
    // later. Entries with due 2.0 and sequence 5, due 2.0 and sequence 7, and due 1.5 and sequence
    // 9 come out as 9, 5, 7.
    template <class C> bool operator()(const C& a, const C& b) const
    {
        if (a.due != b.due) return a.due > b.due;
        return a.sequence > b.sequence;
    }
};

bool Alive(const std::shared_ptr<ObjectSlot>& slot) { return slot && slot->object; }

}  // namespace

const std::vector<std::unique_ptr<GameObject>>& WorldObjects() { return World::Get().Objects(); }

World& World::Get()
{
    static World world;
    return world;
}

// Starts run twice: first so that objects from the last frame are ready for the fixed steps, then
// again so that objects made in those steps get Start before Update.
void World::Tick(float realSeconds)
{
    AdvanceTime(realSeconds);
    for (auto& hook : hooks.beforeFrame) hook();
    RunStarts();
    RunFixedSteps();
    RunStarts();
    RunUpdates(&Component::Update);
    RunDelayedCalls();
    RunRoutines();
    RunUpdates(&Component::LateUpdate);
    RunDestruction();
    for (auto& hook : hooks.endOfFrame) hook();
    RunSceneChange();
}

void World::AdvanceTime(float realSeconds)
{
    // The clamp stops a long stall from causing a flood of fixed steps, and a negative time from
    // running the clocks backwards.
    float real = std::clamp(realSeconds, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = real;
    Time::unscaledTime += real;
    // Only the game clocks are scaled: at timeScale 0.5, a 0.02 s frame adds 0.02 to unscaledTime
    // and 0.01 to time.
    Time::deltaTime = real * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::timeSinceLevelLoad += Time::deltaTime;
    ++Time::frameCount;
}

void World::RunStarts()
{
    // Start may make objects whose components must start this frame too, so the list can grow.
    size_t kept = 0;
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        // A copy of the slot, since Start can grow the list and move its elements.
        std::shared_ptr<ObjectSlot> slot = pendingStarts[i];
        if (!Alive(slot)) continue;
        auto* component = static_cast<Component*>(slot->object);
        if (component->started) continue;
        if (!component->isActiveAndEnabled()) {
            // Components that are switched off stay queued, packed to the front. With A, B and C
            // queued and B disabled, A and C start, B moves to index 0 and the list shrinks to 1.
            pendingStarts[kept++] = slot;
            continue;
        }
        // Set before the call, so a second entry for the same component cannot start it again.
        component->started = true;
        component->Start();
    }
    // The list can be shorter than kept if a Start cleared it, as Reset does; min keeps resize
    // from adding empty slots.
    pendingStarts.resize(std::min(kept, pendingStarts.size()));
}

void World::RunFixedSteps()
{
    // Time left over carries to the next frame. With steps of 0.02, a 0.05 s frame takes two steps
    // and keeps 0.01.
    fixedAccumulator += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    // A step is taken when the accumulator holds it to within float noise.
    while (fixedAccumulator >= Time::fixedDeltaTime * 0.9999f) {
        fixedAccumulator -= Time::fixedDeltaTime;
        // FixedUpdate reads its step length from deltaTime, so the frame's own value is put back
        // after the loop.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        RunUpdates(&Component::FixedUpdate);
        for (auto& hook : hooks.fixedStep) hook();
        Time::inFixedTimeStep = false;
    }
    // The tolerance above can take a step slightly early and leave a tiny negative rest.
    if (fixedAccumulator < 0.0f) fixedAccumulator = 0.0f;
    Time::deltaTime = frameDelta;
}

void World::RunUpdates(void (Component::*hook)())
{
    // Objects made during this pass wait for the next frame.
    size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* object = objects[i].get();
        if (!object->hierarchyActive) continue;
        auto& components = object->components;
        // The size is read again each time because a hook may add components. hierarchyActive is
        // tested again per component because a hook may switch its own object off.
        for (size_t j = 0; j < components.size(); ++j) {
            Component* component = components[j].get();
            if (component->isEnabled && component->started && object->hierarchyActive) (component->*hook)();
        }
    }
}

void World::RunDelayedCalls()
{
    // Calls asked for while these run (even with no delay) wait for the next frame.
    unsigned long long lastSequence = nextSequence;
    while (!calls.empty() && calls.front().due <= Time::time && calls.front().sequence < lastSequence) {
        std::pop_heap(calls.begin(), calls.end(), CallOrder {});
        // Moved out of the heap before it runs, as the call may schedule others and reallocate the
        // list.
        DelayedCall entry = std::move(calls.back());
        calls.pop_back();
        if (entry.cancelled || !Alive(entry.owner)) continue;
        entry.call();
        if (entry.repeatRate > 0.0f && Alive(entry.owner) && !entry.cancelled) {
            // Counts from the planned time, not the current one, so repeats do not drift: due at
            // 2.0 with rate 0.5 and run at 2.1, the next is due at 2.5.
            entry.due += entry.repeatRate;
            entry.sequence = nextSequence++;
            calls.push_back(std::move(entry));
            std::push_heap(calls.begin(), calls.end(), CallOrder {});
        }
    }
}

// Tells whether a routine may go on this frame. Game-time waits stand still while timeScale is 0,
// but real-time waits do not. A frame wait set in frame 10 is over in frame 11, and an empty
// condition counts as met.
bool World::RoutineReady(const RoutineEntry& entry) const
{
    const RoutineWait& wait = entry.wait;
    switch (wait.kind) {
    case RoutineWait::Kind::None:
        return true;
    case RoutineWait::Kind::Frame:
        return Time::frameCount > wait.frame;
    case RoutineWait::Kind::GameTime:
        return Time::time >= wait.until;
    case RoutineWait::Kind::RealTime:
        return Time::unscaledTime >= wait.until;
    case RoutineWait::Kind::Condition:
        return !wait.condition || wait.condition();
    }
    return true;
}

void World::RunRoutines()
{
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next frame.
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        // Refers to the entry, not the vector element, so it stays valid when a resumed routine
        // starts another and the vector grows.
        RoutineEntry& entry = *routines[i];
        if (entry.stopped || !Alive(entry.owner)) {
            entry.stopped = true;
            continue;
        }
        if (!RoutineReady(entry)) continue;
        // The old wait is cleared first, because the routine writes its next one while it runs.
        entry.wait.kind = RoutineWait::Kind::None;
        entry.wait.condition = nullptr;
        entry.wait.leaf.resume();
        if (entry.root.done()) entry.stopped = true;
    }
    // A routine may have stopped itself while running, so frames are freed only here.
    std::erase_if(routines, [](const std::unique_ptr<RoutineEntry>& entry) { return entry->stopped; });
}

// Takes ownership of the routine and returns an id for StopRoutine, or 0 for an empty one. The id
// is returned even if the routine finished at once; its entry is then freed by the next
// RunRoutines.
unsigned World::StartRoutine(Component& owner, Routine routine)
{
    if (!routine.handle) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId++;
    entry->owner = owner.Slot();
    entry->root = std::move(routine);
    entry->wait.leaf = entry->root.handle;
    // Lets the coroutine record what it waits for in the entry, whose address is fixed because it
    // is held by a unique_ptr.
    entry->root.handle.promise().wait = &entry->wait;
    RoutineEntry& started = *entry;
    routines.push_back(std::move(entry));
    // Runs to its first wait now, as the caller expects.
    started.wait.leaf.resume();
    if (started.root.done()) started.stopped = true;
    return started.id;
}

void World::StopRoutine(unsigned id)
{
    for (auto& entry : routines)
        if (entry->id == id) entry->stopped = true;
}

void World::StopRoutinesOf(const Component& owner)
{
    for (auto& entry : routines)
        if (entry->owner == owner.Slot()) entry->stopped = true;
}

void World::ScheduleCall(const Component& owner, Component::InvokeKey key, std::function<void()> call,
    float seconds, float repeatRate)
{
    DelayedCall entry;
    // Negative delays count as 0, so a call cannot be placed ahead of those already due.
    entry.due = Time::time + std::max(seconds, 0.0f);
    entry.sequence = nextSequence++;
    entry.owner = owner.Slot();
    entry.key = key;
    entry.call = std::move(call);
    entry.repeatRate = repeatRate;
    calls.push_back(std::move(entry));
    std::push_heap(calls.begin(), calls.end(), CallOrder {});
}

// Only marks the entries, because erasing from the middle would break the heap order;
// RunDelayedCalls drops them when they reach the front.
void World::CancelCalls(const Component& owner, Component::InvokeKey key, bool all)
{
    for (DelayedCall& entry : calls)
        if (entry.owner == owner.Slot() && (all || entry.key == key)) entry.cancelled = true;
}

bool World::HasCall(const Component& owner, Component::InvokeKey key) const
{
    for (const DelayedCall& entry : calls)
        if (!entry.cancelled && entry.owner == owner.Slot() && entry.key == key) return true;
    return false;
}

// Does not free anything itself. With no delay the object is queued once, thanks to the destroying
// flag, and goes on getting updates until RunDestruction at the end of the frame.
void World::MarkForDestroy(Object& object, float delay)
{
    if (delay > 0.0f) {
        // A delayed destruction is a delayed call owned by its target, so it dies with it.
        std::shared_ptr<ObjectSlot> slot = object.Slot();
        DelayedCall entry;
        entry.due = Time::time + delay;
        entry.sequence = nextSequence++;
        entry.owner = slot;
        entry.call = [this, slot] {
            if (Alive(slot)) MarkForDestroy(*slot->object, 0.0f);
        };
        calls.push_back(std::move(entry));
        std::push_heap(calls.begin(), calls.end(), CallOrder {});
        return;
    }
    if (object.destroying) return;
    object.destroying = true;
    pendingDestroy.push_back(object.Slot());
}

void World::RunDestruction()
{
    // OnDestroy may destroy more, so keep going until nothing is left.
    while (!pendingDestroy.empty()) {
        std::vector<std::shared_ptr<ObjectSlot>> batch;
        // Swapped out so that callbacks can queue more without disturbing this loop. An object
        // that already died with its parent in the same batch is skipped by the Alive test.
        batch.swap(pendingDestroy);
        for (auto& slot : batch)
            if (Alive(slot)) DestroyNow(*slot->object);
    }
    DropDeadObjects();
}

// A component is freed here by erasing it from its owner's list. A game object is only taken out
// of its parent's children and marked dead; DropDeadObjects frees its memory.
void World::DestroyNow(Object& object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectTree(*gameObject);
        if (Transform* parent = gameObject->transform()->parent()) {
            auto& siblings = const_cast<std::vector<Transform*>&>(parent->Children());
            siblings.erase(
                std::remove(siblings.begin(), siblings.end(), gameObject->transform()), siblings.end());
        }
        anyDead = true;
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        GameObject* owner = component->owner;
        DestroyComponent(*component);
        if (owner) {
            auto& list = owner->components;
            list.erase(std::remove_if(
                           list.begin(), list.end(), [component](auto& c) { return c.get() == component; }),
                list.end());
        }
    }
}

// Children go before the object's own components, so a parent's OnDestroy runs when its children
// have already had theirs.
void World::DestroyObjectTree(GameObject& object)
{
    for (Transform* child : object.transform()->Children()) DestroyObjectTree(*child->gameObject());
    for (auto& component : object.components) DestroyComponent(*component);
    object.hierarchyActive = false;
    object.ReleaseSlot();
}

// Ends a component once; a released slot makes later calls do nothing. OnDisable comes before
// OnDestroy, and a component that was never awoken gets no OnDestroy.
void World::DestroyComponent(Component& component)
{
    if (!component.Slot()->object) return;
    if (component.enabledCalled) {
        // Cleared before the callback, so that switching the object off inside OnDisable does not
        // call it again.
        component.enabledCalled = false;
        component.OnDisable();
    }
    if (component.awoken) component.OnDestroy();
    StopRoutinesOf(component);
    component.ReleaseSlot();
}

void World::DropDeadObjects()
{
    if (!anyDead) return;
    anyDead = false;
    std::vector<std::unique_ptr<GameObject>> dead;
    // The partition is stable because the order of objects is also the order of their updates.
    auto firstDead = std::stable_partition(objects.begin(), objects.end(),
        [](const std::unique_ptr<GameObject>& o) { return o->Slot()->object; });
    // The dead are moved out first and freed when this function returns, so their destructors run
    // with the object list already trimmed.
    std::move(firstDead, objects.end(), std::back_inserter(dead));
    objects.erase(firstDead, objects.end());
    // A dead object's transform still lists dead children; they all go together here.
}

void World::RunSceneChange()
{
    if (pendingScene < 0) return;
    int scene = pendingScene;
    // Cleared before the hooks and the loader, so a change they ask for is kept for the next
    // frame.
    pendingScene = -1;
    for (auto& hook : hooks.beforeSceneChange) hook();
    // OnDestroy may make objects, so walk by index over the objects that were there.
    size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& root = *objects[i];
        // Only living roots are destroyed directly; children share the fate of their root,
        // including whether it is kept.
        if (!root.Slot()->object || root.transform()->parent() || root.dontDestroyOnLoad) continue;
        DestroyObjectTree(root);
        anyDead = true;
    }
    RunDestruction();
    Time::timeSinceLevelLoad = 0.0f;
    activeScene = scene;
    if (sceneLoader) sceneLoader(scene);
    for (auto& hook : hooks.afterSceneLoad) hook(scene);
}

void World::Reset()
{
    // The size is read on every pass, so objects made by OnDestroy here are destroyed too, unlike
    // in a scene change.
    for (size_t i = 0; i < objects.size(); ++i) {
        GameObject& root = *objects[i];
        if (root.Slot()->object && !root.transform()->parent()) {
            DestroyObjectTree(root);
            anyDead = true;
        }
    }
    // Nothing may run for the old objects: their calls and routines go first.
    calls.clear();
    routines.clear();
    pendingStarts.clear();
    pendingDestroy.clear();
    constructed.clear();
    DropDeadObjects();
    objects.clear();
    constructionDepth = 0;
    fixedAccumulator = 0.0f;
    pendingScene = -1;
    activeScene = -1;
    Time::Reset();
}

// Takes ownership and returns a plain pointer. During construction the object is only noted, so
// Awake waits until the whole group has been built.
GameObject* World::Adopt(std::unique_ptr<GameObject> object)
{
    GameObject* adopted = object.get();
    adopted->inWorld = true;
    objects.push_back(std::move(object));
    if (constructionDepth > 0)
        constructed.push_back(adopted);
    else
        RefreshActive(*adopted);
    return adopted;
}

void World::EndConstruction()
{
    // Constructions nest: with depth 2, the inner end lowers it to 1 and returns, and the outer
    // one wakes everything. A call without a matching begin does nothing.
    if (constructionDepth == 0 || --constructionDepth > 0) return;
    std::vector<GameObject*> made;
    // Swapped out because Awake may construct more objects, which fill the list anew.
    made.swap(constructed);
    // Parents were made before their children, so each wakes with its parent's state known.
    for (GameObject* object : made)
        if (object->Slot()->object) RefreshActive(*object);
}

void World::RefreshActive(GameObject& object)
{
    // Works out the state afresh from every condition and calls Activate only on a change, so
    // repeated calls cause no extra callbacks.
    bool active = object.inWorld && !object.templateFlag && constructionDepth == 0 && object.ownActive
        && object.ParentActive();
    if (active != object.hierarchyActive) Activate(object, active);
}

void World::Activate(GameObject& object, bool active)
{
    object.hierarchyActive = active;
    auto& components = object.components;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (active) {
            // Awake runs even for a disabled component; only OnEnable depends on isEnabled.
            if (!component.awoken) Awaken(component);
            if (!object.hierarchyActive) return;  // Awake switched its own object off
            if (component.isEnabled && !component.enabledCalled) {
                component.enabledCalled = true;
                component.OnEnable();
            }
        } else {
            if (component.enabledCalled) {
                component.enabledCalled = false;
                component.OnDisable();
            }
            // Switching an object off ends its routines for good; switching it on again does not
            // resume them.
            StopRoutinesOf(component);
        }
    }
    // SetActive inside a callback may have changed the children; walk a copy.
    std::vector<Transform*> children = object.transform()->Children();
    for (Transform* child : children) RefreshActive(*child->gameObject());
}

void World::Awaken(Component& component)
{
    component.awoken = true;
    // Queued before Awake, so a component that Awake creates or wakes gets its Start after this
    // one.
    pendingStarts.push_back(component.Slot());
    component.Awake();
}
