#pragma once
// What the extras viewers (gallery, comics, achievements) share: the input state, the pad test,
// the UI selection, a wrapping index and the cover fades.
#include <functional>
#include <vector>

#include "engine/tween/Tweening.h"
#include "engine/ui/UI.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"

struct QL_ExtrasViewer {
    using State = QL_ControllerInputManager::State;

    static void SetState(State s) {
        if (auto* in = QL_ControllerInputManager::Instance()) in->ChangeStateController(s);
    }
    static bool PadActive() {
        auto* in = QL_ControllerInputManager::Instance();
        return in && in->SelectionByButtons();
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
    // A term's translation; empty without a localiser or a translation.
    static std::string Translate(const std::string& term) {
        return QL_Static::localizer ? QL_Static::localizer->DirectLocalization(term) : std::string();
    }
    // "Page 2/3": the page term, a blank, the page from 1 and the page count.
    static void WritePageLabel(engine::ui::Text* label, const std::string& pageTerm, int page, int maxpage) {
        if (label) label->SetText(pageTerm + " " + std::to_string(page + 1) + "/" + std::to_string(maxpage));
    }
    static void DestroyChildren(engine::GameObject* container) {
        if (!container) return;
        for (auto* child : std::vector<engine::GameObject*>(container->Children())) engine::Destroy(child);
    }
    // Shows the cells of the page starting at item `first` (cells past the last item hidden),
    // fills each shown cell with its item and returns how many are shown.
    template <class Cell, class Fill>
    static int ShowPage(const std::vector<Cell*>& cells, int first, int count, Fill fill) {
        int shown = 0;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const bool used = first + i < count;
            cells[i]->gameObject()->SetActive(used);
            if (!used) continue;
            ++shown;
            fill(cells[i], first + i);
        }
        return shown;
    }
    // A cell from the template under the parent, its click bound to `onClick` (other listeners kept).
    template <class Cell, class Manager>
    static Cell* MakeCell(const engine::Prefab& prefab, engine::GameObject* parent, Manager* manager,
                          std::function<void(Cell*)> onClick) {
        auto* go = prefab ? engine::Instantiate(prefab, parent) : nullptr;
        auto* cell = go ? go->GetComponent<Cell>() : nullptr;
        if (!cell) return nullptr;
        cell->manager = manager;
        cell->AddButtonOnClick([cell, onClick] { onClick(cell); }, false);
        return cell;
    }
    // The first `active` cells link left and right in a ring, nothing up or down; each loses its hover.
    template <class Cell>
    // Down from a cell leads to `back` (the way out, which a keyboard player without B has to
    // reach by arrows) and up from `back` to the first cell.
    static void LinkRow(const std::vector<Cell*>& cells, int active, engine::ui::Button* back = nullptr) {
        active = std::min(active, static_cast<int>(cells.size()));
        for (int i = 0; i < active; ++i) {
            if (auto* button = cells[i]->button) {
                auto& nav = button->navigation;
                nav = {};
                nav.mode = engine::ui::Navigation::Mode::Explicit;
                nav.selectOnLeft = engine::Ref<engine::ui::Selectable>(cells[Wrap(i - 1, active)]->button);
                nav.selectOnRight = engine::Ref<engine::ui::Selectable>(cells[Wrap(i + 1, active)]->button);
                nav.selectOnDown = engine::Ref<engine::ui::Selectable>(back);
            }
            cells[i]->MouseUnHoverEvent();
        }
        if (back && active > 0) LinkBackUp(back, cells[0]->button);
    }
    static void LinkBackUp(engine::ui::Button* back, engine::ui::Selectable* up) {
        back->navigation = {};
        back->navigation.mode = engine::ui::Navigation::Mode::Explicit;
        back->navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(up);
    }
    // Clears the selection, then at the frame's end selects the cell's button when it is shown.
    template <class Cell>
    static engine::Routine SelectAtEndOfFrame(const std::vector<Cell*>& cells, int index) {
        ClearSelection();
        co_await engine::EndOfFrame{};
        if (index < 0 || index >= static_cast<int>(cells.size())) co_return;
        auto* cell = cells[index];
        if (!cell->gameObject()->activeSelf() || !cell->button) co_return;
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(cell->button->gameObject());
    }

    // The closing fade: the cover shows clear and goes black over 0.5 s.
    static void FadeCoverIn(engine::ui::Image* cover) {
        if (!cover) return;
        cover->gameObject()->SetActive(true);
        cover->color = {0, 0, 0, 0};
        engine::tween::DOFade(cover, 1, 0.5f).SetEase(engine::tween::Ease::Linear);
    }
};
