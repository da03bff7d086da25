#pragma once
// The option rows the pad's left, right and A act on: the title's option panel when the title
// controller exists, else the in-game options, else the endless-mode options. Each options
// screen installs its link while it exists.
namespace engine::ui {
class Button;
}

struct QL_OptionRowButtons {
    engine::ui::Button* plusButton = nullptr;
    engine::ui::Button* minusButton = nullptr;
    engine::ui::Button* buttonComponent = nullptr;  // the row's own button
};

class QL_OptionRowsLink {
public:
    virtual ~QL_OptionRowsLink() = default;

    static inline QL_OptionRowsLink* title = nullptr;
    static inline QL_OptionRowsLink* inGame = nullptr;
    static inline QL_OptionRowsLink* endless = nullptr;
    // The first installed of title, in-game, endless; none: nothing happens.
    static QL_OptionRowsLink* InForce() { return title ? title : inGame ? inGame : endless; }

    virtual int cursorMenuIdx() const = 0;
    virtual int RowCount() const = 0;
    virtual QL_OptionRowButtons Row(int index) const = 0;
};

// Registers the rows above under the owner "options" (at program start).
void QL_RegisterOptionInputRows();
