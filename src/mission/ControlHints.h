// Teaches a new player the controls on the training ground: one short line at a time on the HUD,
// each taken away once the player has done what it asks (or after a while, so nobody is held up),
// naming the keys and pad buttons the player has bound to each control.
#pragma once
#include <string>
#include <vector>

#include "mission/PlayMode.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/ui/Text.h"

class ControlHints final : public Component {
public:
    // Shown in order, each "<action>: <line>". The action is what takes the line away: move,
    // look, shoot (draw and let go), zoom, use, jump, weapon (a switch of the weapon in hand),
    // pause (the pause menu opened), line (standing in the training's shooting zone) or wait (only
    // the time). In the line "{Use}" stands for the keys and pad buttons bound to that control when
    // the mission starts, "E or pad X".
    std::vector<std::string> Steps;
    // How a binding's source reads in a line ("Mouse0=the left mouse button"); names not listed read
    // as they are, with "Gamepad " read as "pad ".
    std::vector<std::string> KeyNames;
    Ref<GameObject> Panel;       // up while a line shows
    Ref<Text> Label;             // the line
    Ref<GameObject> WaitFor;     // the lines begin once this is off: the briefing has its say first
    Ref<GameObject> PausePanel;  // open means the pause step is done
    Ref<InputControl> Controls;  // the player's input, keys, pad and touch alike
    Ref<PlayerWeapons> Weapons;  // the weapon in hand, for the switch step
    Ref<PlayMode> Mission;       // knows when the player stands in the shooting zone
    float StepSeconds = 20.0f;   // a line not acted on gives way to the next after this long
    float DoneSeconds = 1.2f;    // a line acted on stays this long, so the next does not flash up
    float MoveSeconds = 0.6f;    // of walking before the move step counts
    float LookAmount = 20.0f;    // of mouse travel (a stick held right over counts 60 a second)

    void Start() override;
    void Update() override;

    // The step on show (Steps' index), or -1 before the first and once all are done.
    int CurrentStep() const { return started && !finished ? step : -1; }
    bool Finished() const { return finished; }

private:
    enum class Action { Move, Look, Shoot, Zoom, Use, Jump, Weapon, Pause, Line, Wait };
    struct Hint {
        Action action = Action::Wait;
        std::string line;
    };

    void ReadSteps();
    std::string Expand(const std::string& line, size_t index) const;
    std::string Keys(const std::string& control) const;
    std::string KeyName(const std::string& source) const;
    void Show(size_t index);
    bool Done(const Hint& hint);

    std::vector<Hint> hints;
    size_t step = 0;
    bool started = false;
    bool finished = false;
    float shown = 0.0f;     // seconds the line has been up
    float doneFor = -1.0f;  // seconds since it was acted on; negative while it waits
    float progress = 0.0f;  // walking time or look travel so far
    bool drawing = false;   // fire held during the shoot step
    int slotAtShow = -1;    // the weapon in hand when the weapon step came up
};
