/*
 * Gives the phone's apps their shared page history, input state switching and helpers for
 * selection, scrolling and building rows. Each opened page is pushed onto historyBackButton with
 * its input state, and the last entry decides the state in force. Open pushes the app's root
 * first, OpenItem adds pages over it, and BackButton takes them off one by one until the root
 * itself closes. The input manager, event system and scene links are looked up on each call and
 * may be absent.
 */
#include "game/phone/QL_SmartPhoneApps.h"

#include <algorithm>

#include "game/core/registry/QL_Static.h"
#include "game/phone/links/QL_PhoneSceneLink.h"

using State = QL_SmartPhoneApps::State;

void QL_SmartPhoneApps::SetInputState(State s) {
    if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
}

// Without an input manager this reports TWEENING, so callers still get a state to compare.
State QL_SmartPhoneApps::InputState() {
    auto* input = QL_ControllerInputManager::Instance();
    return input ? input->currentState : State::TWEENING;
}

bool QL_SmartPhoneApps::IsPad() {
    // The keys steering the selection move the phone's focus as the pad does.
    auto* input = QL_ControllerInputManager::Instance();
    return input && input->SelectionByButtons();
}

void QL_SmartPhoneApps::Select(engine::GameObject* go) {
    if (auto* es = engine::ui::EventSystem::current()) es->SetSelectedGameObject(go);
}

engine::GameObject* QL_SmartPhoneApps::Selected() {
    auto* es = engine::ui::EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
}

// A key that is still selected but hidden does not count as marked.
bool QL_SmartPhoneApps::PhoneKeyMarked() const {
    engine::GameObject* marked = Selected();
    if (!marked || !marked->activeInHierarchy()) return false;
    for (engine::ui::Button* key : phoneKeys)
        if (key && key->gameObject() == marked) return true;
    return false;
}

// Moves the mark between a page that marks nothing itself and the phone's keys below it. Returns
// true while a key holds the mark, including the call that gives it. Up releases the key and
// returns false; down at the page's end marks the key below, if it is usable.
bool QL_SmartPhoneApps::ReachPhoneKeysFromUnmarkedPage(const engine::ui::Scrollbar* bar) {
    auto* input = QL_ControllerInputManager::Instance();
    // Without button steering nothing is moved; the result only tells whether a key is marked.
    if (!IsPad() || !input || !input->inputModule) return PhoneKeyMarked();
    engine::UIInputModule& moves = *input->inputModule;
    if (PhoneKeyMarked()) {
        if (!moves.MoveUp().WasPressed()) return true;
        engine::ui::ClearSelection();
        return false;
    }
    // The end of the page: its scrollbar at the bottom (a page with no bar has nothing to scroll).
    const bool atEnd = !bar || bar->value() <= 0.001f;
    // Down counts only with nothing selected, so a mark elsewhere is not taken away.
    if (atEnd && moves.MoveDown().WasPressed() && !Selected())
        if (engine::ui::Button* key = PhoneKeyBelow(); key && key->isActiveAndEnabled()) {
            Select(key->gameObject());
            return true;
        }
    return false;
}

// Up wins when both are held. The sign gives the direction: up held at 0.6 returns 0.6, down held
// at 0.6 returns -0.6, and neither returns 0.
float QL_SmartPhoneApps::HeldUpDown() {
    auto* input = QL_ControllerInputManager::Instance();
    if (!input || !input->inputModule) return 0;
    const engine::PlayerAction& up = input->inputModule->MoveUp();
    const engine::PlayerAction& down = input->inputModule->MoveDown();
    if (up.IsPressed()) return up.Value();
    return down.IsPressed() ? -down.Value() : 0.0f;
}

void QL_SmartPhoneApps::SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void QL_SmartPhoneApps::SetButtonSprite(engine::ui::Button* button, const std::shared_ptr<engine::Sprite>& sprite) {
    // A target graphic that is not an Image is left as it is.
    if (button && button->targetGraphic)
        if (auto* image = dynamic_cast<engine::ui::Image*>(button->targetGraphic)) image->sprite = sprite;
}

void QL_SmartPhoneApps::ChangeGameState(GameState state) {
    if (QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE) {
        if (QL_PhoneSceneLink::endless) QL_PhoneSceneLink::endless->ChangeInGameState(state);
        // Returns even when the endless link is null, so a change meant for that mode never
        // reaches the story controller.
        return;
    }
    if (auto* story = QL_PhoneSceneLink::story) story->ChangeInGameState(state);
}

// The result is null when the current scene's link is not set, so callers have to check it.
QL_PhoneSceneLink* QL_PhoneSceneLink::ForScene() {
    return QL_Static::currentScene == QL_Static::SCENE_ENDLESSMODE ? endless : story;
}

void QL_SmartPhoneApps::SwitchToPhone() {
    engine::ui::ClearSelection();
    // With an empty history there is no page whose state could be restored, and the input state
    // stays unchanged.
    if (!historyBackButton.empty()) SetInputState(historyBackButton.back().state);
}

bool QL_SmartPhoneApps::UpdateFunction(float) { return true; }

void QL_SmartPhoneApps::OpenItem(engine::GameObject* page, State state) {
    // A null page is pushed as well, so BackButton still has an entry to take off and returns to
    // the state before it.
    historyBackButton.emplace_back(page, state);
    if (page) page->SetActive(true);
    SetInputState(state);
}

void QL_SmartPhoneApps::Open(State state, std::function<void()> onComplete) {
    engine::GameObject* root = gameObject();
    if (historyBackButton.empty()) {
        OpenItem(root, state);
    } else {
        // An app that still has pages comes back where it was: the state passed in is ignored in
        // favour of the last page's, and nothing is pushed.
        root->SetActive(true);
        SetInputState(historyBackButton.back().state);
    }
    root->transform().SetAsLastSibling();
    if (onComplete) onComplete();
}

void QL_SmartPhoneApps::Close(const HistoryBackButtonData& entry) {
    if (auto* page = entry.panelObject.get()) page->SetActive(false);
    ChangeGameState(GameState::SMART_PHONE_HOME);
}

// With root, A and B open, the first call hides B and restores A's state, the second hides A, and
// the third closes the root. Only that last step runs additionalCloseApps, after the history has
// been emptied. With no history the call does nothing.
void QL_SmartPhoneApps::BackButton(std::function<void()> additionalCloseApps) {
    const size_t n = historyBackButton.size();
    if (n >= 2) {
        if (auto* page = historyBackButton.back().panelObject.get()) page->SetActive(false);
        historyBackButton.pop_back();
        SetInputState(historyBackButton.back().state);
    } else if (n == 1) {
        // A copy, because Close takes a reference and one into the vector would dangle if the
        // history changed during the call.
        const HistoryBackButtonData bottom = historyBackButton.front();
        Close(bottom);
        historyBackButton.clear();
        if (additionalCloseApps) additionalCloseApps();
    }
}

// Moves the scroll view part of the way towards showing the selected button, so repeated calls
// ease it into view. Viewport and content are both taken 10 units smaller at top and bottom, which
// leaves a margin around the button.
void QL_SmartPhoneApps::ScrollerAdjuster(engine::ui::ScrollRect* scrollView, engine::GameObject* selectedButton) {
    if (!scrollView || !selectedButton) return;
    auto* button = engine::ui::RectOf(selectedButton);
    auto* content = scrollView->content;
    auto* viewport = scrollView->viewport ? scrollView->viewport : engine::ui::RectOf(scrollView->gameObject());
    if (!button || !content || !viewport) return;
    const auto b = button->GetWorldCorners();
    const auto v = viewport->GetWorldCorners();
    const auto c = content->GetWorldCorners();
    const float tb = b[1].y, bb = b[0].y;
    const float tv = v[1].y - 10, bv = v[0].y + 10;
    const float tc = c[1].y - 10, bc = c[0].y + 10;
    const engine::Vector3 at = selectedButton->transform().position();
    // A selection outside this content, such as a button elsewhere on the phone, must not scroll
    // it.
    if (!content->ContainsWorldPoint({at.x, at.y})) return;
    // Only a content taller than its viewport can scroll; an equal, shorter or empty content
    // would divide by zero or move the wrong way.
    const float contentHeight = tc - bc, viewHeight = tv - bv;
    if (contentHeight <= 0 || contentHeight <= viewHeight) return;
    // Depth within the content as a fraction, 0 at its top and 1 at its bottom.
    auto L = [&](float y) { return std::clamp((tc - y) / contentHeight, 0.0f, 1.0f); };
    float r = 0;
    if (bb < bv) r = L(bv) - L(bb);
    // For a button taller than the view both tests hold, and this later one wins, so its top is
    // brought in.
    if (tb > tv) r = L(tv) - L(tb);
    const float p = scrollView->verticalNormalizedPosition();
    // Dividing by the scrollable share turns content depth into scroll position, and 0.4 takes 40%
    // of the gap. With content 1000 high, a view of 400 and a button 100 below the view, r is -0.1
    // and the position changes by 0.4 * -0.1 / 0.6, about -0.067. Of the 600 units that can
    // scroll, that is 40.
    scrollView->SetVerticalNormalizedPosition(p + 0.4f * r / (1 - viewHeight / contentHeight));
}

engine::GameObject* QL_SmartPhoneApps::RowPart(const std::string& name, engine::GameObject* parent,
                                               engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* go = engine::ui::CreateUIObject(name, parent, size);
    auto* rt = engine::ui::RectOf(go);
    // Anchors and pivot share one point, so the position is the offset between the same point of
    // parent and part: with anchor (0, 1), (10, -5) puts the part's top left corner 10 right of
    // and 5 below the parent's.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->SetAnchoredPosition(pos);
    return go;
}

engine::ui::Text* QL_SmartPhoneApps::RowText(const std::string& name, engine::GameObject* parent,
                                             engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size,
                                             int fontSize, engine::Color color, bool bold) {
    auto* text = RowPart(name, parent, anchor, pos, size)->AddComponent<engine::ui::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = engine::ui::Text::Alignment::MiddleLeft;
    text->minScreenSize = kRowTextFloor;
    // Row labels take no pointer hits, so they do not block a button beneath them.
    text->raycastTarget = false;
    if (bold) text->fontStyle = engine::ui::Text::FontStyle::Bold;
    return text;
}

// Call this once per row, after its parts exist: it adds components on each call, and a part
// without text added later would be stacked among the texts.
void QL_SmartPhoneApps::StackRowTexts(engine::GameObject* row, float left, float top, float spacing, float bottom,
                                      float minHeight) {
    // Direct children without a Text, such as icons, keep their own place; otherwise the column
    // would arrange them too.
    for (engine::GameObject* part : row->Children())
        if (!part->GetComponent<engine::ui::Text>()) part->AddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    auto* column = row->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->padding = {left, 0, top, bottom};
    column->spacing = spacing;
    // The group sets the heights of the texts, so a longer text pushes the ones below it down
    // instead of overlapping them.
    column->childControlHeight = true;
    column->childAlignment = engine::ui::TextAnchor::MiddleLeft;
    row->AddComponent<engine::ui::LayoutElement>()->minHeight = minHeight;
}
