/*
 * Keeps one static table of actions, indexed by input state and column, and runs the cell that
 * matches a press or a device change. The public registration calls turn their buttons or hotkeys
 * into column numbers and pass through SetCells to Set, while queries go through Has and dispatch
 * through Run. All three turn away TWEENING and out-of-range states before they touch the table.
 * The registration functions are kept in a second static list, from which the table can be emptied
 * and filled again in the same order.
 */
#include "game/core/input/QL_InputRows.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace {

using State = QL_InputRows::State;
// NEGATIVE has to stay the highest state: its value 45 gives 46 table rows, and a state added
// above it would be refused as out of range.
constexpr size_t kStates = static_cast<size_t>(State::NEGATIVE) + 1;
constexpr size_t kPad = static_cast<size_t>(QL_InputRows::PadButton::Count);
constexpr size_t kKeys = static_cast<size_t>(QL_InputRows::Hotkey::Count);
// Columns of one state's row: the pad buttons, the hotkeys, then plugged in, removed, and the
// mark of a screen that owns its cursor (its action is never run).
constexpr size_t kPluggedIn = kPad + kKeys;
constexpr size_t kRemoved = kPluggedIn + 1;
constexpr size_t kOwnCursor = kRemoved + 1;
// With 18 pad buttons and 6 hotkeys, columns 0 to 23 are presses, 24 is plugged in, 25 removed and
// 26 the cursor mark, 27 in all.
constexpr size_t kColumns = kOwnCursor + 1;

struct Row {
    // Used only to tell a screen registering its own cell again from one taking over another's.
    std::string owner;
    // Shared so a row that replaces or removes rows while it runs does not free itself.
    std::shared_ptr<const QL_InputRows::Action> action;
};

using Table = std::array<std::array<Row, kColumns>, kStates>;

// Built on the first call, so registrars that run during static initialization can fill it
// whatever order their source files are initialized in.
Table& Rows() {
    static Table table;
    return table;
}

void Set(std::string_view owner, State state, size_t column, const std::shared_ptr<const QL_InputRows::Action>& action) {
    auto s = static_cast<size_t>(state);
    // TWEENING lies inside the table's range and needs its own test. A negative state becomes a
    // huge size_t in the cast, so the upper bound catches it too.
    if (state == State::TWEENING || s >= kStates) {
        engine::Log::Error("input rows: " + std::string(owner) + " gave a row to state " +
                           std::to_string(static_cast<int>(state)) + ", which takes no input; it is ignored");
        return;
    }
    Row& row = Rows()[s][column];
    // The last registration wins either way; the same owner replaces its row silently, so
    // RegisterScreens can be repeated without warnings.
    if (row.action && row.owner != owner)
        engine::Log::Warning("input rows: state " + std::to_string(static_cast<int>(state)) + " column " +
                             std::to_string(column) + " of " + row.owner + " is replaced by " + std::string(owner));
    row.owner = std::string(owner);
    row.action = action;
}

void SetCells(std::string_view owner, std::initializer_list<State> states, const std::vector<size_t>& columns,
              QL_InputRows::Action action) {
    // Calling an empty std::function throws, so one is never stored; a row already in the cell
    // stays.
    if (!action) return;
    // All the listed cells share this one action object, including anything its lambda captured.
    auto shared = std::make_shared<const QL_InputRows::Action>(std::move(action));
    for (State st : states)
        for (size_t c : columns) Set(owner, st, c, shared);
}

bool Has(State state, size_t column) {
    auto s = static_cast<size_t>(state);
    return state != State::TWEENING && s < kStates && Rows()[s][column].action != nullptr;
}

bool Run(State state, size_t column) {
    auto s = static_cast<size_t>(state);
    if (state == State::TWEENING || s >= kStates) return false;
    std::shared_ptr<const QL_InputRows::Action> action = Rows()[s][column].action;
    if (!action) return false;
    (*action)();
    return true;
}

}  // namespace

bool QL_InputRows::HasPad(State state, PadButton button) { return Has(state, static_cast<size_t>(button)); }
// Hotkeys start after the pad buttons: Escape, value 2, is column 20.
bool QL_InputRows::HasKeyboard(State state, Hotkey key) { return Has(state, kPad + static_cast<size_t>(key)); }
bool QL_InputRows::HasPluggedIn(State state) { return Has(state, kPluggedIn); }
bool QL_InputRows::OwnsCursor(State state) { return Has(state, kOwnCursor); }

void QL_InputRows::Pad(std::string_view owner, std::initializer_list<State> states,
                       std::initializer_list<PadButton> buttons, Action action) {
    std::vector<size_t> columns;
    for (PadButton b : buttons) columns.push_back(static_cast<size_t>(b));
    SetCells(owner, states, columns, std::move(action));
}

void QL_InputRows::Keyboard(std::string_view owner, std::initializer_list<State> states,
                            std::initializer_list<Hotkey> keys, Action action) {
    std::vector<size_t> columns;
    for (Hotkey k : keys) columns.push_back(kPad + static_cast<size_t>(k));
    SetCells(owner, states, columns, std::move(action));
}

void QL_InputRows::PluggedIn(std::string_view owner, std::initializer_list<State> states, Action action) {
    SetCells(owner, states, {kPluggedIn}, std::move(action));
}

void QL_InputRows::Removed(std::string_view owner, std::initializer_list<State> states, Action action) {
    SetCells(owner, states, {kRemoved}, std::move(action));
}

void QL_InputRows::OwnCursor(std::string_view owner, std::initializer_list<State> states) {
    // The mark needs a non-empty action, as SetCells drops an empty one and Has looks for a stored
    // one.
    SetCells(owner, states, {kOwnCursor}, [] {});
}

namespace {
std::vector<void (*)()>& Screens() {
    static std::vector<void (*)()> screens;
    return screens;
}
}  // namespace

void QL_InputRows::AddScreen(void (*registerRows)()) {
    if (!registerRows) return;
    Screens().push_back(registerRows);
    registerRows();
}

void QL_InputRows::RegisterScreens() {
    // Only the cells are emptied; the list of registrations stays, as the next loop refills the
    // table from it.
    for (auto& state : Rows()) state.fill(Row{});
    // A registration must not call AddScreen, since growing the vector could invalidate this
    // loop's iterators.
    for (auto* registerRows : Screens()) registerRows();
}

bool QL_InputRows::RunPad(State state, PadButton button) { return Run(state, static_cast<size_t>(button)); }

bool QL_InputRows::RunKeyboard(State state, Hotkey key) { return Run(state, kPad + static_cast<size_t>(key)); }

bool QL_InputRows::RunPluggedIn(State state) { return Run(state, kPluggedIn); }

void QL_InputRows::RunRemoved(State state) {
    // Run returns false for TWEENING just as for a missing row, so without this return the
    // selection would be cleared during a slide.
    if (state == State::TWEENING) return;
    if (!Run(state, kRemoved)) engine::ui::ClearSelection();
}

void QL_InputRows::Click(engine::ui::Button* button) {
    if (button && button->IsInteractable()) button->onClick.Invoke();
}
