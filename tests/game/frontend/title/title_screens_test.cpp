#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Unicode.h"
#include "engine/tween/Shortcuts.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/options/QL_InitLanguageSettingMenu.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/options/QL_OptionMainMenuManager.h"
#include "game/frontend/profiles/QL_ProfileSlotUI.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/persistence/GogGalaxyManager.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SettingData.h"
#include "scenes/Scenes.h"
#include "tests/game/frontend/title/title_fixture.h"

namespace {

using State = QL_ControllerInputManager::State;

TEST(NameFilter, KeepsLettersMarksDigitsAndInnerSpaces) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Bob!", "Bob"},          {"  Ann", "Ann"},       {"\u3000\u592a\u90ce", "\u592a\u90ce"},
        {"Jos\u00e9", "Jos\u00e9"}, {"Jose\u0301", "Jos\u00e9"},  // composed to one character
        {"\u0418\u0432\u0430\u043d", "\u0418\u0432\u0430\u043d"}, {"a.b,c", "abc"}, {"Mia Rose ", "Mia Rose "},
        {"   ", ""},              {"tab\tname", "tabname"}, {"a\x01" "b", "ab"}, {"snake_case9", "snake_case9"},
    };
    for (const Case& c : cases) EXPECT_EQ(QL_NameKeys::FilterName(c.typed), c.kept) << c.typed;
}

struct TitleScreens : nc::test::TitleBoot {
    void OpenProfiles() {
        QL_MainMenuManager::Instance()->OpenSelectProfile(0);
        world.RunFor(1.0);
    }
    static std::vector<QL_ProfileSlotFlipUI*>& Cards() { return QL_ProfileUIManager::Instance()->profileSlotUIList; }
    void Save(const std::string& name, int slot) {
        QL_SaveLoadManager::CreateNewProfileData(name, slot, true);
        QL_SaveLoadManager::FlushPendingProfileWrite();
    }
    void press(const char* what) {
        ASSERT_TRUE(engine::Input::Headless().Do(what)) << what;
        world.Step(2);
    }
    static engine::GameObject* selected() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
};

TEST_F(TitleScreens, OnScreenKeysReplaceTheDefaultNameAndStopAtTwelve) {
    auto& names = *QL_NameKeys::Instance();
    names.Initialize(0);
    world.RunFor(0.6);
    EXPECT_EQ(Now(), State::INPUT_NAME);
    EXPECT_EQ(names.playerNameInput->text(), QL_Static::PLAYERDEFAULT_NAME);
    names.EnterCharacter("\u3042");
    EXPECT_EQ(names.playerNameInput->text(), "\u3042");  // the first key replaced the default
    for (int i = 0; i < 12; ++i) names.EnterCharacter("\u3044");
    EXPECT_EQ(engine::unicode::CodePointCount(names.playerNameInput->text()), 12u);  // the 13th was ignored
    names.Backspace();
    EXPECT_EQ(engine::unicode::CodePointCount(names.playerNameInput->text()), 11u);
    names.playerNameInput->SetText("");
    names.ConfirmName();  // empty: only the flash
    world.Step(2);
    EXPECT_TRUE(names.noTextAimationImage->gameObject()->activeSelf());
    EXPECT_EQ(Now(), State::INPUT_NAME);
    world.RunFor(1.0);
    EXPECT_FALSE(names.noTextAimationImage->gameObject()->activeSelf());
}

// Played by keyboard and mouse: the default name stands selected and typing replaces it, a
// click on an on-screen key leaves the field taking the keyboard, the case key gives small
// letters, and the caret shows while the field takes keys.
TEST_F(TitleScreens, TypingReplacesTheSelectedDefaultAndMixesWithOnScreenKeys) {
    auto& names = *QL_NameKeys::Instance();
    QL_MainMenuManager::Instance()->ShowEnterName(0, 0.1f);
    world.RunFor(1.0);
    ASSERT_EQ(Now(), State::INPUT_NAME);
    auto* field = names.playerNameInput;
    EXPECT_TRUE(field->allSelected());
    EXPECT_TRUE(field->selectionHighlight->enabled());
    auto& in = engine::Input::Headless();
    auto click = [&](const char* name) {
        auto centre = engine::ui::driver::ScreenCentre(engine::ui::driver::FindShown(name));
        ASSERT_TRUE(centre) << name;
        in.PlaceMouse(centre->x, centre->y);
        in.TapMouse(engine::MouseButton::Left);
        world.Step(2);
    };
    in.TypeText("Mi");
    world.Step();
    EXPECT_EQ(field->text(), "Mi");
    EXPECT_FALSE(field->selectionHighlight->enabled());
    EXPECT_TRUE(field->caret->enabled());
    click("CaseKey");
    click("a");
    in.TypeText("x");
    world.Step();
    EXPECT_EQ(field->text(), "Miax");
    click("CaseKey");
    click("B");
    in.PressKey(engine::Key::Backspace);
    world.Step(2);
    in.TypeText("y");
    world.Step();
    EXPECT_EQ(field->text(), "Miaxy");
    EXPECT_TRUE(field->isFocused());
    // An empty name still only flashes.
    for (int i = 0; i < 5; ++i) {
        in.PressKey(engine::Key::Backspace);
        world.Step(2);
    }
    EXPECT_EQ(field->text(), "");
    click("Submit");
    EXPECT_TRUE(names.noTextAimationImage->gameObject()->activeSelf());
    EXPECT_EQ(Now(), State::INPUT_NAME);
}

// Reached from the intro, the title shows only its gate: the menu and the welcome come once a
// key passes it, and the pointer finds no entry behind it.
TEST_F(TitleScreens, TheMenuAndTheWelcomeWaitBehindTheGate) {
    ASSERT_EQ(Now(), State::PRESS_ANY_KEY);
    auto* menu = QL_MainMenuManager::Instance();
    engine::GameObject* entries = menu->mainMenuGamePanel->gameObject();
    engine::GameObject* badge = QL_ProfileUIManager::Instance()->changeProfilePanel;
    EXPECT_EQ(engine::ui::GroupAlpha(entries), 0.0f);
    EXPECT_EQ(engine::ui::GroupAlpha(badge), 0.0f);
    engine::GameObject* first = entries->Find("Entries/Entry0");
    auto centre = engine::ui::driver::ScreenCentre(first);
    ASSERT_TRUE(centre);
    EXPECT_NE(engine::ui::GetEventHandler<engine::ui::IPointerClickHandler>(engine::ui::RaycastTop(*centre)), first);
    engine::Input::Headless().TapKey(engine::Key::Return);
    world.RunFor(2.0);
    EXPECT_EQ(Now(), State::SELECT_PROFILE);
    EXPECT_EQ(engine::ui::GroupAlpha(entries), 1.0f);
    EXPECT_EQ(engine::ui::GroupAlpha(badge), 1.0f);
}

TEST_F(TitleScreens, ProfileCardsFollowTheSlotsOnDisk) {
    struct Case {
        std::vector<int> stored;
        bool damageSlot0;
        std::vector<bool> empty;
    };
    const std::vector<Case> cases = {
        {{}, false, {true, true, true}},
        {{2}, false, {true, true, false}},
        {{1}, true, {true, false, true}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        for (int s = 0; s < 3; ++s) QL_SaveLoadManager::DeleteProfileData(s);
        for (int s : cases[i].stored) Save("P" + std::to_string(s), s);
        if (cases[i].damageSlot0) {
            ASSERT_TRUE(engine::platform::WriteAllTextAtomic(QL_SaveLoadManager::ProfilePath(0), "not a profile"));
        }
        Reload();
        OpenProfiles();
        ASSERT_EQ(Cards().size(), 3u);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(Cards()[s]->isEmpty, cases[i].empty[s]) << s;
            EXPECT_EQ(Cards()[s]->indexButton, s);
        }
        // Left and right walk the cards and stop at the ends.
        EXPECT_EQ(Cards()[0]->button->navigation.selectOnLeft, nullptr);
        EXPECT_EQ(Cards()[0]->button->navigation.selectOnRight, Cards()[1]->button);
        EXPECT_EQ(Cards()[2]->button->navigation.selectOnRight, nullptr);
    }
}

TEST_F(TitleScreens, TheActiveProfileIsMarkedAndLastPlayedShowsItsDay) {
    Save("Ann", 0);
    Save("Bea", 2);  // created last: the active profile
    Reload();
    OpenProfiles();
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_FALSE(Cards()[0]->currentPlayingPanel->activeSelf());
    EXPECT_TRUE(Cards()[2]->currentPlayingPanel->activeSelf());
    EXPECT_EQ(Cards()[2]->profileNameText->text, "Bea");
    EXPECT_FLOAT_EQ(Cards()[0]->progressSlider->value(), 0);  // no achievements: no progress
    // The date as the term lays it out, the clock in twelve hours with an English AM or PM.
    EXPECT_EQ(QL_ProfileUIManager::LastPlayedLine("Last:[VALUE]", "2026-03-03 21:05:09"), "Last:\n3/3/2026 09:05:09 PM");
    EXPECT_EQ(QL_ProfileUIManager::LastPlayedLine("[VALUE]", "2026-03-11 09:00:00"), "\n3/11/2026 09:00:00 AM");
    EXPECT_EQ(QL_Static::SetOrdinalNumber(3), "rd");
    EXPECT_EQ(QL_Static::SetOrdinalNumber(11), "th");
}

TEST_F(TitleScreens, DeleteAsksWithNoAndAnUnreadableSlotStaysInSelection) {
    Save("Ann", 0);
    Reload();
    OpenProfiles();
    auto* profiles = QL_ProfileUIManager::Instance();
    auto* card = Cards()[0];
    ASSERT_FALSE(card->isEmpty);
    profiles->DeleteProfileAction(0, card);
    world.Step(3);
    auto* popUp = QL_PopUpManager::Instance();
    EXPECT_EQ(popUp->lastConfirmationButtonSelected, QL_PopUpManager::ConfirmationButton::NO);
    popUp->InvokeYesButtonPopUpConfirmation();
    world.RunFor(1.0);
    EXPECT_FALSE(engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(0)));
    EXPECT_TRUE(card->isEmpty);
    EXPECT_NE(QL_Static::profileData->idProfileData.value_or(""), "0");  // no longer the deleted one

    // A card whose file went away meanwhile: the question, and selection stays open.
    Save("Bea", 1);
    Reload();
    OpenProfiles();
    QL_SaveLoadManager::DeleteProfileData(1);
    Cards()[1]->LoadProfile();
    world.Step(3);
    EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION);
    EXPECT_TRUE(Cards()[1]->isEmpty);
    QL_PopUpManager::Instance()->InvokeNoButtonPopUpConfirmation();
    world.RunFor(1.0);
    EXPECT_EQ(Now(), State::SELECT_PROFILE);
    EXPECT_TRUE(QL_ProfileUIManager::Instance()->profileSelectCanvasPanel->activeSelf());

    // A name saved into a slot that still holds a file sets the old file aside first.
    ASSERT_TRUE(engine::platform::WriteAllTextAtomic(QL_SaveLoadManager::ProfilePath(2), "someone else's"));
    auto& names = *QL_NameKeys::Instance();
    names.Initialize(2);
    world.RunFor(0.6);
    names.playerNameInput->SetText("Cleo");
    names.SaveName(2);
    QL_SaveLoadManager::FlushPendingProfileWrite();
    EXPECT_TRUE(engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(2) + ".replaced"));
    auto cleo = QL_SaveLoadManager::LoadProfileData(2);
    ASSERT_TRUE(cleo);
    EXPECT_EQ(cleo->profileName.value_or(""), "Cleo");
}

std::string Term(QL_OptionButtonContent* row) {
    auto* l = row->textValue->gameObject()->GetComponent<engine::ui::LocalizedText>();
    return l ? l->term : std::string();
}

TEST_F(TitleScreens, OptionRowsWrapAndClamp) {
    auto& options = *QL_MainMenuManager::Instance()->optionMainMenuManager;
    auto& settings = *QL_Static::userSettingsData;
    // Text speed: both ways round; a speed not on the list goes to the first or the last.
    settings.dialogueSpeed = DialogueSpeed::FAST;
    options.ChangeTextSpeed(true);
    EXPECT_EQ(settings.dialogueSpeed, DialogueSpeed::INSTANT);
    options.ChangeTextSpeed(false);
    EXPECT_EQ(settings.dialogueSpeed, DialogueSpeed::FAST);
    settings.dialogueSpeed = static_cast<DialogueSpeed>(30);
    options.ChangeTextSpeed(false);
    EXPECT_EQ(settings.dialogueSpeed, DialogueSpeed::FAST);
    // Volumes: steps snap to the grid and clamp at the ends.
    options.sfxContent->sliderValue->SetValue(0.97f);
    options.SetSFXVolume(0.1f);
    EXPECT_FLOAT_EQ(settings.SFXVolume(), 1.0f);
    options.SetSFXVolume(0.1f);
    EXPECT_FLOAT_EQ(settings.SFXVolume(), 1.0f);
    options.sfxContent->sliderValue->SetValue(0.04f);
    options.SetSFXVolume(-0.1f);
    EXPECT_FLOAT_EQ(settings.SFXVolume(), 0.0f);
    // Languages wrap at the list's count; an empty list (or resolution list) does nothing.
    options.languageList = {"English", "Japanese"};
    options.resolutionMaxIndex = 2;
    options.languageIdx = 1;
    options.ChangeLanguage(true);
    EXPECT_EQ(options.languageIdx, 0);
    options.ChangeLanguage(false);
    EXPECT_EQ(options.languageIdx, 1);
    options.languageList.clear();
    options.resolutionMaxIndex = 0;
    options.ChangeLanguage(true);
    options.resolutionList.clear();
    const int resolution = options.resolutionIdx;
    options.ChangeResolution(true);
    EXPECT_EQ(options.resolutionIdx, resolution);
    // The value terms the rows show.
    settings.AutoDialogue() = false;
    options.ChangeAutoDialogue();
    EXPECT_EQ(Term(options.autoDialogueContent), "generalUI/on");
    options.ChangeSkipTextDialogue();
    EXPECT_EQ(Term(options.skipTextDialogueContent),
              settings.SkipAllText() ? "generalUI/all" : "generalUI/read");
    EXPECT_EQ(Term(options.textSpeedContent), "generalUI/fastTextSpeed");
}

TEST_F(TitleScreens, PickerWithTwoLanguagesWrapsBothWays) {
    QL_Static::languageList = {"English", "Japanese"};
    auto* go = engine::GameObject::Create("Picker");
    auto* picker = go->AddComponent<QL_InitLanguageSettingMenu>();
    picker->InstantiateFlags();
    ASSERT_EQ(picker->flagButtons.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(picker->flagButtons[i]->navigation.selectOnLeft, picker->flagButtons[1 - i]);
        EXPECT_EQ(picker->flagButtons[i]->navigation.selectOnRight, picker->flagButtons[1 - i]);
    }
}

TEST_F(TitleScreens, APanOfTenUnitsAtSizeFiveTakesTenSeconds) {
    auto& menu = *QL_MainMenuManager::Instance();
    // One camera and one pan of our own; the scene's pans are stopped, and so are its waits for
    // the next pan (which would take ours for the scene's camera).
    menu.StopAllTweens();
    menu.StopAllCoroutines();
    for (auto* c : menu.mainMenuCameraRenderArray)
        if (c && c->overlayImage) engine::tween::DOKill(c->overlayImage);
    auto* origin = engine::GameObject::Create("O");
    auto* goal = engine::GameObject::Create("G");
    origin->transform().localPosition = {0, 0, -10};
    goal->transform().localPosition = {10, 0, -10};
    menu.tweenList = {{origin, goal, true, 5, false, "right"}, {origin, goal, true, 0, false, "left"}};
    menu.tweenUsageDict = {{"left", false}, {"right", false}, {"up", false}, {"down", false}};
    auto* camGo = engine::GameObject::Create("Cam");
    auto* render = camGo->AddComponent<QL_MainMenuCameraRender>();
    render->cameraRender = camGo->AddComponent<engine::Camera>();
    auto* overlayGo = engine::GameObject::Create("Overlay");
    render->overlayImage = overlayGo->AddComponent<engine::ui::Image>();
    render->overlayImage->color.a = 1;
    engine::Random::InitState(7);
    menu.MoveAndFadeinCamera(render, "");  // the size-0 pan never fits
    world.Step();
    EXPECT_FLOAT_EQ(render->cameraRender->orthographicSize, 5);
    EXPECT_TRUE(menu.tweenUsageDict["right"]);
    world.RunFor(8.5);
    EXPECT_LT(camGo->transform().position().x, 10);
    EXPECT_LT(render->overlayImage->color.a, 0.01f);  // still showing before 9 s
    world.RunFor(1.6);
    EXPECT_NEAR(camGo->transform().position().x, 10, 1e-3);
    EXPECT_GT(render->overlayImage->color.a, 0.9f);  // dark again as the move ends
    EXPECT_FALSE(menu.tweenUsageDict["right"]);
    world.RunFor(3.0);  // the next pan begins 0.6 s to 3 s later, from its origin
    EXPECT_TRUE(menu.tweenUsageDict["right"]);
    EXPECT_LT(camGo->transform().position().x, 10);
}


// The single-face card: no flip; a stored slot loads when chosen and deletes from its own
// button, an empty or vanished slot leads to name entry.
struct SingleCard : TitleScreens {
    QL_ProfileSlotUI* card = nullptr;
    void Make() {
        auto* go = engine::ui::CreateUIObject("SingleCard", engine::FindGameObject("Canvas"), {280, 340});
        card = go->AddComponent<QL_ProfileSlotUI>();
        card->button = go->AddComponent<engine::ui::Button>();
        card->button->targetGraphic = go->AddComponent<engine::ui::Image>();
        card->contentPanel = engine::ui::CreateUIObject("Content", go, {280, 340});
        card->hoverImage = engine::ui::CreateUIObject("Hover", go)->AddComponent<engine::ui::Image>();
        card->profilePanel = engine::ui::CreateUIObject("Profile", card->contentPanel);
        card->createNewProfilePanel = engine::ui::CreateUIObject("CreateNew", card->contentPanel);
        auto* del = engine::ui::CreateUIObject("Delete", go);
        card->deleteProfileButton = del->AddComponent<QL_Button>();
        card->deleteProfileButton->button = del->AddComponent<engine::ui::Button>();
        card->loadProfileBackground = engine::Sprite::Get("CardStored");
        card->createNewBackground = engine::Sprite::Get("CardNew");
    }
    std::string Picture() const {
        auto* img = dynamic_cast<engine::ui::Image*>(card->button->targetGraphic);
        return img && img->sprite ? img->sprite->name : "";
    }
    void Fill(int slot) {
        auto profile = QL_SaveLoadManager::LoadProfileData(slot);
        if (profile)
            card->InitProfileData(*profile, [this, slot] {
                QL_ProfileUIManager::Instance()->DeleteProfileAction(slot, [this, slot] { card->InitCreateNewProfile(slot); });
            });
        else
            card->InitCreateNewProfile(slot);
    }
};

TEST_F(SingleCard, HoverLiftsAStoredSlotLoadsAndDeletesAndAnEmptyOneOpensNameEntry) {
    Save("Dara", 2);
    Reload();
    Make();
    Fill(2);
    EXPECT_FALSE(card->isEmpty);
    EXPECT_EQ(Picture(), "CardStored");
    EXPECT_TRUE(card->deleteProfileButton->gameObject()->activeSelf());
    card->MouseHoverEvent();
    world.RunFor(0.4);
    EXPECT_FLOAT_EQ(card->contentPanel->transform().localPosition.y, -20);
    EXPECT_TRUE(card->hoverImage->gameObject()->activeSelf());
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), card->gameObject());
    card->MouseUnHoverEvent();
    world.RunFor(0.4);
    EXPECT_FLOAT_EQ(card->contentPanel->transform().localPosition.y, 0);
    EXPECT_FALSE(card->hoverImage->gameObject()->activeSelf());

    // Filled twice, the delete button still asks once.
    Fill(2);
    card->deleteProfileButton->button->onClick.Invoke();
    world.Step(3);
    auto* popUp = QL_PopUpManager::Instance();
    EXPECT_EQ(popUp->lastConfirmationButtonSelected, QL_PopUpManager::ConfirmationButton::NO);
    popUp->InvokeNoButtonPopUpConfirmation();
    world.RunFor(0.5);
    EXPECT_TRUE(engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(2)));

    // Chosen, the stored slot becomes the active profile and the title menu returns.
    card->button->onClick.Invoke();
    world.RunFor(2.0);
    EXPECT_EQ(QL_Static::profileData->profileName.value_or(""), "Dara");
    EXPECT_EQ(Now(), State::MAIN_MENU);

    card->deleteProfileButton->button->onClick.Invoke();
    world.Step(3);
    QL_PopUpManager::Instance()->InvokeYesButtonPopUpConfirmation();
    world.RunFor(0.5);
    EXPECT_FALSE(engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(2)));
    EXPECT_TRUE(card->isEmpty);
    EXPECT_EQ(Picture(), "CardNew");
    EXPECT_FALSE(card->deleteProfileButton->gameObject()->activeSelf());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Info, "new profile!!!"));

    // An empty slot opens name entry for its own slot.
    card->button->onClick.Invoke();
    world.RunFor(1.5);
    EXPECT_EQ(Now(), State::INPUT_NAME);
    EXPECT_TRUE(QL_MainMenuManager::Instance()->inputNameCanvasPanel->activeSelf());
}

TEST_F(SingleCard, ASlotGoneSinceTheCardWasFilledAsksAndTurnsEmpty) {
    Save("Eli", 0);
    Reload();
    Make();
    Fill(0);
    QL_SaveLoadManager::DeleteProfileData(0);
    card->button->onClick.Invoke();
    world.Step(3);
    EXPECT_EQ(Now(), State::POP_UP_CONFIRMATION);
    EXPECT_TRUE(card->isEmpty);
    QL_PopUpManager::Instance()->InvokeNoButtonPopUpConfirmation();
    world.RunFor(1.0);
    EXPECT_EQ(Now(), State::SELECT_PROFILE);  // never the menu with a profile that has no file
}

// By pad the card under the cursor is the UI selection again after every flip: A opens it, B
// closes it, and Right then moves on to the next card, which A opens in turn.
TEST_F(TitleScreens, APadKeepsACardSelectedThroughEveryFlip) {
    Save("Ann", 0);
    Save("Bea", 1);
    Reload();
    press("attach pad XboxOne");
    OpenProfiles();
    ASSERT_EQ(Now(), State::SELECT_PROFILE);
    ASSERT_EQ(selected(), Cards()[0]->button->gameObject());
    press("press pad A");
    world.RunFor(1.0);
    ASSERT_TRUE(Cards()[0]->isOpen);
    EXPECT_EQ(selected(), Cards()[0]->button->gameObject());
    press("press pad B");
    world.RunFor(1.0);
    ASSERT_FALSE(Cards()[0]->isOpen);
    EXPECT_EQ(selected(), Cards()[0]->button->gameObject());
    press("press pad Right");
    EXPECT_EQ(selected(), Cards()[1]->button->gameObject());
    press("press pad A");
    world.RunFor(1.0);
    EXPECT_TRUE(Cards()[1]->isOpen);
    EXPECT_EQ(selected(), Cards()[1]->button->gameObject());
}

// Back from profile selection starts the screens' change (TWEENING): the pad's moves and A in
// the frames after it reach no button of the selection on its way out (a card's delete asked to
// delete a profile over the title), and the title takes the pad once it is in.
TEST_F(TitleScreens, ThePadReachesNoButtonWhileTheScreensChange) {
    Save("Ann", 0);
    Reload();
    press("attach pad XboxOne");
    OpenProfiles();
    ASSERT_EQ(Now(), State::SELECT_PROFILE);
    auto* back = QL_ProfileUIManager::Instance()->backButton->gameObject();
    engine::ui::EventSystem::current()->SetSelectedGameObject(back);
    press("press pad A");
    ASSERT_EQ(Now(), State::TWEENING);
    for (const char* what : {"press pad Up", "press pad Left", "press pad A", "press pad Down", "press pad A"}) {
        press(what);
        EXPECT_TRUE(selected() == nullptr || selected() == back) << what;
        EXPECT_NE(Now(), State::POP_UP_CONFIRMATION) << what;
    }
    ASSERT_TRUE(world.RunUntil([&] { return Now() != State::TWEENING; }, 600));
    EXPECT_NE(Now(), State::POP_UP_CONFIRMATION);
    EXPECT_NE(Now(), State::SELECT_PROFILE);
    EXPECT_TRUE(engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(0)));
}

// Typed on a physical keyboard a name stops at twelve characters, as the on-screen keys do.
TEST_F(TitleScreens, TypedNamesStopAtTwelveCharactersToo) {
    auto& names = *QL_NameKeys::Instance();
    names.Initialize(0);
    world.RunFor(0.6);
    ASSERT_EQ(Now(), State::INPUT_NAME);
    names.playerNameInput->SetText("");
    ASSERT_TRUE(engine::Input::Headless().Do("type Jos\u00e9phine Marguerite"));
    world.Step(3);
    EXPECT_EQ(names.playerNameInput->text(), "Jos\u00e9phine Ma");
}

}  // namespace
