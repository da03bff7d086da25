#pragma once
// What the extras viewers (gallery, comics, achievements) share: the input state, the pad test,
// the UI selection, a wrapping index and the cover fades.
#include <functional>

#include "engine/tween/Tweening.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"

struct QL_ExtrasViewer {
    using State = QL_ControllerInputManager::State;

    static void SetState(State s) {
        if (auto* in = QL_ControllerInputManager::Instance()) in->ChangeStateController(s);
    }
    static bool PadActive() {
        auto* in = QL_ControllerInputManager::Instance();
        return in && in->CurrentTypeControllerState() == QL_ControllerInputManager::ControllerType::JOYSTICK;
    }
    static void ClearSelection() {
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
    }
    // Indices step backwards as well: the remainder is never negative.
    static int Wrap(int value, int count) { return count > 0 ? ((value % count) + count) % count : 0; }
    // The opening fade: the cover goes clear over 0.5 s, then `done` (at once without a cover).
    static void FadeCoverOut(engine::ui::Image* cover, std::function<void()> done) {
        if (!cover) {
            done();
            return;
        }
        engine::tween::DOFade(cover, 0, 0.5f).SetEase(engine::tween::Ease::Linear).OnComplete([cover, done] {
            cover->gameObject()->SetActive(false);
            done();
        });
    }
    // The closing fade: the cover shows clear and goes black over 0.5 s.
    static void FadeCoverIn(engine::ui::Image* cover) {
        if (!cover) return;
        cover->gameObject()->SetActive(true);
        cover->color = {0, 0, 0, 0};
        engine::tween::DOFade(cover, 1, 0.5f).SetEase(engine::tween::Ease::Linear);
    }
};
