#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/render/FrameBuilder.h"
#include "engine/tween/Tween.h"
#include "game/core/records/QL_ScriptableDailyData.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/story/cutscene/QL_CutSceneAnimationManager.h"
#include "scenes/DailyCutScene.h"
#include "tests/game/story/cutscene/cutscene_fixture.h"

namespace nc::test {
namespace {

const char* kDailyTerms =
    "dateFormat/longDateFormat,\"[MONTH] [DAY][ORDINAL], [YEAR]\"\n"
    "dateFormat/november,November\n"
    "dateFormat/friday,Friday\n"
    "dateFormat/saturday,Saturday\n"
    "dailyCutsceneOverride/christmasEve,Christmas Eve\n";

struct Daily : CutsceneScene {
    QL_CutSceneAnimationManager* cutscene = nullptr;
    std::shared_ptr<engine::Sprite> fullMoon = engine::Sprite::Register("FullMoon", 64, 64);

    explicit Daily(int day = 0, bool exhibition = false) : CutsceneScene(kDailyTerms) {
        if (exhibition) engine::GameObject::Create("Expo")->AddComponent<QL_ExpoBuildManager>()->activeExpoBuildManager = true;
        QL_Static::monthList = {"",     "january", "february",  "march",   "april",    "may",     "june",
                                "july", "august",  "september", "october", "november", "december"};
        QL_Static::firstInGameDate = QL_Static::MakeDateTime(2023, 11, 3);
        for (int i = 0; i < 2; ++i) {
            auto d = std::make_shared<QL_ScriptableDailyData>();
            d->weatherData = std::make_shared<QL_WeatherDataScriptableObject>();
            if (i == 0) d->weatherData->moonSprite = fullMoon;
            QL_Static::dailyDataList.push_back(d);
        }
        QL_Static::dailyDataList[1]->overrideDailyCutsceneText = true;
        QL_Static::dailyDataList[1]->overrideTextKey = "christmasEve";
        QL_Static::inGameDay = day;
        cutscene = scenes::BuildDailyCutScene();
        world.Step();
    }
};

TEST(DailyCutscene, DateTypesAtNinePointNineSecondsThenAHeldKeyLoads) {
    Daily s;
    auto* c = s.cutscene;
    EXPECT_FALSE(c->nightcupLight->activeSelf());
    s.world.RunFor(9.85);
    EXPECT_EQ(c->dialogueText->text, "");
    EXPECT_TRUE(c->nightcupLight->activeSelf());  // every light is on well before the date
    s.world.RunFor(0.15);
    EXPECT_NE(c->dialogueText->text, "");
    // A key before the prompt does nothing.
    engine::Input::Headless().PressKey(engine::Key::Space);
    s.world.Step(2);
    EXPECT_EQ(c->sceneChanges(), 0);
    // Held through the end of the typing, it loads as soon as the prompt shows.
    engine::Input::Headless().HoldKey(engine::Key::Space);
    ASSERT_TRUE(s.world.RunUntil([&] { return c->sceneChanges() > 0; }, 60 * 10));
    EXPECT_TRUE(c->pressAnyText->gameObject()->activeSelf());
    EXPECT_FALSE(c->canLoadScene);
    EXPECT_EQ(c->dialogueText->text, "Friday, \nNovember 3rd, 2023");
    engine::Input::Headless().ReleaseKey(engine::Key::Space);
    // Asked once while the cutscene is still there to ask; the change then frees it.
    engine::Ref<QL_CutSceneAnimationManager> cutscene(c);
    s.world.Step(2);
    ASSERT_TRUE(cutscene);
    EXPECT_EQ(cutscene->sceneChanges(), 1);
    s.world.RunFor(4);
    EXPECT_EQ(s.builds["InGameScene"], 1);
    EXPECT_FALSE(cutscene);
}

// The window without a GPU draws only what changed, and shows the city's large sky from a copy
// scaled once while the camera pans: what it shows a second into the pan is what a fresh
// drawing of the same frame shows, give or take the sky's half-pixel placement.
TEST(DailyCutscene, TheWindowWithoutAGpuShowsThePanningCityAsAFreshDrawingDoes) {
    Daily s;
    engine::render::FileArtLibrary art;
    ASSERT_TRUE(art.Has("SkyBack"));
    engine::render::FrameBuilder builder(&art);
    engine::sdl::SdlSoftwareBackend window(nullptr, &art);
    const engine::Vector3 start = s.cutscene->mainCamera->transform().position();
    for (int i = 0; i < 60; ++i) {
        s.world.Step();
        window.Draw(builder.Build());
    }
    EXPECT_NE(s.cutscene->mainCamera->transform().position().y, start.y);  // it did pan
    const engine::render::DrawList& list = builder.Build();
    window.Draw(list);
    engine::sdl::SdlSoftwareBackend fresh(nullptr, &art);
    fresh.Draw(list);
    engine::render::Pixels shown, drawn;
    ASSERT_TRUE(window.ReadPixels(shown));
    ASSERT_TRUE(fresh.ReadPixels(drawn));
    ASSERT_EQ(shown.width, drawn.width);
    ASSERT_EQ(shown.height, drawn.height);
    long off = 0;
    double diff = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            int most = 0;
            for (size_t c = 0; c < 3; ++c) {
                const int d = std::abs(shown.At(x, y)[c] - drawn.At(x, y)[c]);
                most = std::max(most, d);
                diff += d;
            }
            if (most > 24) ++off;
        }
    const double pixels = static_cast<double>(shown.width) * shown.height;
    EXPECT_LT(static_cast<double>(off) / pixels, 0.01);
    EXPECT_LT(diff / (3 * pixels), 1.0);
}

TEST(DailyCutscene, TheSkyStopsChangingWhenTheSceneGoesMidWay) {
    Daily s;
    const engine::gpu::Material* sky = s.cutscene->material.get();
    s.world.RunFor(1);
    ASSERT_TRUE(engine::tween::TweenManager::IsTweening(sky));  // eight seconds from day to night
    engine::SceneManager::LoadScene("InGameScene");
    s.world.Step(3);
    EXPECT_EQ(s.builds["InGameScene"], 1);
    // The sky's material went with the scene, and its tweens with it.
    EXPECT_FALSE(engine::tween::TweenManager::IsTweening(sky));
    s.world.RunFor(8);
}

TEST(DailyCutscene, TheDaysRecordPicksMoonAndLineAndTheBuildPicksTheScene) {
    struct Case {
        int day;
        bool exhibition;
        const char* line;
        bool moon;
        const char* scene;
    } cases[] = {
        {0, false, "Friday, \nNovember 3rd, 2023", true, "InGameScene"},
        {1, true, "Christmas Eve", false, "InGameDemoScene"},
        {7, false, "Friday, \nNovember 10th, 2023", true, "InGameScene"},  // past the list: day 0's moon
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.day);
        Daily s(k.day, k.exhibition);
        EXPECT_EQ(s.cutscene->moonSpriteRenderer->sprite != nullptr, k.moon);
        EXPECT_EQ(s.cutscene->DateLine(), k.line);
        EXPECT_EQ(QL_CutSceneAnimationManager::StorySceneName(), k.scene);
        ASSERT_TRUE(s.world.RunUntil([&] { return s.cutscene->canLoadScene; }, 60 * 20));
        engine::Input::Headless().PressKey(engine::Key::Return);
        s.world.RunFor(4);
        EXPECT_EQ(s.builds[k.scene], 1);
    }
}

}  // namespace
}  // namespace nc::test
