/*
 * Rebinds a control to a pressed source and works out which bindings differ from the shipped ones.
 * A control's sources fall into two columns, gamepad and everything else, and Bind changes one
 * column at a time, swapping with another control that already holds the press. Sources are
 * compared by name throughout. Bind edits the table it is given, while Overrides only reads its
 * three tables and returns a new one.
 */
#include "platform/input/BindingEditor.h"

#include <algorithm>

namespace {

bool Same(const InputSource& a, const InputSource& b) { return a.name() == b.name(); }

bool Contains(const std::vector<InputSource>& sources, const InputSource& source)
{
    return std::any_of(sources.begin(), sources.end(), [&](const InputSource& s) { return Same(s, source); });
}

bool SameList(const std::vector<InputSource>& a, const std::vector<InputSource>& b)
{
    // Order counts: the same sources in another order are a difference.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Same);
}

// The column's sources replaced by `with`, the other column kept as it was.
std::vector<InputSource> WithColumn(
    const std::vector<InputSource>& sources, BindingColumn column, const std::vector<InputSource>& with)
{
    // The other column's sources come first in the result, whatever the order was before.
    std::vector<InputSource> result;
    for (const InputSource& source : sources)
        if (BindingEditor::ColumnOf(source) != column) result.push_back(source);
    result.insert(result.end(), with.begin(), with.end());
    return result;
}

std::string AxisSteeredBy(const InputBindings& table, const InputSource& press)
{
    for (const auto& [axis, bindings] : table.axes())
        for (const AxisBinding& binding : bindings)
            if (Same(binding.positive, press) || (binding.negative && Same(*binding.negative, press)))
                return axis;
    return {};
}

}  // namespace

BindingColumn BindingEditor::ColumnOf(const InputSource& source)
{
    const bool pad = source.kind() == InputSource::Kind::GamepadButton
        || source.kind() == InputSource::Kind::GamepadAxis;
    return pad ? BindingColumn::Pad : BindingColumn::KeysAndMouse;
}

std::vector<InputSource> BindingEditor::InColumn(
    const std::vector<InputSource>& sources, BindingColumn column)
{
    std::vector<InputSource> result;
    for (const InputSource& source : sources)
        if (ColumnOf(source) == column) result.push_back(source);
    return result;
}

std::vector<InputSource> BindingEditor::SourcesOf(const InputBindings& table, std::string_view control)
{
    const auto found = table.buttons().find(control);
    return found == table.buttons().end() ? std::vector<InputSource>() : found->second;
}

RebindOutcome BindingEditor::Bind(InputBindings& table, const std::string& control, const InputSource& press)
{
    RebindOutcome outcome;
    outcome.refusedBy = AxisSteeredBy(table, press);
    // Checked before anything is changed: a press that steers an axis is refused, with the axis
    // named and the table left as it was.
    if (!outcome.refusedBy.empty()) return outcome;
    const BindingColumn column = ColumnOf(press);
    // A copy, because the table may change in the loop before this is used for the last time.
    const std::vector<InputSource> mine = SourcesOf(table, control);
    const std::vector<InputSource> given = InColumn(mine, column);
    // Say Jump has Space, Fire has F, and Jump is bound to F: Fire loses F and takes Space, then
    // Jump gets F in place of Space. If Jump had nothing in that column, Fire just loses F.
    for (const auto& [other, sources] : table.buttons()) {
        if (other == control || !Contains(sources, press)) continue;
        // The other control takes what this one gives up, less anything it already had.
        std::vector<InputSource> takes;
        for (const InputSource& source : InColumn(sources, column))
            if (!Same(source, press)) takes.push_back(source);
        for (const InputSource& source : given)
            if (!Contains(takes, source)) takes.push_back(source);
        outcome.otherControl = other;
        outcome.otherNowHas = takes;
        table.SetButton(other, WithColumn(sources, column, takes));
        // Leaving the loop here matters, as SetButton has just changed the table being walked.
        break;
    }
    table.SetButton(control, WithColumn(mine, column, {press}));
    outcome.bound = true;
    return outcome;
}

InputBindings BindingEditor::Overrides(
    const InputBindings& effective, const InputBindings& shipped, const InputBindings& kept)
{
    InputBindings result;
    // A control the shipped table lacks compares as an empty list, so it is written only if it has
    // sources.
    for (const auto& [control, sources] : effective.buttons())
        if (!SameList(sources, SourcesOf(shipped, control))) result.SetButton(control, sources);
    // A control the shipped table binds that the table in use no longer lists is unbound.
    for (const auto& [control, sources] : shipped.buttons())
        if (!effective.buttons().contains(control) && !sources.empty()) result.SetButton(control, {});
    // Axes are not rebound in the game: the player's own axis entries are carried over unchanged.
    for (const auto& [axis, bindings] : kept.axes()) result.SetAxis(axis, bindings);
    return result;
}
