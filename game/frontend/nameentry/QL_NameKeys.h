#pragma once
// Player-name entry: the field, its filter, the on-screen keys, confirmation and creation.
#include <string>

#include "engine/ui/UI.h"
#include "game/core/registry/QL_GenericSingelton.h"

class QL_NameKeys : public QL_GenericSingelton<QL_NameKeys> {
public:
    static constexpr int MAX_CHARACTER_LENGTH = 12;
    static constexpr int MIN_CHARACTER_LENGTH = 1;
    static constexpr int EMPTY_CHARACTER_LENGTH = 0;

    engine::ui::Button* submitNameButton = nullptr;
    engine::ui::Button* backMainMenuButton = nullptr;
    engine::ui::InputField* playerNameInput = nullptr;
    // The key the pad's cursor starts on: a pad cannot type into the field, so it walks the keys.
    engine::ui::Button* firstKey = nullptr;
    engine::ui::Image* noTextAimationImage = nullptr;
    engine::ui::Image* blackCoverPanel = nullptr;
    std::string enteredCharacter;
    bool initComplete = false;
    bool deleteFocusedName = false;

    void Awake() override;
    void Start() override;

    void Initialize(int indexProfile);
    // The click of an on-screen key; `character` is the key's own character.
    void EnterCharacter(const std::string& character);
    void Backspace();
    // Gives the field the keyboard again (after an on-screen key took the focus).
    void FocusField();
    // The same after an on-screen key, unless that key was pressed where the cursor marks it.
    void FocusFieldAfterKey();
    // Ready for the device in hand: the field takes the keyboard's typing; with a pad the cursor
    // also stands on the first key, so the first A types it (a physical keyboard's typing still
    // goes into the field).
    void ReadyForTyping();
    void ConfirmName();
    void SaveName(int index);
    void NoButton();
    void BackToMainMenu();
    void ControllerBackToMainMenu();
    void OnValueChanged(const std::string& text);
    void InitPopUp(int indexProfile);

    // Drops every character that is not a letter, mark, decimal digit, connector or white
    // space (and every control character), composes to NFC and trims leading white space.
    static std::string FilterName(const std::string& text);

private:
    engine::Routine RefreshContentSizeFitter();
    engine::Routine DelayClosePopUp();
    bool filtering_ = false;
};
