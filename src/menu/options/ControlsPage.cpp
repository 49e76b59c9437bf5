/*
 * Lists the named controls page by page and rebinds a button control from a single press. Rebind
 * stores the control's name in waitingFor and raises the prompt; TakePress then changes a copy of
 * the current bindings, makes it live and has Save write the player's file. That file can be
 * absent, readable or unreadable, and Save moves an unreadable one aside before it writes. A
 * failed write leaves the binding live for the run, and the message line says so. Paging and row
 * numbers both rest on names, which ListControls fills.
 */
#include "menu/options/ControlsPage.h"

#include <algorithm>

#include "menu/options/BindingRow.h"
#include "menu/options/OptionsMenu.h"
#include "menu/options/PlayerDataFile.h"
#include "platform/core/Debug.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/BindingEditor.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fs = std::filesystem;

namespace {
const TypeRegistration<ControlsPage> registration("ControlsPage", [](TypeBuilder<ControlsPage>& t) {
    t.Field("Rows", &ControlsPage::Rows);
    t.Field("PageLabel", &ControlsPage::PageLabel);
    t.Field("Message", &ControlsPage::Message);
    t.Field("Prompt", &ControlsPage::Prompt);
    t.Field("PromptText", &ControlsPage::PromptText);
    t.Field("Order", &ControlsPage::Order);
    t.Field("SourceNames", &ControlsPage::SourceNames);
    t.Field("SourceLabels", &ControlsPage::SourceLabels);
    t.Method("Rebind", &ControlsPage::Rebind);
    t.Method("NextPage", &ControlsPage::NextPage);
    t.Method("PreviousPage", &ControlsPage::PreviousPage);
    t.Method("ResetAll", &ControlsPage::ResetAll);
});

std::string Quoted(const std::string& control) { return "\"" + control + "\""; }

// The player's file as it is on disk now: nothing when there is none, a fault when it cannot be read.
struct OnDisk {
    bool exists = false;
    std::optional<InputBindings> table;
    std::string fault;
};

OnDisk ReadPlayerFile(const fs::path& file)
{
    OnDisk disk;
    std::error_code missing;
    // The error_code form makes a failed lookup read as no file instead of throwing. An existing
    // file without a table is the unreadable case that OnEnable, Save and ResetAll test for.
    disk.exists = !file.empty() && fs::exists(file, missing);
    if (disk.exists) disk.table = InputBindings::Load(file, disk.fault);
    return disk;
}

fs::path PlayerFile()
{
    const fs::path& known = TouchControls::PlayerBindingsFile();
    return known.empty() ? PlayerDataFile::Path("bindings.json") : known;
}
}  // namespace

void ControlsPage::OnEnable()
{
    ListControls();
    // Clamping has to follow ListControls, since the page count comes from names. The page open
    // last time is kept if it still exists.
    page = std::clamp(page, 0, PageCount() - 1);
    if (Prompt) Prompt->SetActive(false);
    waitingFor.clear();
    ShowRows();
    const OnDisk disk = ReadPlayerFile(PlayerFile());
    if (disk.exists && !disk.table)
        Say("Your bindings.json could not be read (the log says why): the shipped controls are in use, "
            "and a new binding keeps that file beside the new one.");
    else
        Say("");
}

void ControlsPage::ListControls()
{
    names.clear();
    auto listed = [this](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Order decides the front of the list; a name in it that no button or axis has is dropped, and
    // a repeated one counts once. The same check gives a name that is both button and axis a
    // single row.
    for (const std::string& name : Order)
        if ((TouchControls::HasButton(name) || TouchControls::HasAxis(name)) && !listed(name))
            names.push_back(name);
    for (const std::string& name : TouchControls::ButtonNames())
        if (!listed(name)) names.push_back(name);
    for (const std::string& name : TouchControls::AxisNames())
        if (!listed(name)) names.push_back(name);
}

int ControlsPage::PageCount() const
{
    const int perPage = std::max(1, static_cast<int>(Rows.size()));
    // Rounds up: 17 controls on 8 rows give (17 + 7) / 8 = 3 pages. The result is at least 1 even
    // with no controls, so TurnPage can divide by it and the clamp in OnEnable has a valid range.
    return std::max(1, (static_cast<int>(names.size()) + perPage - 1) / perPage);
}

void ControlsPage::TurnPage(int by)
{
    ClickSound();
    CancelPrompt();
    // Adding the page count keeps a step back from going negative: with 3 pages, (0 - 1 + 3) % 3
    // is 2, the last page.
    page = (page + by + PageCount()) % PageCount();
    ShowRows();
}

std::string ControlsPage::LabelOf(const InputSource& source) const
{
    // The two lists pair by position, and the shorter one ends the search. An input with no label
    // keeps its own name, less the "Gamepad " prefix.
    for (size_t i = 0; i < SourceNames.size() && i < SourceLabels.size(); ++i)
        if (SourceNames[i] == source.name()) return SourceLabels[i];
    constexpr std::string_view pad = "Gamepad ";
    const std::string& name = source.name();
    return name.starts_with(pad) ? name.substr(pad.size()) : name;
}

std::string ControlsPage::ColumnText(const std::string& control, bool pad) const
{
    const BindingColumn column = pad ? BindingColumn::Pad : BindingColumn::KeysAndMouse;
    const InputBindings& table = TouchControls::CurrentBindings();
    std::vector<std::string> parts;
    if (TouchControls::HasButton(control)) {
        for (const InputSource& source :
            BindingEditor::InColumn(BindingEditor::SourcesOf(table, control), column))
            parts.push_back(LabelOf(source));
    } else if (auto found = table.axes().find(control); found != table.axes().end()) {
        for (const AxisBinding& binding : found->second) {
            // An axis binding with two inputs is placed by its positive one alone, and the pair
            // reads negative first, as in "A / D".
            if (BindingEditor::ColumnOf(binding.positive) != column) continue;
            parts.push_back(binding.negative ? LabelOf(*binding.negative) + " / " + LabelOf(binding.positive)
                                             : LabelOf(binding.positive));
        }
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "-" : text;
}

void ControlsPage::ShowRows()
{
    const size_t first = static_cast<size_t>(page) * Rows.size();
    for (size_t i = 0; i < Rows.size(); ++i) {
        BindingRow* row = Rows[i].get();
        if (!row) continue;
        // The last page may not fill: with 17 controls on 8 rows, page 2 starts at 16, so one row
        // is used and seven are hidden.
        const bool used = first + i < names.size();
        row->gameObject()->SetActive(used);
        if (!used) continue;
        const std::string& control = names[first + i];
        const bool rebindable = TouchControls::HasButton(control);
        if (row->Name) row->Name->SetText(control);
        if (row->KeysCaption) row->KeysCaption->SetText(ColumnText(control, false));
        if (row->PadCaption) row->PadCaption->SetText(ColumnText(control, true));
        if (row->Keys) row->Keys->interactable = rebindable;
        if (row->Pad) row->Pad->interactable = rebindable;
    }
    if (PageLabel) PageLabel->SetText(std::to_string(page + 1) + " / " + std::to_string(PageCount()));
}

void ControlsPage::Rebind(int row)
{
    // The max keeps a negative row from turning into a huge unsigned index; the test below then
    // rejects it.
    const size_t index = static_cast<size_t>(page) * Rows.size() + static_cast<size_t>(std::max(row, 0));
    if (row < 0 || index >= names.size() || !TouchControls::HasButton(names[index])) return;
    ClickSound();
    waitingFor = names[index];
    if (PromptText)
        PromptText->SetText(
            "Press a key, mouse button or pad button for " + Quoted(waitingFor) + ".\nEscape cancels.");
    if (Prompt) Prompt->SetActive(true);
}

void ControlsPage::CancelPrompt()
{
    waitingFor.clear();
    if (Prompt) Prompt->SetActive(false);
}

bool ControlsPage::TakePress(const InputSource& press)
{
    // Taken as a copy because CancelPrompt clears waitingFor.
    const std::string control = waitingFor;
    CancelPrompt();
    if (press.name() == "Escape") {
        Say(Quoted(control) + " is unchanged.");
        return true;
    }
    // Binding works on a copy, so a refused press leaves the live bindings as they were.
    InputBindings table = TouchControls::CurrentBindings();
    const RebindOutcome outcome = BindingEditor::Bind(table, control, press);
    if (!outcome.bound) {
        Say(LabelOf(press) + " steers " + Quoted(outcome.refusedBy) + "; choose another for "
            + Quoted(control) + ".");
        return true;
    }
    // The new table must be live before the message is built, because ColumnText reads the current
    // bindings to tell what the other control has now.
    TouchControls::SetBindings(table);
    std::string text = Quoted(control) + " is now on " + LabelOf(press) + ".";
    if (!outcome.otherControl.empty()) {
        const std::string has = outcome.otherNowHas.empty()
            ? "nothing there"
            : ColumnText(outcome.otherControl, BindingEditor::ColumnOf(press) == BindingColumn::Pad);
        text += " It was on " + Quoted(outcome.otherControl) + ", which now has " + has + ".";
    }
    // A file that could not be written or moved aside is said after the binding itself.
    std::string note;
    Save(table, note);
    Say(note.empty() ? text : text + " " + note);
    ShowRows();
    return true;
}

bool ControlsPage::Save(const InputBindings& table, std::string& note)
{
    const fs::path file = PlayerFile();
    const OnDisk disk = ReadPlayerFile(file);
    // An unreadable file is moved away before anything is written, and if that fails Save stops
    // and leaves it in place. The binding is already live by then; false means it lasts for this
    // run only.
    if (disk.exists && !disk.table) {
        const fs::path kept = PlayerDataFile::MoveAside(file);
        if (kept.empty()) {
            note = "It holds for this run only: the unreadable " + file.string()
                + " could not be moved aside.";
            return false;
        }
        note = "The unreadable file is kept as " + kept.filename().string() + ".";
    }
    const InputBindings kept = disk.table.value_or(InputBindings());
    const InputBindings overrides = BindingEditor::Overrides(table, TouchControls::ShippedBindings(), kept);
    std::string error;
    if (!PlayerDataFile::Write(file, overrides.ToText(), error)) {
        Debug::LogError("Input bindings: " + error);
        note = "It holds for this run only: " + error + ".";
        return false;
    }
    return true;
}

void ControlsPage::ResetAll()
{
    ClickSound();
    CancelPrompt();
    // The live bindings are reset first, so they are back whatever happens to the file. A readable
    // file is then deleted, which leaves no overrides to load.
    TouchControls::SetBindings(TouchControls::ShippedBindings());
    const fs::path file = PlayerFile();
    const OnDisk disk = ReadPlayerFile(file);
    std::string text = "The shipped controls are back.";
    std::string error;
    if (disk.exists && !disk.table) {
        const fs::path kept = PlayerDataFile::MoveAside(file);
        if (!kept.empty()) text += " The unreadable file is kept as " + kept.filename().string() + ".";
    } else if (disk.exists && !PlayerDataFile::Remove(file, error)) {
        Debug::LogError("Input bindings: " + error);
        text += " Your file could not be removed (" + error + "); it counts again at the next start.";
    }
    Say(text);
    ShowRows();
}

void ControlsPage::Say(const std::string& text)
{
    if (Message) Message->SetText(text);
}

void ControlsPage::ClickSound()
{
    // The click belongs to the menu above; with no OptionsMenu over it the page stays silent.
    if (OptionsMenu* menu = GetComponentInParent<OptionsMenu>()) menu->PlayClick();
}
