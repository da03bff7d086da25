/*
 * Assembles the ending cut scene and the story scene's end-game credit cards as object trees, and
 * returns for each the manager component that points at the parts. BuildEndingCutScene makes the
 * camera and the canvas, takes its arc records from ArcEndings, then hangs the photo panel, the
 * credits roll, the closing card and the skip prompt under one root. ArcEndings finds an arc's
 * endings through names built from the arc's own. BuildCreditCards stands apart from both and
 * builds on the canvas it is given.
 */
#include "scenes/EndingCutScene.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Camera.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/registry/QL_Static.h"
#include "game/story/ending/QL_CreditPanelUI.h"
#include "game/story/ending/QL_CreditsEndGameManager.h"
#include "game/story/ending/QL_EndingCutSceneManager.h"
#include "game/story/ending/QL_EndingCutsceneAnimation.h"
#include "game/story/ending/QL_EndingCutsceneItem.h"
#include "game/story/ending/QL_EndingCutsceneItemImage.h"

namespace scenes {

engine::Camera* BuildMainCamera(engine::Color background);

namespace {

// The adjacent literals join into one string, so each section has to carry its own line breaks; a
// literal added without them would run on from the one before.
const char* kCreditsRoll =
    "NIGHTCAFE\n\n"
    "Story and writing\nThe night-cafe team\n\n"
    "Art and animation\nThe night-cafe team\n\n"
    "Music and sound\nThe night-cafe team\n\n"
    "Thank you for playing";

// Serves as the prefab for one photo: BuildEndingCutScene stores its address in imagePanelPrefab,
// so the signature must stay in step with that field.
engine::GameObject* BuildPhoto(engine::GameObject* parent) {
    using namespace engine;
    auto* go = ui::CreateUIObject("EndingPhoto", parent, {780, 570});
    auto* photo = go->AddComponent<QL_EndingCutsceneItemImage>();
    photo->imagePanel = ui::RectOf(go);
    auto layer = [&](const char* name) {
        // A layer is 30 units smaller than the frame each way, which leaves a border of 15 on
        // every side. The layers share one place, so the order of the calls below sets which lies
        // on top: background, normal, good.
        auto* l = ui::CreateUIObject(name, go, {750, 540});
        return l->AddComponent<ui::Image>();
    };
    photo->bgImage = layer("Background");
    photo->bgImage->color = photo->emptyImageColor;
    photo->endingNormalImage = layer("Normal");
    photo->endingGoodImage = layer("Good");
    return go;
}

}  // namespace

// Names are matched exactly. An arc called ZephanArc is looked up as ZephanArcNormalEnding and
// ZephanArcGoodEnding, and its lines as ZephanArcNormal1, ZephanArcGood1 and so on. Renaming an
// arc therefore means renaming its endings and text ids too, and for this arc the animation test
// below.
std::vector<std::shared_ptr<QL_EndingCutsceneScriptableObject>> ArcEndings() {
    // The records keep plain pointers to these two, so they must outlive the call. They are shared
    // by all the records, from repeated calls as well: anything stored in them is seen by every
    // arc that uses them.
    static QL_EndingCutsceneAnimation slideIn;
    static QL_EndingCutsceneZephanAnimation turning;
    const QL_ContentLibrary& content = QL_ShippedContent();
    std::vector<std::shared_ptr<QL_EndingCutsceneScriptableObject>> out;
    for (const auto& arc : content.storyArcs) {
        if (!arc) continue;
        auto normal = content.FindStoryArcEnding(arc->name + "NormalEnding");
        auto good = content.FindStoryArcEnding(arc->name + "GoodEnding");
        // An arc with a single ending names it without Good; it is then filed as the good one.
        if (!good) good = content.FindStoryArcEnding(arc->name + "Ending");
        if (!normal && !good) continue;  // the barista's own arc is told after the credits
        auto e = std::make_shared<QL_EndingCutsceneScriptableObject>();
        // The registry's record when there is one, so the profile's arc keys match.
        auto it = QL_Static::allStoryArcData.find(arc->arcKey);
        // A key that is present but holds a null record also falls back to the content's arc, so
        // storyArcData is never null here.
        e->storyArcData = it != QL_Static::allStoryArcData.end() && it->second ? it->second : arc;
        e->storyArcCommandNormalScriptableObject = normal;
        e->storyArcCommandGoodScriptableObject = good;
        e->endingCutsceneAnimation = arc->name == "ZephanArc" ? static_cast<QL_EndingCutsceneAnimation*>(&turning) : &slideIn;
        // Both pairs are filled even when one ending is null, so test the ending record, not the
        // ids, to learn whether it exists.
        e->endingNormalLocaliztionTextId = {arc->name + "Normal1", arc->name + "Normal2"};
        e->endingGoodLocaliztionTextId = {arc->name + "Good1", arc->name + "Good2"};
        out.push_back(std::move(e));
    }
    return out;
}

QL_EndingCutSceneManager* BuildEndingCutScene() {
    using namespace engine;
    BuildMainCamera(Color::black());
    GameObject* root = GameObject::Create("EndingCutScene");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<QL_CanvasAdjuster>();  // laid out for 1920 by 1080, scaled to the window
    auto* manager = root->AddComponent<QL_EndingCutSceneManager>();
    // The records are gathered once, at this point: an arc registered later is not picked up by
    // this scene.
    manager->scriptableStoryArcData = ArcEndings();
    manager->bgm = AudioClips::Find("MainMenuThemeNight");
    // No concept art ships yet, so the scene unlocks none (conceptArtUnlockData stays absent).

    // The photos and their two lines.
    auto* panel = ui::CreateUIObject("EndingPanel", root);
    ui::RectOf(panel)->Stretch();
    auto* item = panel->AddComponent<QL_EndingCutsceneItem>();
    item->canvasGroup = panel->AddComponent<ui::CanvasGroup>();
    item->contentPanel = ui::CreateUIObject("Photos", panel, {900, 630});
    // Raised by 90, the 630-high photo area spans -225 to 405, clear of the first text line, whose
    // top is at -307.5.
    ui::RectOf(item->contentPanel)->SetAnchoredPosition({0, 90});
    item->imagePanelPrefab = &BuildPhoto;
    for (int i = 0; i < 2; ++i) {
        auto* line = ui::CreateUIObject(i == 0 ? "CreditsText" : "Credits2Text", panel, {1500, 75});
        // The lines are 75 high and 75 apart, so they meet without overlapping.
        ui::RectOf(line)->SetAnchoredPosition({0, i == 0 ? -345.0f : -420.0f});
        auto* t = line->AddComponent<ui::Text>();
        t->fontSize = 42;
        t->alignment = ui::Text::Alignment::MiddleCenter;
        (i == 0 ? item->creditsText : item->credits2Text) = t;
    }
    manager->endingCutsceneItem = item;

    // The roll and the closing card.
    auto* creditsGo = ui::CreateUIObject("CreditPanelUI", root);
    ui::RectOf(creditsGo)->Stretch();
    auto* credits = creditsGo->AddComponent<QL_CreditPanelUI>();
    credits->canvasGroup = creditsGo->AddComponent<ui::CanvasGroup>();
    auto* scroll = ui::CreateUIObject("CreditPanel", creditsGo, {1500, 1350});
    credits->creditPanel = ui::RectOf(scroll);
    auto* roll = ui::CreateUIObject("CreditText", scroll, {1500, 1350});
    credits->creditText = roll->AddComponent<ui::Text>();
    credits->creditText->SetText(kCreditsRoll);
    credits->creditText->fontSize = 45;
    credits->creditText->alignment = ui::Text::Alignment::UpperCenter;
    creditsGo->SetActive(false);
    // A child of the root, not of the roll's panel: switching that panel off leaves the card as it
    // is.
    auto* closing = ui::CreateUIObject("ClosingCard", root);
    ui::RectOf(closing)->Stretch();
    credits->closingCreditCanvasGroup = closing->AddComponent<ui::CanvasGroup>();
    auto* card = ui::CreateUIObject("ClosingText", closing, {1350, 120})->AddComponent<ui::Text>();
    card->SetText("See you tonight.");
    card->fontSize = 54;
    card->alignment = ui::Text::Alignment::MiddleCenter;
    manager->creditPanelUI = credits;

    auto* prompt = ui::CreateUIObject("PressAnyToSkip", root, {900, 60});
    ui::RectOf(prompt)->SetAnchoredPosition({720, -495});
    auto* skip = prompt->AddComponent<QL_PressAnyToSkipBlinkTextUI>();
    skip->blinkTextArea = prompt->AddComponent<ui::Text>();
    skip->blinkTextArea->fontSize = 30;
    manager->pressAnyToSkipText = skip;
    return manager;
}

QL_CreditsEndGameManager* BuildCreditCards(engine::GameObject* canvas) {
    using namespace engine;
    auto* screen = ui::CreateUIObject("CreditsScreenNew", canvas);
    ui::RectOf(screen)->Stretch();
    // The manager sits beside the screen, not on it, so it stays active while the screen is
    // switched off.
    auto* cards = GameObject::Create("CreditsEndGameManager", canvas)->AddComponent<QL_CreditsEndGameManager>();
    cards->creditsScreenNew = screen;
    // The slots start in different states, so each card has its text on one side and its
    // pictures on the other, changing sides from card to card.
    for (int i = 0; i < 2; ++i) {
        auto* slotGo = ui::CreateUIObject(i == 0 ? "LeftSlot" : "RightSlot", screen, {840, 900});
        // At 840 wide, the slots span -900 to -60 and 60 to 900, leaving a gap of 120 in the
        // middle.
        ui::RectOf(slotGo)->SetAnchoredPosition({i == 0 ? -480.0f : 480.0f, 0});
        auto* slot = slotGo->AddComponent<QL_EndingItem>();
        slot->currentActiveState = i == 0 ? ActiveComponentState::IMAGE : ActiveComponentState::TEXT;
        slot->creditsText = ui::CreateUIObject("Text", slotGo, {780, 300})->AddComponent<ui::Text>();
        slot->creditsText->alignment = ui::Text::Alignment::MiddleCenter;
        // Both pictures take the same place in the slot, the second over the first.
        for (int k = 0; k < 2; ++k)
            slot->endingImages.push_back(ui::CreateUIObject("Image" + std::to_string(k), slotGo, {780, 570})
                                             ->AddComponent<ui::Image>());
        cards->endingItemList.push_back(slot);
    }
    screen->SetActive(false);
    return cards;
}

}  // namespace scenes
