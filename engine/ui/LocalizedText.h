#pragma once
// A text bound to a localisation term, and optionally to a font term whose translation names
// the font to use. It shows the term's translation when enabled and again on every
// Localization::OnLocalizeEvent, so a language switch refreshes every bound text at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSignal.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class LocalizedText : public Behaviour {
public:
    std::string term;
    std::string secondaryTerm;  // font term; empty: the font stays
    Text* target = nullptr;     // none: the text on the same object

    // Binds another term and shows it.
    void SetTerm(std::string newTerm, std::string fontTerm = "");
    // Shows the current translations now.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    InputSignal<>::Id listening_ = 0;
};

}  // namespace engine::ui
