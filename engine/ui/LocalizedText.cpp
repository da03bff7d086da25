#include "engine/ui/LocalizedText.h"

#include "engine/localization/Localization.h"

namespace engine::ui {

void LocalizedText::SetTerm(std::string newTerm, std::string fontTerm) {
    term = std::move(newTerm);
    secondaryTerm = std::move(fontTerm);
    OnLocalize();
}

void LocalizedText::OnLocalize() {
    Text* t = target ? target : GetComponent<Text>();
    if (!t || !t->IsAlive()) return;
    // A term without a text in this language leaves the authored text showing rather than a
    // blank label.
    if (const std::string* text = term.empty() ? nullptr : Localization::Find(term)) t->text = *text;
    if (const std::string* font = secondaryTerm.empty() ? nullptr : Localization::Find(secondaryTerm)) t->font = *font;
}

void LocalizedText::OnEnable() {
    ListenForLocalize(this, &LocalizedText::OnLocalize, listening_);
    OnLocalize();
}

void LocalizedText::OnDisable() { StopLocalize(listening_); }

}  // namespace engine::ui
