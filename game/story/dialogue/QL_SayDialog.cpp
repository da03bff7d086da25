/*
 * Picks or builds the balloon for a stage point, works out the name to show, and puts the balloon
 * on screen. GetSayDialog leaves its choice in the package's active dialog, which is shared state,
 * and builds from the template registered here when the point has no balloon. BuildWorldBalloon
 * fills the placer's pointers, and DoSetDialogPosition needs them later. That coroutine keeps the
 * panel transparent until side, scale and tail are settled, then fades it in and reports back.
 */
#include "game/story/dialogue/QL_SayDialog.h"

#include "engine/core/Sprite.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/narrative/Stage.h"
#include "engine/platform/Unicode.h"
#include "engine/tween/Shortcuts.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "game/story/dialogue/QL_DialogInput.h"
#include "game/story/dialogue/QL_DialogueLinks.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::narrative::Character;
using engine::narrative::SayDialog;
using engine::ui::TextAnchor;

namespace {
// Registered during static initialisation; GetSayDialog asks for this key with Templates::Has
// before it builds.
engine::RegisterTemplate worldBalloon(QL_SayDialog::WORLD_TEMPLATE, &QL_SayDialog::BuildWorldBalloon);

QL_DialogueLinks* Link() { return QL_DialogueLinks::current; }
bool HasGameManager() { return Link() && Link()->HasGameManager(); }

// The linked stage comes first, and a stage search is the fallback. Null means there is no stage
// or no such point, so callers test the result.
GameObject* StagePoint(const std::string& position) {
    engine::narrative::Stage* stage = Link() ? Link()->stage() : nullptr;
    if (!stage) stage = engine::narrative::Stage::Find();
    return stage ? stage->GetPosition(position) : nullptr;
}

QL_SayDialog* PlacerAt(GameObject* point) { return point ? point->GetComponentInChildren<QL_SayDialog>(true) : nullptr; }
}  // namespace

// The record is looked up by the lower-case id. A null speaker gives an empty name even with the
// fallback on.
std::string QL_SayDialog::SpeakerName(Character* speaker, bool objectNameFallback) {
    if (!speaker) return {};
    auto record = QL_Static::GetCheckContainsUnlockedCharacterData(engine::unicode::ToLower(speaker->DialogueNameId()));
    bool known = (record && record->introducedSelf) ||
                 (speaker->gameObject() && speaker->gameObject()->CompareTag(QL_Static::TAG_PLAYER));
    std::string name;
    if (known) name = speaker->NameText();
    else name = speaker->UnknownName().empty() ? QL_Static::DEFAULT_UNKNOWN_NAME : speaker->UnknownName();
    // An unknown speaker already has its unknown name or the default, so this mainly serves a
    // known speaker whose NameText is empty.
    if (name.empty() && objectNameFallback && speaker->gameObject()) name = speaker->gameObject()->name;
    return name;
}

// With no active dialog it tries the point's existing balloon, then builds one. With one active it
// switches to the point's own balloon if there is one. Without a game manager only the package's
// lookup is used.
SayDialog* QL_SayDialog::GetSayDialog(const std::string& position) {
    if (!SayDialog::ActiveSayDialog()) {
        if (!SayDialog::ActiveSayDialogs().empty() && HasGameManager()) {
            GameObject* point = StagePoint(position);
            if (point) SayDialog::SetActiveSayDialog(point->GetComponentInChildren<SayDialog>(true));
        }
        if (!SayDialog::ActiveSayDialog() && HasGameManager()) {
            GameObject* point = StagePoint(position);
            if (point && engine::Templates::Has(WORLD_TEMPLATE)) {
                GameObject* made = engine::Templates::Instantiate(WORLD_TEMPLATE, point);
                if (made) {
                    // Left active: a balloon under an inactive object could never write its line.
                    made->name = "SayDialogWorld" + position;
                    // The template's root carries the placer, not the dialog, so the dialog is
                    // reached through the saydialog that BuildWorldBalloon has set.
                    if (QL_SayDialog* placer = PlacerAt(point)) SayDialog::SetActiveSayDialog(placer->saydialog);
                }
            }
        } else if (SayDialog::ActiveSayDialog()) {
            SayDialog::GetSayDialog();
        }
    } else if (HasGameManager()) {
        // The active dialog is replaced only when the point has a placer with a dialog. Otherwise
        // the line stays in the balloon already in use.
        if (QL_SayDialog* placer = PlacerAt(StagePoint(position)))
            if (placer->saydialog) SayDialog::SetActiveSayDialog(placer->saydialog);
    } else {
        SayDialog::GetSayDialog();
    }
    return SayDialog::ActiveSayDialog() ? SayDialog::ActiveSayDialog() : SayDialog::GetSayDialog();
}

namespace {
// A null parent means "leave it where it is". The parent is set before size and position, because
// the anchored position is relative to the parent.
void PlaceIn(GameObject* go, GameObject* parent, Vector2 size, Vector2 at) {
    if (!go) return;
    if (parent && go->Parent() != parent) go->SetParent(parent);
    auto* rt = engine::ui::RectOf(go);
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
}

// A stage point's balloon: the name and two lines of the text.
constexpr Vector2 kWorldBalloon{700, 200};

// The speaker's name over the line, the line below it, the continue arrow in the bottom-right
// corner, all inside a box of the given size (centred on its parent).
void LayOutBalloonText(SayDialog* dialog, GameObject* box, Vector2 size) {
    // Offsets run from the box's centre. For 700 by 200 the name is centred at y 60 and covers 37
    // to 83, while the line is 100 high at -22 and covers -72 to 28, so the two do not touch.
    const float w = size.x, h = size.y;
    if (auto* name = dialog->nameTextComponent) {
        PlaceIn(name->gameObject(), box, {w - 80, 46}, {0, h / 2 - 40});
        name->fontSize = 32;
        name->fontStyle = engine::ui::Text::FontStyle::Bold;
        name->alignment = engine::ui::Text::Alignment::MiddleLeft;
    }
    if (auto* story = dialog->storyTextComponent) {
        PlaceIn(story->gameObject(), box, {w - 80, h - 100}, {0, -22});
        story->fontSize = 34;
        story->alignment = engine::ui::Text::Alignment::UpperLeft;
    }
    // No portrait in the balloon: the speaker stands on the stage.
    if (auto* portrait = dialog->characterImageComponent) PlaceIn(portrait->gameObject(), box, {0, 0}, {0, 0});
    PlaceIn(dialog->continueButton, box, {36, 36}, {w / 2 - 40, -h / 2 + 32});
    // The phone's down arrow serves as the continue mark.
    if (auto* next = dialog->continueButton ? dialog->continueButton->GetComponent<engine::ui::Image>() : nullptr) {
        next->sprite = engine::Sprite::Get("phone/arrow");
        next->color = engine::Color{1.0f, 0.78f, 0.32f, 1};
    }
}
}  // namespace

GameObject* QL_SayDialog::CreateBalloon(GameObject* parent) {
    GameObject* balloon = SayDialog::CreateDefault(parent, [](GameObject* go) -> engine::narrative::DialogInput* {
        return go->AddComponent<QL_DialogInput>();
    });
    // The story's box along the bottom of the 1920 by 1080 screen, clear of the corner buttons.
    auto* dialog = balloon->GetComponent<SayDialog>();
    // Centred at -395 and 250 high, the box covers y -520 to -270, 20 units above the screen's
    // bottom edge at -540. Its width of 1560 leaves 180 free on each side.
    PlaceIn(balloon, nullptr, {1560, 250}, {0, -395});
    balloon->AddComponent<engine::ui::Image>()->color = engine::Color{0.08f, 0.06f, 0.11f, 0.92f};
    LayOutBalloonText(dialog, balloon, {1560, 250});
    return balloon;
}

// The tree is root with placer, balloon, panel, content, tail. CreateBalloon first lays the
// balloon out as the wide story box, and the later steps turn it into the small world one.
GameObject* QL_SayDialog::BuildWorldBalloon(GameObject* parent) {
    GameObject* root = engine::ui::CreateUIObject("SayDialogWorld", parent);
    auto* placer = root->AddComponent<QL_SayDialog>();
    GameObject* balloon = CreateBalloon(root);
    engine::ui::RectOf(balloon);
    GameObject* panel = engine::ui::CreateUIObject("Panel", balloon, kWorldBalloon);
    placer->panelRectTranform = engine::ui::RectOf(panel);
    placer->canvasGroupPanel = panel->AddComponent<engine::ui::CanvasGroup>();
    panel->AddComponent<engine::ui::Image>()->color = engine::Color{0.08f, 0.06f, 0.11f, 0.92f};
    GameObject* content = engine::ui::CreateUIObject("Content", panel, kWorldBalloon);
    content->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // A world balloon is its panel: the box, the name and the line fade and move with it.
    engine::ui::RectOf(balloon)->sizeDelta = kWorldBalloon;
    engine::ui::RectOf(balloon)->SetAnchoredPosition({0, 0});
    // The panel has its own background. The balloon's image lies outside the panel's canvas group,
    // so it would stay visible while the panel is faded out.
    if (auto* box = balloon->GetComponent<engine::ui::Image>()) box->SetEnabled(false);
    // This second layout moves name, line and arrow from the balloon into the panel, which puts
    // them under the canvas group that DoSetDialogPosition fades.
    LayOutBalloonText(balloon->GetComponent<SayDialog>(), panel, kWorldBalloon);
    GameObject* tail = engine::ui::CreateUIObject("Pointer", content, {40, 40});
    tail->AddComponent<engine::ui::Image>()->color = engine::Color{0.08f, 0.06f, 0.11f, 0.92f};
    placer->saydialog = balloon->GetComponent<SayDialog>();
    placer->contentPanel = content;
    placer->pointerRectTranform = engine::ui::RectOf(tail);
    return root;
}

engine::ui::HorizontalOrVerticalLayoutGroup* QL_SayDialog::ContentLayout() const {
    return contentPanel && contentPanel->IsAlive()
               ? contentPanel->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>()
               : nullptr;
}

// The callback runs straight away if a needed part is missing, otherwise a frame after the fade
// starts. It does not run if the camera, panel or tail dies during the waits.
void QL_SayDialog::SetDialogPosition(const std::string& storytext, std::function<void()> onComplete) {
    if (saydialog) saydialog->storyText = storytext;
    StartCoroutine(DoSetDialogPosition(std::move(onComplete)));
}

engine::Routine QL_SayDialog::DoSetDialogPosition(std::function<void()> onComplete) {
    if (!mainCamera || !mainCamera->IsAlive()) mainCamera = engine::Camera::main();
    if (!saydialog || !panelRectTranform || !pointerRectTranform || !mainCamera) {
        if (onComplete) onComplete();
        co_return;
    }
    GameObject* balloon = saydialog->gameObject();
    engine::ui::RectTransform* balloonRect = engine::ui::RectOf(balloon);
    // Back to a neutral pose first: the overflow test below must measure the panel centred on its
    // point, not where the previous line left it.
    if (auto* layout = ContentLayout()) layout->childAlignment = TextAnchor::MiddleCenter;
    balloonRect->SetAnchoredPositionX(0);
    if (canvasGroupPanel) canvasGroupPanel->alpha = 0;
    pointerRectTranform->SetAnchoredPosition({0, 0});

    // A camera tween killed halfway never reports its end: wait for it a bounded time only.
    float waited = 0;
    while (Link() && Link()->GetSetAutoCameraStatus() && waited < CAMERA_WAIT_LIMIT) {
        co_await engine::NextFrame{};
        // Unscaled time keeps the limit running even when the game's time scale is 0.
        waited += engine::Time::unscaledDeltaTime();
    }
    // The camera may have been destroyed during the wait.
    if (!mainCamera->IsAlive()) co_return;

    // Only the x of these two points is used: a margin of 2 percent of the view on each side.
    const Vector3 leftLimit = mainCamera->ViewportToWorldPoint({0.02f, 0.15f, 0});
    const Vector3 rightLimit = mainCamera->ViewportToWorldPoint({0.98f, 0.15f, 0});
    auto corners = panelRectTranform->GetWorldCorners();
    enum class Side { Left, Right, Centre } side = Side::Centre;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float targetX = 0;
    // A panel whose left edge falls at 1 percent of the view is past the 2 percent limit, so its
    // balloon moves to 27.5 percent of the width. The right side mirrors this at 72.5. If both
    // edges overflow, the left case wins.
    if (corners[0].x < leftLimit.x) {
        side = Side::Left;
        alignment = TextAnchor::MiddleLeft;
        pointerRectTranform->SetAnchoredPosition({-380, 0});
        targetX = 0.275f;
    } else if (corners[2].x > rightLimit.x) {
        side = Side::Right;
        alignment = TextAnchor::MiddleRight;
        pointerRectTranform->SetAnchoredPosition({380, 0});
        targetX = 0.725f;
    } else {
        pointerRectTranform->SetAnchoredPosition({0, 0});
    }
    // The scale follows the zoom, so the balloon keeps its share of the view. At orthographic size
    // 5 it is 0.00875, which makes the 700 unit panel 6.125 world units wide under an unscaled
    // parent.
    const float scale = mainCamera->orthographicSize * 7.0f / 4000.0f;
    balloon->transform().localScale = {scale, scale, scale};
    const float targetY = Link() && Link()->CameraStateIsZoom() ? -0.1f : -0.025f;
    const Vector3 target = mainCamera->ViewportToWorldPoint({targetX, targetY, 0});
    // A centred balloon keeps x 0 over its point and takes only target.y. A side one takes only
    // target.x and keeps its height.
    if (side == Side::Centre) {
        balloonRect->SetAnchoredPosition({0, target.y});
    } else {
        Vector3 p = balloon->transform().position();
        balloon->transform().SetPosition({target.x, p.y, p.z});
    }
    if (auto* layout = ContentLayout()) layout->childAlignment = alignment;
    // Gives the layout group a frame to apply the new alignment before the tail is measured.
    // Objects may die in that frame, hence the check after it.
    co_await engine::NextFrame{};
    if (!pointerRectTranform->IsAlive() || !panelRectTranform->IsAlive()) co_return;

    GameObject* tail = pointerRectTranform->gameObject();
    if (side == Side::Centre) {
        tail->SetActive(true);
    } else {
        // Under the placer the tail's x of 0 is the speaker's stage point; back in the content
        // it keeps that world place as the first child.
        Vector3 world = tail->transform().position();
        tail->SetParent(gameObject());
        tail->transform().SetPosition(world);
        tail->transform().localPosition.x = 0;
        world = tail->transform().position();
        if (contentPanel && contentPanel->IsAlive()) {
            tail->SetParent(contentPanel);
            tail->transform().SetPosition(world);
            tail->transform().SetAsFirstSibling();
        }
        auto panel = panelRectTranform->GetWorldCorners();
        // The tail shows only if the speaker's point is within the panel's width: with a panel
        // from x 1 to 7, a point at 0.5 hides it.
        tail->SetActive(world.x >= panel[0].x && world.x <= panel[2].x);
    }
    // The fade is not awaited, so onComplete runs one frame later while the panel is still fading
    // in.
    if (canvasGroupPanel) engine::tween::DOFade(canvasGroupPanel, 1, 0.3f);
    co_await engine::NextFrame{};
    if (onComplete) onComplete();
    co_await engine::NextFrame{};
}
