/*
 * Builds the object tree of the opening slide show on one canvas and hands its pieces to the
 * manager component, which is returned to the caller. The manager is added first, so each piece
 * can be stored in its fields as soon as it is made. The slides must come before the people and
 * the lights, because those are parented to entries of the manager's slide list. Nothing plays
 * here: the builder only sets the starting state, with the slides, the marker and the credit
 * hidden.
 */
#include "scenes/OpeningCutScene.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/ui/UI.h"
#include "game/core/ui/QL_ScreenFit.h"
#include "game/story/cutscene/QL_Cutscene4Animation.h"
#include "game/story/cutscene/QL_OpeningCutSceneManager.h"

namespace scenes {

// Defined in Scenes.cpp and declared here by hand, so a change to its parameters there must be
// repeated here or the link fails.
engine::Camera* BuildMainCamera(engine::Color background);

QL_OpeningCutSceneManager* BuildOpeningCutScene() {
    using namespace engine;
    BuildMainCamera(Color::black());
    GameObject* root = GameObject::Create("OpeningCutScene");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<QL_CanvasAdjuster>();  // laid out for 1920 by 1080, scaled to the window
    auto* manager = root->AddComponent<QL_OpeningCutSceneManager>();

    for (int i = 1; i <= 4; ++i) {
        auto* slide = ui::CreateUIObject("Cutscene" + std::to_string(i), root);
        ui::RectOf(slide)->Stretch();
        slide->AddComponent<ui::CanvasGroup>();
        slide->AddComponent<ui::Image>()->SetSprite("OpeningCutscene" + std::to_string(i));
        slide->SetActive(false);
        // The list is filled in slide order, so slide n sits at index n - 1. The code below relies
        // on that: index 1 is the second slide and index 3 the last.
        manager->cutsceneObject.push_back(slide);
    }
    // The second slide's six regulars, hopping across.
    ui::Image** characters[] = {&manager->character1, &manager->character2, &manager->character3,
                                &manager->character4, &manager->character5, &manager->character6};
    // The manager has six separate fields, not a list; the array of their addresses lets one loop
    // fill them.
    for (int i = 0; i < 6; ++i) {
        auto* go = ui::CreateUIObject("Character" + std::to_string(i + 1), manager->cutsceneObject[1], {240, 360});
        // The step equals the 240 width, so the six stand edge to edge, centred at x = -600, -360,
        // -120, 120, 360 and 600.
        ui::RectOf(go)->SetAnchoredPosition({-600.0f + 240.0f * static_cast<float>(i), -180});
        *characters[i] = go->AddComponent<ui::Image>();
        (*characters[i])->SetSprite("OpeningCharacter" + std::to_string(i + 1));
    }
    // The last slide's lamps and windows flicker.
    auto* flicker = manager->cutsceneObject[3]->AddComponent<QL_Cutscene4Animation>();
    for (int i = 1; i <= 2; ++i) {
        auto* lamp = ui::CreateUIObject("Lamp" + std::to_string(i), manager->cutsceneObject[3], {180, 180});
        auto* img = lamp->AddComponent<ui::Image>();
        img->SetSprite("OpeningLamp");
        (i == 1 ? flicker->lamp1 : flicker->lamp2) = img;
    }
    for (int i = 1; i <= 4; ++i) {
        auto* light = ui::CreateUIObject("LightSource" + std::to_string(i), manager->cutsceneObject[3], {120, 120});
        auto* img = light->AddComponent<ui::Image>();
        img->SetSprite("OpeningWindowLight");
        flicker->lightSourceImages.push_back(img);
    }

    auto* box = ui::CreateUIObject("DialogueText", root, {1650, 210});
    ui::RectOf(box)->SetAnchoredPosition({0, -420});
    manager->dialogueText = box->AddComponent<ui::Text>();
    manager->dialogueText->fontSize = 42;
    auto* marker = ui::CreateUIObject("NextPointer", root, {48, 48});
    // Half the text box's width is 825, so the marker's centre at 840 falls just past its right
    // end.
    ui::RectOf(marker)->SetAnchoredPosition({840, -480});
    manager->nextPointerImage = marker->AddComponent<ui::Image>();
    manager->nextPointerImage->SetSprite("NextPointer");
    marker->SetActive(false);

    auto* black = ui::CreateUIObject("BlackLayer", root);
    ui::RectOf(black)->Stretch();
    black->AddComponent<ui::Image>()->color = Color::black();
    manager->blackLayerImageCanvasGroup = black->AddComponent<ui::CanvasGroup>();
    // The credit sits over the black layer; it starts hidden, so the first slide shows none.
    auto* credit = ui::CreateUIObject("CreditText", black, {1500, 120});
    manager->creditText = credit->AddComponent<ui::Text>();
    manager->creditText->fontSize = 45;
    manager->creditText->alignment = ui::Text::Alignment::MiddleCenter;
    manager->creditText->color.a = 0;
    manager->textBeep = AudioClips::Find("TextBeep");
    return manager;
}

}  // namespace scenes
