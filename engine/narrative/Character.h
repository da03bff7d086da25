#pragma once
// A speaker: the name shown over its lines, its colour, its portraits and, optionally, the say
// dialog it always speaks through. The object's name and tag identify it in scenes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::narrative {

class SayDialog;
class Stage;

enum class DisplayType { None = 0, Show = 1, Hide = 2, Replace = 3, MoveToFront = 4 };

// Where a character's portrait stands on a stage and how it looks there.
struct PortraitState {
    bool onScreen = false;
    bool dimmed = false;
    DisplayType display = DisplayType::None;
    std::string portrait;               // name of the picture shown
    GameObject* position = nullptr;     // the stage point it stands on
    GameObject* portraitObject = nullptr;  // its picture on the stage's portrait canvas
    Stage* stage = nullptr;
};

class Character : public Behaviour {
public:
    std::string nameText;
    Color nameColor = Color::white();
    std::vector<std::string> portraits;  // picture names; the first is the default
    SayDialog* setSayDialog = nullptr;    // fixed dialog, or none
    std::string description;

    // The cast member's key (lower-cased it names the character record) and the name shown
    // while the character has not introduced itself; the game fills both.
    std::string dialogueNameId;
    std::string unknownName;
    std::string profileSprite;

    const std::string& DialogueNameId() const { return dialogueNameId; }
    void SetDialogueNameId(std::string id) { dialogueNameId = std::move(id); }
    const std::string& UnknownName() const { return unknownName; }
    void SetUnknownName(std::string n) { unknownName = std::move(n); }
    const std::string& ProfileSprite() const { return profileSprite; }
    void SetProfileSprite(std::string s) { profileSprite = std::move(s); }

    PortraitState state;

    const std::string& NameText() const { return nameText; }
    // True when the picture is one of the character's portraits.
    bool HasPortrait(std::string_view portrait) const;
    // The display name when set, else the object's name.
    std::string GetName() const;

    // Enabled characters in the loaded scenes, in the order they were enabled.
    static const std::vector<Character*>& ActiveCharacters();
    // The first enabled character whose object name, display name or dialogue name id matches.
    static Character* Find(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    ~Character() override;
};

}  // namespace engine::narrative
