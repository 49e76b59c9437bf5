/*
 * Plays the clips of one table on an object and its children. Each LateUpdate matches the table to
 * the controller name, picks a state, advances its clip, writes the pose and then fires the events
 * passed on the way. The bound parts and the pose lists run parallel to the table's part names,
 * and Rebind resizes them together. The pose last written is kept as the starting point of the
 * next fade.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimTableLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<Animator> registration("Animator", [](TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
    t.Method("Rebind", &Animator::Rebind);
});

// The part named "." is the animator's own object: a practice target slides as a whole.
GameObject* FindPart(GameObject& root, const std::string& name)
{
    if (name == ".") return &root;
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins.
    for (Transform* child : root.transform()->Children()) {
        if (child->gameObject()->name == name) return child->gameObject();
        if (GameObject* below = FindPart(*child->gameObject(), name)) return below;
    }
    return nullptr;
}

// Angles are mixed as plain numbers, not along the shorter arc: halfway from 350 to 10 is 180.
PartPose Blend(const PartPose& from, const PartPose& to, float t)
{
    return {
        Vector3::LerpUnclamped(from.euler, to.euler, t), Vector3::LerpUnclamped(from.offset, to.offset, t)};
}

}  // namespace

// The table and bound parts are left out because those parts belong to the other object; the copy
// has to bind its own.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), parameters(other.parameters)
{
}

void Animator::SetInteger(const std::string& name, int value)
{
    parameters.Set(name, AnimParameterKind::Int, static_cast<float>(value));
}

int Animator::GetInteger(const std::string& name) const { return static_cast<int>(parameters.Get(name)); }

void Animator::SetFloat(const std::string& name, float value)
{
    parameters.Set(name, AnimParameterKind::Float, value);
}

float Animator::GetFloat(const std::string& name) const { return parameters.Get(name); }

void Animator::SetBool(const std::string& name, bool value)
{
    parameters.Set(name, AnimParameterKind::Bool, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(const std::string& name) const { return parameters.Get(name) != 0.0f; }

void Animator::SetTrigger(const std::string& name) { parameters.Set(name, AnimParameterKind::Trigger, 1.0f); }

void Animator::ResetTrigger(const std::string& name)
{
    parameters.Set(name, AnimParameterKind::Trigger, 0.0f);
}

std::string Animator::currentState() const
{
    if (!table || state < 0) return {};
    return table->states[static_cast<size_t>(state)].name;
}

void Animator::OnEnable()
{
    // Switching an animator off and on plays its state from the start again.
    restartPending = true;
}

void Animator::Rebind()
{
    parts.clear();
    if (!table || !gameObject()) return;
    for (const std::string& name : table->parts) {
        GameObject* found = FindPart(*gameObject(), name);
        BoundPart part;
        // A part that was not found keeps its slot with a null object, so indices still match the
        // table; ApplyPose skips it.
        part.object = found;
        if (found) {
            part.restPosition = found->transform()->localPosition();
            part.restRotation = found->transform()->localRotation();
        }
        parts.push_back(std::move(part));
    }
    pose.assign(parts.size(), {});
    applied.assign(parts.size(), {});
    fadeFrom.assign(parts.size(), {});
}

bool Animator::EnsureTable()
{
    // A failed name is remembered too, so it is not looked up again each frame.
    if (controller == loadedController) return table != nullptr;
    loadedController = controller;
    table
        = controller.empty() ? nullptr : AnimTableLibrary::Find(controller, "Animator on \"" + name() + "\"");
    // The old index means nothing in another table.
    state = -1;
    if (!table) return false;
    parameters.Declare(table->parameters);
    Rebind();
    restartPending = true;
    return true;
}

void Animator::LateUpdate()
{
    if (!EnsureTable()) return;
    float seconds = Time::deltaTime * std::max(speed, 0.0f);
    bool entered = false;
    if (restartPending) {
        Restart();
        entered = true;
    } else if (!holdToEnd) {
        // Skipped while a one-shot clip is held, so parameter changes wait until it ends.
        int wanted = table->PickState(parameters);
        if (wanted != state) {
            Enter(wanted, table->FadeInto(wanted));
            entered = true;
        }
    }
    // A paused game holds the pose as it is.
    if (seconds <= 0.0f && !entered) return;
    Advance(seconds);
    // The pose is written before events fire, so handlers see the parts where this frame puts
    // them.
    ApplyPose();
    FireEvents();
}

void Animator::Restart()
{
    restartPending = false;
    // The object itself rests wherever the game has put it by now.
    for (BoundPart& part : parts) {
        // Other parts keep the rest taken in Rebind. They may be standing in a pose now, and
        // reading them again would add that pose to their rest.
        if (part.object.get() != gameObject()) continue;
        part.restPosition = transform()->localPosition();
        part.restRotation = transform()->localRotation();
    }
    std::fill(applied.begin(), applied.end(), PartPose {});
    state = -1;
    Enter(table->PickState(parameters), 0.0f);
}

void Animator::Enter(int next, float fade)
{
    const AnimState& entered = table->states[static_cast<size_t>(next)];
    // Using up the triggers here makes one SetTrigger start the state once.
    for (const AnimCondition& condition : entered.when)
        if (parameters.At(condition.parameter).kind == AnimParameterKind::Trigger)
            parameters.SetAt(condition.parameter, 0.0f);
    const AnimClip& clip = table->clips[static_cast<size_t>(entered.clip)];
    holdToEnd = entered.onTrigger && !clip.loop;
    // With no previous state there is nothing to fade from.
    fadeDuration = state >= 0 ? fade : 0.0f;
    fadeElapsed = 0.0f;
    fadeFrom = applied;
    state = next;
    time = 0.0f;
}

void Animator::Advance(float seconds)
{
    const AnimState& playing = table->states[static_cast<size_t>(state)];
    const AnimClip& clip = table->clips[static_cast<size_t>(playing.clip)];
    passed.clear();
    time = clip.Advance(time, seconds * playing.speed, passed);
    // The state's speed scales the clip but not the fade.
    fadeElapsed += seconds;
    if (holdToEnd && time >= clip.duration) holdToEnd = false;
    clip.Sample(time, pose);
    if (fadeElapsed < fadeDuration) {
        // The test above keeps the divisor above zero and the weight below 1: 0.05 of 0.2 seconds
        // gives 0.25.
        float weight = fadeElapsed / fadeDuration;
        for (size_t i = 0; i < pose.size(); ++i) pose[i] = Blend(fadeFrom[i], pose[i], weight);
    }
}

void Animator::ApplyPose()
{
    for (size_t i = 0; i < parts.size(); ++i) {
        GameObject* part = parts[i].object.get();
        if (!part) continue;
        Transform* placed = part->transform();
        // Adding to the rest, not to the current transform, keeps poses from piling up over
        // frames.
        placed->SetLocalPosition(parts[i].restPosition + pose[i].offset);
        placed->SetLocalRotation(parts[i].restRotation * Quaternion::Euler(pose[i].euler));
    }
    applied = pose;
}

void Animator::FireEvents()
{
    // The handlers run game code: it may switch this animator off or give it another table,
    // and the events still queued belong to what played before that. The table is held so
    // the queued events stay readable meanwhile.
    std::shared_ptr<const AnimTable> playing = table;
    for (const AnimEvent* event : passed) {
        // Checked before each event, since any handler can change these. restartPending catches
        // switching off and on again; the controller comparison catches a new name whose table is
        // not loaded yet.
        if (!isActiveAndEnabled() || restartPending || table != playing || controller != loadedController)
            break;
        SendMessage(event->method, event->argument);
    }
    passed.clear();
}
