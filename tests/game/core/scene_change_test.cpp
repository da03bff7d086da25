/*
 * Drives the scene changer through whole scene changes in a headless world, by its synchronous and
 * its asynchronous path, and checks what is switched off, when the load happens and when the
 * overlay goes. The fixture starts each of its tests in the main menu scene. A test asks the
 * changer for a scene, moves time on with Step, RunFor or RunUntil, and then reads the overlay,
 * the build counters and the scene names in QL_Static. Whatever is checked before the first step
 * must have happened inside the request itself. The final test uses a plain world instead and
 * covers the random drinks of the loading screen.
 */
#include <gtest/gtest.h>

#include "game/cafe/brewing/QL_DrinkImageUI.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/core/registry/QL_Updater.h"
#include "tests/game/core/scene_change_fixture.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace scene_change_test {
using namespace engine;
using State = QL_ControllerInputManager::State;

namespace {

// Shows whether a change reaches the registered updaters. It lives on the test's stack, so a
// separate shared pointer is passed as the owner when it is registered.
struct CountingUpdater : QL_Updater {
    int deactivated = 0;
    void DeactivateUpdater() override { ++deactivated; }
};

struct SceneChangeTest : ::testing::Test {
    nc::test::ChangeScene s;
    // Passes one text command to the headless input. Callers assert the result, so a command that
    // reports false ends the test there and not in a later wait.
    bool Do(const char* cmd) { return Input::Headless().Do(cmd); }
};

TEST_F(SceneChangeTest, SynchronousOrderOfEffectsAndRealTimeFadesWhilePaused) {
    // What the change must switch off.
    s.input->ChangeStateController(State::MAIN_MENU);
    // Must stay 0 to the end: the change drops the listeners during the request, so no device
    // change on the way may reach this one.
    int inputListeners = 0;
    s.input->InputChangedFunction.Add([&](DeviceStyle) { ++inputListeners; });
    auto owner = std::make_shared<char>(0);
    CountingUpdater updater;
    QL_Static::RegisterUpdater(&updater, owner);
    auto* button = ui::CreateUIObject("b", s.canvas)->AddComponent<ui::Button>();
    Engine::FlushCreation();
    // Without a real selection here, the null check after the request would hold even if the
    // change never cleared it.
    button->Select();
    auto* ambience = s.audio->gameObject()->AddComponent<AudioSource>();  // lives on past the load
    // The change finds the ambience through this list. It has to be playing beforehand, or the
    // last check of the test would prove nothing.
    s.audio->ambientBgmSources.push_back(ambience);
    ambience->clip = AudioClips::Create("rain", 100);
    ambience->Play();

    s.changer->ChangeScreen("InGameScene", false, false, false, false, 0.6f, 0.3f, 0.5f);
    // No frame has run since the request, so these effects belong to the call itself and callers
    // may count on them when it returns. The overlay is already active but still fully
    // transparent; its fade needs frames.
    EXPECT_EQ(s.input->currentState, State::TWEENING);
    EXPECT_EQ(s.input->InputChangedFunction.Count(), 0u);
    EXPECT_EQ(updater.deactivated, 1);
    EXPECT_EQ(s.events->currentSelectedGameObject(), nullptr);
    EXPECT_TRUE(s.changer->onLoadingTransition);
    EXPECT_TRUE(s.OverlayShown());
    EXPECT_FLOAT_EQ(s.OverlayAlpha(), 0);

    // Paused: the overlay still covers the screen on real time, the game-time wait holds.
    Time::SetTimeScale(0);
    // The two fades take 0.6 + 0.6 = 1.2 s, so 1.3 s finishes both with 0.1 s to spare. With the
    // game-time wait standing still at scale 0, the load cannot follow yet.
    s.world.RunFor(1.3);
    EXPECT_FLOAT_EQ(s.OverlayAlpha(), 1);
    EXPECT_FLOAT_EQ(s.overlay->blackCanvasGroup->alpha, 0);
    EXPECT_EQ(s.gameBuilds, 0);

    Time::SetTimeScale(1);
    EXPECT_TRUE(s.world.RunUntil([&] { return s.gameBuilds == 1; }, 60));
    EXPECT_EQ(QL_Static::currentScene, "InGameScene");
    EXPECT_TRUE(s.OverlayShown());  // fading out in the new scene
    // The flag outlasts the load: it drops only when the fade-out is over, which is why the
    // overlay must be hidden as soon as it reads false.
    EXPECT_TRUE(s.world.RunUntil([&] { return !s.changer->onLoadingTransition; }, 120));
    EXPECT_FALSE(s.OverlayShown());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "InGameScene");
    EXPECT_EQ(s.input->currentState, State::TWEENING);  // the new scene sets its own
    EXPECT_EQ(inputListeners, 0);
    EXPECT_FALSE(ambience->isPlaying());  // the ambience was reset on the way
}

TEST_F(SceneChangeTest, NoExtraWaitLoadsRightAfterTheFadeInAndZeroFadeOutHidesAtOnce) {
    s.changer->ChangeScreen("InGameScene", false, false, false, false, 0.6f, 0, 0);
    // Fade in 0.6 s, then the black layer's 0.6 s, on real time; then the load, no waiting.
    s.world.RunFor(1.15);
    // 1.15 s is 0.05 s short of the 1.2 s that the fades need, so a load by now would show through
    // an unfinished cover.
    EXPECT_EQ(s.gameBuilds, 0);
    // The tight limit is the point of this check: it leaves room for the rest of the fade, but an
    // added wait would overrun it.
    EXPECT_TRUE(s.world.RunUntil([&] { return s.gameBuilds == 1; }, 8));
    s.world.Step(2);
    EXPECT_FALSE(s.OverlayShown());
    EXPECT_FALSE(s.changer->onLoadingTransition);
}

TEST_F(SceneChangeTest, KeyWaitLoadsOnlyAfterAPress) {
    // The first flag asks for the key wait. The fades are short, so after 1.5 s only the missing
    // key can be holding the load back.
    s.changer->ChangeScreen("InGameScene", true, true, false, false, 0.1f, 0.1f, 0);
    s.world.RunFor(1.5);
    EXPECT_TRUE(s.overlay->pressAnyKeyPanel->activeSelf());
    EXPECT_FALSE(s.overlay->loadingProgressPanel->activeSelf());
    EXPECT_TRUE(s.overlay->pressAnyBlinkTextUI->IsBlinking());
    EXPECT_EQ(s.gameBuilds, 0);
    ASSERT_TRUE(Do("press Space"));
    EXPECT_TRUE(s.world.RunUntil([&] { return s.gameBuilds == 1; }, 5));
    EXPECT_TRUE(s.world.RunUntil([&] { return !s.changer->onLoadingTransition; }, 120));
    EXPECT_FALSE(s.overlay->pressAnyBlinkTextUI->IsBlinking());
}

// Writing currentScene by hand stands for the other change. On the key press the waiting change
// must notice that the name has moved on, and end without loading over the newer scene.
TEST_F(SceneChangeTest, KeyWaitAbandonedWhenAnotherChangeMovedOn) {
    s.changer->ChangeScreen("InGameScene", true, false, false, false, 0.1f, 0.1f, 0);
    s.world.RunFor(1);
    QL_Static::currentScene = "EndlessModeScene";  // another change loaded a scene meanwhile
    ASSERT_TRUE(Do("press Space"));
    s.world.Step(5);
    EXPECT_EQ(s.gameBuilds, 0);
    // Giving up still has to clear the flag, because it is what marks a change as under way.
    EXPECT_FALSE(s.changer->onLoadingTransition);
}

TEST_F(SceneChangeTest, HeldAsyncLoadPassesAtTheKey) {
    ASSERT_TRUE(Do("attach pad PS4 Pad"));
    ASSERT_TRUE(Do("hold pad A"));  // held from before: must be pressed again
    s.changer->ChangeScreenAsync("InGameScene", true, true, false, false, 0.2f, 0.2f);
    // The scene being left is recorded during the request, before any frame has run.
    EXPECT_EQ(QL_Static::lastScene, "MainMenuScene");
    s.world.RunFor(2);
    // During an asynchronous key wait the two names disagree: currentScene already gives the
    // target while the active scene is still the old one and the target has not been built. Code
    // that runs in this period must choose the name it means.
    EXPECT_EQ(QL_Static::currentScene, "InGameScene");
    EXPECT_TRUE(s.overlay->pressAnyKeyPanel->activeSelf());
    EXPECT_EQ(s.gameBuilds, 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenuScene");
    ASSERT_TRUE(Do("release pad A"));
    // The release needs frames of its own, so that the next press is seen as a new one and not as
    // the old hold going on.
    s.world.Step(2);
    ASSERT_TRUE(Do("press pad A"));
    EXPECT_TRUE(s.world.RunUntil([&] { return s.gameBuilds == 1; }, 5));
    EXPECT_TRUE(s.world.RunUntil([&] { return !s.changer->onLoadingTransition; }, 120));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "InGameScene");
}

// The opposite of the pad case above: a keyboard key that was down before the request satisfies
// the wait, and no further press is sent.
TEST_F(SceneChangeTest, HeldKeyboardKeyLetsAsyncGoOnAtOnce) {
    ASSERT_TRUE(Do("hold Return"));
    s.changer->ChangeScreenAsync("InGameScene", true, false, false, false, 0.2f, 0);
    EXPECT_TRUE(s.world.RunUntil([&] { return s.gameBuilds == 1; }, 120));
    s.world.Step(2);
    EXPECT_FALSE(s.OverlayShown());  // fade-out 0: gone at once
    EXPECT_FALSE(s.changer->onLoadingTransition);
    ASSERT_TRUE(Do("release Return"));
}

TEST_F(SceneChangeTest, ChangesAskedForDuringAChangeWaitAndTheLatestWins) {
    // Has to be registered, since a request for an unknown scene is refused and would never take
    // the waiting place that the next request is meant to overwrite.
    SceneManager::Register("EndlessModeScene", [] { GameObject::Create("EndlessMarker"); });
    struct Case {
        const char* name;
        bool firstAsync, laterAsync;
    };
    // Each round begins and ends in the main menu, so the rounds can follow one another without a
    // reset between them.
    for (const Case& k : {Case{"sync then sync", false, false}, Case{"sync then async", false, true},
                          Case{"async then sync", true, false}}) {
        SCOPED_TRACE(k.name);
        // The counter runs on through the rounds, so each is measured against its own start: from
        // 1 the round must reach 2.
        int menuBuildsBefore = s.menuBuilds;
        auto ask = [&](bool async, const char* scene) {
            if (async)
                s.changer->ChangeScreenAsync(scene, false, false, false, false, 0.6f, 0.3f);
            else
                s.changer->ChangeScreen(scene, false, false, false, false, 0.6f, 0.3f, 0.5f);
        };
        ask(k.firstAsync, "InGameScene");
        // Lets the first change get under way, so that the next two requests arrive in the middle
        // of it.
        s.world.Step(2);
        ask(k.laterAsync, "EndlessModeScene");  // replaced by the next request
        ask(k.laterAsync, "MainMenuScene");
        EXPECT_TRUE(s.world.log.Contains(LogLevel::Info, "starts when it ends"));
        EXPECT_TRUE(s.world.RunUntil([&] { return SceneManager::ActiveSceneName() == "InGameScene"; }, 400));
        // The queued change starts in the scene the first one brought us to.
        EXPECT_TRUE(s.world.RunUntil([&] { return SceneManager::ActiveSceneName() == "MainMenuScene"; }, 400));
        EXPECT_TRUE(s.world.RunUntil([&] { return !s.changer->onLoadingTransition; }, 400));
        // Gives any request still left over the time to start. The scene name and the single extra
        // menu build then show that none did.
        s.world.Step(30);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenuScene");
        EXPECT_EQ(s.menuBuilds, menuBuildsBefore + 1);
        EXPECT_FALSE(s.OverlayShown());
    }
    EXPECT_FALSE(SceneManager::IsSceneLoaded("EndlessModeScene"));
}

// The exception to the queue tested above: a change that waits for a key could wait forever, so a
// new request replaces it instead of lining up behind it.
TEST_F(SceneChangeTest, AChangeWaitingForAKeyGivesWayToANewRequestAtOnce) {
    for (bool waitingAsync : {false, true}) {
        SCOPED_TRACE(waitingAsync ? "async key wait" : "sync key wait");
        int gameBuildsBefore = s.gameBuilds;
        if (waitingAsync)
            s.changer->ChangeScreenAsync("InGameScene", true, true, false, false, 0.1f, 0.1f);
        else
            s.changer->ChangeScreen("InGameScene", true, true, false, false, 0.1f, 0.1f, 0);
        s.world.RunFor(1.5);
        ASSERT_TRUE(s.overlay->pressAnyKeyPanel->activeSelf());
        s.changer->ChangeScreen("MainMenuScene", false, false, false, false, 0.1f, 0.1f, 0);
        EXPECT_FALSE(s.overlay->pressAnyKeyPanel->activeSelf());  // the new change has taken over
        // This key would have released the abandoned wait. Since the menu is the active scene
        // before and after, the unchanged game build count is what proves that the old change
        // stayed dead.
        ASSERT_TRUE(Do("press Space"));
        EXPECT_TRUE(s.world.RunUntil([&] { return !s.changer->onLoadingTransition; }, 400));
        s.world.Step(30);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenuScene");
        EXPECT_EQ(s.gameBuilds, gameBuildsBefore);  // the waiting change never loads
        EXPECT_FALSE(s.OverlayShown());
    }
}

TEST_F(SceneChangeTest, UnknownSceneIsRefused) {
    s.input->ChangeStateController(State::MAIN_MENU);
    s.changer->ChangeScreen("NoSuchScene", false, false, false, false, 0.6f, 0.3f, 0.5f);
    EXPECT_TRUE(s.world.log.Contains(LogLevel::Error, "NoSuchScene"));
    // The refusal comes before any side effect. An accepted request would already have moved the
    // state to TWEENING at this point.
    EXPECT_EQ(s.input->currentState, State::MAIN_MENU);
    EXPECT_FALSE(s.changer->onLoadingTransition);
}

TEST_F(SceneChangeTest, LoadingScreenConfigurations) {
    auto* t = s.overlay;
    t->ConfigLoadingScreen(false, false);
    EXPECT_FLOAT_EQ(t->loadingCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(t->blackCanvasGroup->alpha, 0);
    EXPECT_FALSE(t->bottomTextPanel->activeSelf());
    EXPECT_FALSE(tween::TweenManager::IsTweening(t->loadingText));

    // The first flag swaps the two layers: black goes from 0 to 1 and the loading group from 1 to
    // 0. The bottom text panel follows the same flag.
    t->ConfigLoadingScreen(true, false);
    EXPECT_FLOAT_EQ(t->blackCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(t->loadingCanvasGroup->alpha, 0);
    EXPECT_TRUE(t->bottomTextPanel->activeSelf());
    EXPECT_TRUE(t->loadingAnimation->gameObject()->activeSelf());
    EXPECT_EQ(t->loadingText->text, "LOADING");
    s.world.RunFor(0.99);
    EXPECT_EQ(t->loadingText->text, "LOADING.....");
    Time::SetTimeScale(0);  // the line keeps typing on real time, over and over
    s.world.RunFor(0.5);
    EXPECT_EQ(t->loadingText->text, "LOADING");
    Time::SetTimeScale(1);
    // Stopping puts the bare word back whatever number of dots was reached, and disables the
    // animation component.
    t->StopLoadingAnimationText();
    EXPECT_EQ(t->loadingText->text, "LOADING");
    EXPECT_FALSE(t->loadingAnimation->enabled());
}

TEST_F(SceneChangeTest, InformationPanelShowsARecipeOrNothing) {
    auto* gen = s.overlay->loadingInfoManager->loadingInfoGenerator;
    auto* panel = s.overlay->loadingInfoManager->loadingInfoUIManager->informationLoadingPanel;
    gen->Fill();
    ASSERT_TRUE(gen->predefinedDrinks.empty());
    s.overlay->ConfigLoadingScreen(false, true);
    EXPECT_FALSE(panel->activeSelf());  // no recipe: nothing shown, nothing divided by zero
    EXPECT_TRUE(s.world.log.Contains(LogLevel::Warning, "no recipe"));

    auto recipe = std::make_shared<QL_ScriptablePredefinedDrink>();
    recipe->drinkID = "caramelMacchiato";
    recipe->drinkName = "Caramel macchiato";
    recipe->drinkColorImage = "caramel_full";
    QL_Static::allPredefinedDrinkList["caramelMacchiato"] = recipe;
    // The generator works from lists of its own, so a recipe registered after the last Fill is
    // unknown to it until Fill runs again.
    gen->Fill();
    s.overlay->ConfigLoadingScreen(false, true);
    // The registry is static and outlives the test, so it is emptied as soon as the panel has been
    // filled.
    QL_Static::allPredefinedDrinkList.clear();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(s.infoName->text, "Caramel macchiato");  // no translation loaded: the authored name
    auto* cup = dynamic_cast<QL_DrinkImageUI*>(s.overlay->loadingInfoManager->loadingInfoUIManager->drinkImageUI)->drinkBaseImage;
    EXPECT_EQ(cup->sprite->name, "caramel_full");
}

}  // namespace

namespace {

TEST(LoadingInfoGenerator, RandomDrinkTakesABaseThenMixesOrTheBaseAgain) {
    nc::test::World world;
    using I = QL_Static::Ingredients;
    auto make = [](I kind, int base) {
        auto x = std::make_shared<QL_ScriptableIngredient>();
        x->ingredientType = kind;
        x->base_allow = base;
        QL_Static::ingredientList[kind] = x;
        return x;
    };
    // Entries left from elsewhere would upset the exact counts of four ingredients and two bases
    // below.
    QL_Static::ingredientList.clear();
    make(I::coffee, 1);
    make(I::tea, 1);
    make(I::honey, 0);
    make(I::lemon, 0);
    auto* gen = GameObject::Create("gen")->AddComponent<QL_LoadingInfoGenerator>();
    Engine::FlushCreation();  // fills its lists when it first becomes active
    EXPECT_EQ(gen->ingredients.size(), 4u);
    EXPECT_EQ(gen->baseIngredients.size(), 2u);
    // A fixed seed makes the 200 draws the same on every run, so a failure can be repeated.
    Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        auto drink = gen->GenerateRandomDrink();
        ASSERT_EQ(drink.size(), 3u);
        EXPECT_EQ(drink[0]->base_allow, 1);
        // Compares pointers, so a second base is allowed only if it is the very ingredient in slot
        // 0. After coffee, the other slots may hold honey, lemon or coffee again, but not tea.
        for (int slot = 1; slot < 3; ++slot) EXPECT_TRUE(drink[slot]->base_allow == 0 || drink[slot] == drink[0]);
    }
    EXPECT_EQ(gen->GeneratePredifinedDrink(), nullptr);  // no recipes: none, no division by zero
    QL_Static::ingredientList.clear();
    gen->Fill();
    // With nothing to draw from, the result is an empty list and a logged error, so callers must
    // check the size before reading slot 0.
    EXPECT_TRUE(gen->GenerateRandomDrink().empty());
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "no ingredients"));
}

}  // namespace

}  // namespace scene_change_test
