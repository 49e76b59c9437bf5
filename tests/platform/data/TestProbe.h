// A component with a field of every kind scene data can set, for the loader's tests. Its
// Awake notes what it saw, to show that loading sets everything before anything wakes.
#pragma once
#include <string>
#include <vector>

#include "TestMarker.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

enum class ProbeMood { Calm, Alert, Angry };

class TestProbe final : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Vector2 size;
    Vector3 offset;
    Vector4 weights;
    Quaternion turn;
    Color tint;
    ProbeMood mood = ProbeMood::Calm;
    Ref<GameObject> target;
    Ref<TestMarker> marker;
    std::vector<int> levels;
    std::vector<Ref<GameObject>> targets;

    // What the first Awake found, and how many Awakes ran in the process.
    bool awakeSawTarget = false;
    int awakeCount = -1;
    static inline int awakeCalls = 0;

    void Awake() override
    {
        ++awakeCalls;
        awakeSawTarget = target != nullptr;
        awakeCount = count;
    }
};
