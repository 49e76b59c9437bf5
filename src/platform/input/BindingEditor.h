// Rebinding one button control, as the controls page does it: the key or pad button the player
// pressed replaces the control's keys (for a key or mouse button) or its pad buttons (for a pad
// button), so keyboard and pad each keep their own column. A press another control already uses
// is swapped: that control takes over what this one had in the same column, or is left without
// one there. A press that steers an axis (the pad's d-pad) is refused, since it would then do two
// things at once.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBindings.h"

enum class BindingColumn { KeysAndMouse, Pad };

struct RebindOutcome {
    bool bound = false;
    std::string otherControl;              // the control that had the press, if one had it
    std::vector<InputSource> otherNowHas;  // what that control has in the column now
    std::string refusedBy;                 // the axis the press steers, when it was refused
};

class BindingEditor {
public:
    static BindingColumn ColumnOf(const InputSource& source);
    // The sources of one column, in the order the table lists them.
    static std::vector<InputSource> InColumn(const std::vector<InputSource>& sources, BindingColumn column);
    // The sources a button control has in the table (none when it is not listed).
    static std::vector<InputSource> SourcesOf(const InputBindings& table, std::string_view control);

    static RebindOutcome Bind(InputBindings& table, const std::string& control, const InputSource& press);

    // The buttons of `effective` that differ from `shipped`, with the axes of `kept` (what the
    // player's file held before): the player's file, naming only what the player changed, so a
    // later change to the shipped table still reaches every control the player left alone.
    static InputBindings Overrides(
        const InputBindings& effective, const InputBindings& shipped, const InputBindings& kept);
};
