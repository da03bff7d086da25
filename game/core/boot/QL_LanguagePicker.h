#pragma once
// What start-up needs of the first-run language picker; the front end builds the picker itself.
#include <functional>

#include "engine/core/Engine.h"

class QL_LanguagePicker : public engine::Behaviour {
public:
    // Runs once the player has chosen.
    std::function<void()> finishLanguageSelect;
    // Creates one choice per offered language.
    virtual void InstantiateFlags() {}
};
