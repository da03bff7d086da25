#pragma once
// A text bound to a localisation term, and optionally to a font term whose translation names
// the font to use. It shows the term's translation when enabled and again on every
// Localization::OnLocalizeEvent, so a language switch refreshes every bound text at once.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSignal.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Starts calling `onLocalize` on the behaviour at each Localization::OnLocalizeEvent while it is
// active and enabled; `listening` holds the subscription (left as it is when already held). The
// behaviour's OnDisable ends it with StopLocalize.
template <class B>
void ListenForLocalize(B* behaviour, void (B::*onLocalize)(), InputSignal<>::Id& listening) {
    if (listening) return;
    Ref<B> self(behaviour);
    listening = Localization::OnLocalizeEvent().Add([self, onLocalize] {
        if (B* me = self.get(); me && me->isActiveAndEnabled()) (me->*onLocalize)();
    });
}
inline void StopLocalize(InputSignal<>::Id& listening) {
    Localization::OnLocalizeEvent().Remove(listening);
    listening = 0;
}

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
