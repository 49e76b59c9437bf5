// The options' controls page: every named control the player's input reads, a page of rows at a
// time, with what drives it from the keyboard and mouse and from a pad. Pressing a button
// control's row asks "press a key"; the next key, mouse button or pad button pressed is bound
// (Escape cancels), a press another control used is swapped onto it (BindingEditor), and the
// player's bindings.json in the data folder is written at once. "Reset all" brings back the
// shipped table. Axes (mouse movement, sticks, triggers) are listed but not rebound here.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BindingRow;
class InputBindings;
class InputSource;
class Text;

class ControlsPage final : public Component {
public:
    std::vector<Ref<BindingRow>> Rows;  // one page's rows
    Ref<Text> PageLabel;                // "2 / 7"
    Ref<Text> Message;                  // what the last rebinding did, or why the player's file was left out
    Ref<GameObject> Prompt;             // "press a key", over the page
    Ref<Text> PromptText;
    // The controls in the order the page lists them; any control not named follows, buttons
    // before axes, by name.
    std::vector<std::string> Order;
    // How an input is named on the page ("Mouse0" as "Left mouse"); others by their own name.
    std::vector<std::string> SourceNames;
    std::vector<std::string> SourceLabels;

    void OnEnable() override;

    // Button entry points.
    void Rebind(int row);
    void NextPage() { TurnPage(+1); }
    void PreviousPage() { TurnPage(-1); }
    void ResetAll();

    // The key prompt is up, waiting for a press.
    bool Waiting() const { return !waitingFor.empty(); }
    // The prompt's answer: Escape cancels, anything else is bound. Always taken.
    bool TakePress(const InputSource& press);
    void CancelPrompt();

    // Every control, in the page's order.
    const std::vector<std::string>& ControlNames() const { return names; }
    int CurrentPage() const { return page; }
    int PageCount() const;

private:
    void ListControls();
    void TurnPage(int by);
    void ShowRows();
    std::string LabelOf(const InputSource& source) const;
    std::string ColumnText(const std::string& control, bool pad) const;
    bool Save(const InputBindings& table, std::string& note);
    void Say(const std::string& text);
    void ClickSound();

    std::vector<std::string> names;
    int page = 0;
    std::string waitingFor;
};
