// The running engine: every live object, the frame with its fixed steps, delayed calls,
// routines, deferred destruction and scene changes. One per process.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

// Systems below the game (input, physics, prefs, rendering) hook into the frame here.
struct FrameHooks {
    std::vector<std::function<void()>> beforeFrame;        // input is read
    std::vector<std::function<void()>> fixedStep;          // after FixedUpdate: physics and its contacts
    std::vector<std::function<void()>> endOfFrame;         // after destruction: prefs hand over the frame
    std::vector<std::function<void()>> beforeSceneChange;  // prefs flush before the old scene goes
    std::vector<std::function<void(int)>> afterSceneLoad;
};

class World {
public:
    static World& Get();

    // One frame of realSeconds (capped at Time::maximumDeltaTime), in the engine's order:
    // input, fixed steps, Update, delayed calls, routines, LateUpdate, destruction, scene change.
    void Tick(float realSeconds);

    // Destroys every object (with their callbacks) and clears time, delayed calls and routines.
    // Hooks stay: they belong to the systems, not the scene.
    void Reset();

    FrameHooks hooks;

    // Objects made while construction is open stay asleep until it closes, so a scene or a
    // copy is complete, references and all, before the first Awake runs.
    void BeginConstruction() { ++constructionDepth; }
    void EndConstruction();

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    size_t ObjectCount() const { return objects.size(); }

    // Scene loading, used by SceneManager.
    void RequestScene(int buildIndex) { pendingScene = buildIndex; }
    // Loads a scene at once, outside any frame: the first scene at start-up.
    void LoadSceneNow(int buildIndex)
    {
        pendingScene = buildIndex;
        RunSceneChange();
    }
    int ActiveScene() const { return activeScene; }
    std::function<void(int)> sceneLoader;

    // Used by Object, GameObject and Component.
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void RefreshActive(GameObject& object);
    void Awaken(Component& component);
    void MarkForDestroy(Object& object, float delay);
    void DestroyNow(Object& object);
    unsigned StartRoutine(Component& owner, Routine routine);
    void StopRoutine(unsigned id);
    void StopRoutinesOf(const Component& owner);
    void ScheduleCall(const Component& owner, Component::InvokeKey key, std::function<void()> call,
        float seconds, float repeatRate);
    void CancelCalls(const Component& owner, Component::InvokeKey key, bool all);
    bool HasCall(const Component& owner, Component::InvokeKey key) const;
    size_t PendingCallCount() const { return calls.size(); }

private:
    World() = default;

    struct DelayedCall {
        float due = 0.0f;
        unsigned long long sequence = 0;
        std::shared_ptr<ObjectSlot> owner;
        Component::InvokeKey key;
        std::function<void()> call;
        float repeatRate = -1.0f;
        bool cancelled = false;
    };
    struct RoutineEntry {
        unsigned id = 0;
        std::shared_ptr<ObjectSlot> owner;
        Routine root;
        RoutineWait wait;
        bool stopped = false;
    };

    void AdvanceTime(float realSeconds);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates(void (Component::*hook)());
    void RunDelayedCalls();
    void RunRoutines();
    void RunDestruction();
    void RunSceneChange();
    void Activate(GameObject& object, bool active);
    void DestroyObjectTree(GameObject& object);
    void DestroyComponent(Component& component);
    void DropDeadObjects();
    bool RoutineReady(const RoutineEntry& entry) const;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::shared_ptr<ObjectSlot>> pendingStarts;
    std::vector<std::shared_ptr<ObjectSlot>> pendingDestroy;
    std::vector<GameObject*> constructed;
    int constructionDepth = 0;
    bool anyDead = false;

    std::vector<DelayedCall> calls;  // a min-heap on (due, sequence)
    unsigned long long nextSequence = 1;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    unsigned nextRoutineId = 1;

    float fixedAccumulator = 0.0f;
    int pendingScene = -1;
    int activeScene = -1;
};

// Loading scenes by number; the change happens at the end of the frame.
class SceneManager {
public:
    static void LoadScene(int buildIndex) { World::Get().RequestScene(buildIndex); }
    static int GetActiveSceneIndex() { return World::Get().ActiveScene(); }
};
