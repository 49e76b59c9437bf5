/*
 * Runs a queue of one-line hints on a HUD panel. Start parses Steps into hints, filling in the
 * bound keys; Update waits for WaitFor to go inactive, shows the first hint, then asks Done about
 * it frame by frame until it is met or times out. After a further DoneSeconds the next hint shows,
 * or the panel goes off for good. Show resets the per-step state that Done builds up, so it has to
 * run before a new step is judged.
 */
#include "mission/ControlHints.h"

#include <cmath>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/TouchControls.h"

namespace {
const TypeRegistration<ControlHints> registration("ControlHints", [](TypeBuilder<ControlHints>& t) {
    t.Field("Steps", &ControlHints::Steps);
    t.Field("KeyNames", &ControlHints::KeyNames);
    t.Field("Panel", &ControlHints::Panel);
    t.Field("Label", &ControlHints::Label);
    t.Field("WaitFor", &ControlHints::WaitFor);
    t.Field("PausePanel", &ControlHints::PausePanel);
    t.Field("Controls", &ControlHints::Controls);
    t.Field("Weapons", &ControlHints::Weapons);
    t.Field("Mission", &ControlHints::Mission);
    t.Field("StepSeconds", &ControlHints::StepSeconds);
    t.Field("DoneSeconds", &ControlHints::DoneSeconds);
    t.Field("MoveSeconds", &ControlHints::MoveSeconds);
    t.Field("LookAmount", &ControlHints::LookAmount);
});

// The words a step may start with, in the order of ControlHints::Action.
const char* const actionWords[]
    = {"move", "look", "shoot", "zoom", "use", "jump", "weapon", "pause", "line", "wait"};
// Only the error message uses this text, so a word added to actionWords has to be added here by
// hand.
constexpr const char* actionList = "move, look, shoot, zoom, use, jump, weapon, pause, line, wait";

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    // For blank text substr would be given npos as its start and throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

void ControlHints::Start()
{
    ReadSteps();
    if (Panel) Panel->SetActive(false);
    // With no usable step Update returns at once, so Show(0) never indexes an empty list.
    finished = hints.empty();
}

void ControlHints::ReadSteps()
{
    hints.clear();
    for (size_t i = 0; i < Steps.size(); ++i) {
        const std::string where = "ControlHints on '" + gameObject()->name + "': step "
            + std::to_string(i + 1) + " \"" + Steps[i] + "\": ";
        // The first colon splits the step, so the line itself may contain more of them.
        const size_t colon = Steps[i].find(':');
        if (colon == std::string::npos) {
            Debug::LogError(where + "expected \"<action>: <line>\"; the step is left out");
            continue;
        }
        const std::string word = Trim(Steps[i].substr(0, colon));
        int action = -1;
        for (int a = 0; a < static_cast<int>(std::size(actionWords)); ++a)
            if (word == actionWords[a]) action = a;
        if (action < 0) {
            Debug::LogError(
                where + "\"" + word + "\" is not an action (" + actionList + "); the step is left out");
            continue;
        }
        // The cast relies on actionWords and Action sharing one order. The index passed on is the
        // place in Steps, so an error in Expand names the right step even when earlier ones were
        // left out.
        hints.push_back({static_cast<Action>(action), Expand(Trim(Steps[i].substr(colon + 1)), i)});
    }
}

// The keys are read when the mission starts: a rebinding is made in the menus, before the line shows.
std::string ControlHints::Expand(const std::string& line, size_t index) const
{
    std::string out;
    size_t at = 0;
    while (at < line.size()) {
        const size_t open = line.find('{', at);
        const size_t close = open == std::string::npos ? open : line.find('}', open);
        // Covers both no further brace and an opening brace that is never closed; either way the
        // rest is copied as it stands.
        if (close == std::string::npos) {
            out += line.substr(at);
            break;
        }
        out += line.substr(at, open - at);
        const std::string control = line.substr(open + 1, close - open - 1);
        if (TouchControls::HasButton(control))
            out += Keys(control);
        else {
            Debug::LogError("ControlHints on '" + gameObject()->name + "': step " + std::to_string(index + 1)
                + ": \"" + control + "\" is not a control's name; it shows as written");
            out += control;
        }
        // Continues after the closing brace, so inserted key names are not searched for braces
        // themselves.
        at = close + 1;
    }
    return out;
}

std::string ControlHints::Keys(const std::string& control) const
{
    const auto& buttons = TouchControls::CurrentBindings().buttons();
    const auto found = buttons.find(control);
    if (found == buttons.end() || found->second.empty()) return "(not bound)";
    std::string keys;
    // Two sources, "E" and "Gamepad X", read "E or pad X" when KeyNames lists neither.
    for (const InputSource& source : found->second)
        keys += (keys.empty() ? "" : " or ") + KeyName(source.name());
    return keys;
}

std::string ControlHints::KeyName(const std::string& source) const
{
    for (const std::string& entry : KeyNames) {
        const size_t equals = entry.find('=');
        // The whole source has to equal the text before the first "=": for "Mouse0=the left mouse
        // button" equals is 6, and "Mouse" does not match. The first matching entry wins, and
        // comes before the pad shortening below.
        if (equals != std::string::npos && entry.compare(0, equals, source) == 0)
            return entry.substr(equals + 1);
    }
    const std::string pad = "Gamepad ";
    if (source.compare(0, pad.size(), pad) == 0) return "pad " + source.substr(pad.size());
    return source;
}

void ControlHints::Show(size_t index)
{
    step = index;
    shown = 0.0f;
    doneFor = -1.0f;
    progress = 0.0f;
    drawing = false;
    // Taken afresh for each step, so a weapon switched during an earlier line does not count for
    // the weapon step.
    slotAtShow = Weapons ? Weapons->currentWeapon : -1;
    if (Label) Label->SetText(hints[index].line);
    if (Panel) Panel->SetActive(true);
}

void ControlHints::Update()
{
    if (finished) return;
    if (!started) {
        if (WaitFor && WaitFor->activeSelf()) return;
        started = true;
        Show(0);
        return;
    }
    if (Controls) Controls->Poll();
    // Game time: a pause holds the line on show, and the pause step itself is done in the menu.
    shown += Time::deltaTime;
    // Starts the closing countdown once. From then on doneFor is no longer negative, so Done is
    // not asked again for this step.
    if (doneFor < 0.0f && (Done(hints[step]) || shown >= StepSeconds)) doneFor = 0.0f;
    if (doneFor < 0.0f) return;
    doneFor += Time::deltaTime;
    if (doneFor < DoneSeconds) return;
    if (step + 1 < hints.size()) {
        Show(step + 1);
        return;
    }
    finished = true;
    if (Panel) Panel->SetActive(false);
}

// Not a plain query: the move, look and shoot steps gather progress here, so it should run once a
// frame. Wait falls through to false and ends only by StepSeconds.
bool ControlHints::Done(const Hint& hint)
{
    if (hint.action == Action::Pause) return PausePanel && PausePanel->activeSelf();
    if (hint.action == Action::Weapon) return Weapons && Weapons->currentWeapon != slotAtShow;
    if (hint.action == Action::Line) return Mission && Mission->CanFireInTraingingSession;
    // The steps above do not read the input, so they still work when Controls is unset; the rest
    // then simply time out.
    if (!Controls) return false;
    const InputControl& in = *Controls;
    switch (hint.action) {
    case Action::Move:
        // Walking time adds up over separate stretches, since stopping does not reset it.
        if (std::abs(in.moveX) > 0.2f || std::abs(in.moveY) > 0.2f) progress += Time::deltaTime;
        return progress >= MoveSeconds;
    case Action::Look:
        // A stick is held over frames where a mouse moves by its travel, so it counts by time.
        progress += std::abs(in.mouseX) + std::abs(in.mouseY)
            + (std::abs(in.lookX) + std::abs(in.lookY)) * 60.0f * Time::deltaTime;
        // With LookAmount 20 and frames of 0.02 s, one stick axis held at 1 adds 1.2 a frame and
        // passes on the 17th.
        return progress >= LookAmount;
    case Action::Shoot:
        if (in.fireHold) drawing = true;
        // Counts on the release, so holding fire down does not finish the step.
        return drawing && !in.fireHold;
    case Action::Zoom:
        return in.zoomPress || in.zoomHold;
    case Action::Use:
        return in.usePress;
    case Action::Jump:
        return in.jumpPress;
    default:
        return false;
    }
}
