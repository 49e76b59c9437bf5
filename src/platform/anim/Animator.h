// Poses a character's parts with the procedural clips of its kind's table and raises the
// clips' events: the controllers write parameters ("OpponentController", "Response",
// "Villager") and the animator picks, cross-fades and plays the matching clip.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimParameters.h"
#include "platform/anim/AnimTable.h"
#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"

class Animator final : public Component {
public:
    std::string controller;  // the table: "soldier" plays assets/anim/soldier.json
    float speed = 1.0f;      // playback rate on top of game time; 0 holds the pose

    Animator() = default;
    // A copy (Instantiate) keeps the settings and parameters and binds its own parts.
    Animator(const Animator& other);

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // A trigger stays set until a state that waits for it is entered.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Finds the parts again and takes their current placement as the rest pose; for
    // characters whose parts are rebuilt after the animator started.
    void Rebind();

    // What plays now: the state's name ("" before the first frame) and its clip's time.
    std::string currentState() const;
    float stateTime() const { return time; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct BoundPart {
        Ref<GameObject> object;  // null when the character has no part of that name
        Vector3 restPosition;
        Quaternion restRotation;
    };

    bool EnsureTable();
    void Enter(int state, float fade);
    void Advance(float seconds);
    void ApplyPose();
    void FireEvents();
    void Restart();

    std::shared_ptr<const AnimTable> table;
    std::string loadedController;
    AnimParameters parameters;
    std::vector<BoundPart> parts;

    int state = -1;
    float time = 0.0f;
    bool restartPending = true;
    bool holdToEnd = false;  // a one-shot clip entered on a trigger plays out first

    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
    std::vector<PartPose> pose;
    std::vector<PartPose> fadeFrom;
    std::vector<PartPose> applied;
    std::vector<const AnimEvent*> passed;
};
