/*
 * Runs comic pages as story commands on a simulated clock and checks what the player would see:
 * panel scale and dimming, camera placement, page changes and which balloon speaks. The fixture
 * supplies four stage points with a camera at each, default page layouts picked by panel count,
 * and named templates for pages with custom animations. A test queues commands with Page and Line,
 * starts them with Play and lets the world run before it looks at the result. The waits are tuned
 * to the fades and zooms of the pages, so a change in an animation's length usually means changing
 * the waits as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/narrative/CameraManager.h"
#include "engine/narrative/Stage.h"
#include "game/story/comic/QL_ComicPanelCommands.h"
#include "game/story/comic/QL_ComicPanelCustomAnimations.h"
#include "game/story/comic/QL_ComicPanelManager.h"
#include "tests/game/story/dialogue/DialogueFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// What a page template holds besides its panels.
enum class Extra { None, OsricOdalysMirel, MirelCorrinMaxAll, Brannoc, BrannocAngry };

// Builds a page in code: the root, its panels, one balloon and at most one custom animation. The
// animation is attached last because it takes pointers to panels that must already exist. With
// Extra::None the layout's comicPanelAnimation is not touched. BrannocAngry reads ui[0] and ui[1]
// without a bounds check, so it needs at least two panels.
GameObject* BuildLayout(GameObject* parent, int panels, Extra extra) {
    GameObject* root = engine::ui::CreateUIObject("ComicLayout", parent, {1920, 1080});
    auto* layout = root->AddComponent<QL_ComicPanelLayoutUI>();
    layout->canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    for (int i = 0; i < panels; ++i) {
        GameObject* p = engine::ui::CreateUIObject("Panel" + std::to_string(i), root, {600, 900});
        auto* panel = p->AddComponent<QL_ComicPanelUI>();
        panel->cameraRenderRawImage = engine::ui::CreateUIObject("Render", p)->AddComponent<engine::ui::RawImage>();
        panel->fadinglayerImage = engine::ui::CreateUIObject("Fade", p)->AddComponent<engine::ui::Image>();
        // The fade layer starts fully transparent, so the 0.5 that tests read later comes from
        // dimming and not from the starting state.
        panel->fadinglayerImage->color.a = 0;
        layout->comicPanelUIs.push_back(panel);
    }
    layout->sayDialog = QL_SayDialog::BuildWorldBalloon(root)->GetComponent<QL_SayDialog>();
    auto& ui = layout->comicPanelUIs;
    switch (extra) {
        case Extra::None: break;
        case Extra::OsricOdalysMirel: {
            auto* a = root->AddComponent<QL_ComicPanelCustomAnimationOsricOdalysMirel>();
            a->usingDialogueTransition = a->usingDeactiveTransition = true;
            a->comicPanelUIs = ui;
            layout->comicPanelAnimation = a;
            break;
        }
        case Extra::MirelCorrinMaxAll: {
            auto* a = root->AddComponent<QL_ComicPanelCustomAnimationMirelCorrinMaxAll>();
            // The flash page test adds this half second to its own wait of 5.4 seconds, so the two
            // have to change together.
            a->flashDuration = 0.5f;
            a->mirelGO = engine::ui::CreateUIObject("Mirel", root);
            a->corrinGO = engine::ui::CreateUIObject("Corrin", root);
            a->mirelcorrinGO = engine::ui::CreateUIObject("MirelCorrin", root);
            layout->comicPanelAnimation = a;
            break;
        }
        case Extra::Brannoc: {
            auto* a = root->AddComponent<QL_ComicPanelCustomAnimationBrannoc>();
            a->comicPanelUIs = ui;
            // The panels start inactive, so a test that later finds one active knows that the
            // page's animation switched it on.
            for (auto* p : ui) p->gameObject()->SetActive(false);
            layout->comicPanelAnimation = a;
            break;
        }
        case Extra::BrannocAngry: {
            auto* a = root->AddComponent<QL_ComicPanelCustomAnimationBrannocAngry>();
            a->usingDialogueTransition = a->usingDeactiveTransition = true;
            a->comicPanelCameraPaningUI = ui[0];
            a->comicPanelDialogueUI = ui[1];
            layout->comicPanelAnimation = a;
            break;
        }
    }
    return root;
}

// The cameras map is keyed by stage point, which lets a test compare a panel's camera with the
// point it asked for instead of relying on the order in cameraRender.
struct ComicPanelTest : nc::test::DialogueFixture {
    QL_ComicPanelManager* manager = nullptr;
    engine::narrative::Stage* stage = nullptr;
    std::map<std::string, engine::Camera*> cameras;

    ComicPanelTest() {
        stage = GameObject::Create("Stage")->AddComponent<engine::narrative::Stage>();
        link.theStage = stage;
        GameObject* m = GameObject::Create("ComicPanelManager");
        manager = m->AddComponent<QL_ComicPanelManager>();
        manager->comicPanelObject = engine::ui::CreateUIObject("ComicPage", m);
        // The points lie 3 units apart around zero: Left at -4.5, MiddleLeft at -1.5, MiddleRight
        // at 1.5 and Right at 4.5. Camera expectations further down use these numbers directly.
        float x = -4.5f;
        for (const char* point : {"Left", "MiddleLeft", "MiddleRight", "Right"}) {
            stage->AddPosition(point, {x, 0, 0});
            x += 3;
            auto* camera = GameObject::Create(std::string("camera") + point)->AddComponent<engine::Camera>();
            manager->cameraRender.push_back(camera);
            cameras[point] = camera;
        }
        // The default layout for n positions sits at index n - 1, so two positions take index 1
        // and get two panels. One position finds a null entry and four run past the end, so such
        // pages need a named template.
        manager->comicPanelLayout = {nullptr, [](GameObject* p) { return BuildLayout(p, 2, Extra::None); },
                                     [](GameObject* p) { return BuildLayout(p, 3, Extra::None); }};
        engine::Templates::Register("Test/OsricOdalysMirel", [](GameObject* p) { return BuildLayout(p, 3, Extra::OsricOdalysMirel); });
        engine::Templates::Register("Test/MirelCorrinMaxAll", [](GameObject* p) { return BuildLayout(p, 2, Extra::MirelCorrinMaxAll); });
        engine::Templates::Register("Test/Brannoc", [](GameObject* p) { return BuildLayout(p, 2, Extra::Brannoc); });
        engine::Templates::Register("Test/BrannocAngry", [](GameObject* p) { return BuildLayout(p, 2, Extra::BrannocAngry); });
        // Comes after the manager has its cameras and layouts, so each test body starts with
        // finished objects in a world that has already stepped once.
        engine::Engine::FlushCreation();
        world.Step();
    }
    // Templates are registered through static calls and do not belong to the fixture, so a name
    // left behind would still be there for the next test. This list must match the names
    // registered in the constructor.
    ~ComicPanelTest() override {
        for (const char* t : {"Test/OsricOdalysMirel", "Test/MirelCorrinMaxAll", "Test/Brannoc", "Test/BrannocAngry"})
            engine::Templates::Unregister(t);
    }
    // Queues one page command and returns it for further changes. An empty template name selects
    // the default layout for the number of positions, and open = false makes a command that closes
    // the page. The raw pointer is taken before ownership moves to the block, so it is good only
    // while the block keeps the command.
    QL_ComicPanelCommand* Page(std::string templateName, std::vector<std::string> positions, bool open = true) {
        auto made = engine::narrative::CommandFactory::Create("QL_ComicPanelCommand");
        auto* c = dynamic_cast<QL_ComicPanelCommand*>(made.get());
        auto record = std::make_shared<QL_ScriptableObjectComicLayout>();
        // The ID comes from the number of commands already queued, so pages in one block get
        // different IDs: a page, a line and a page give page0 and page2.
        record->comicPanelID = "page" + std::to_string(block->CommandList().size());
        record->comicPanelLayoutUIPrefab = std::move(templateName);
        record->postionLayout = std::move(positions);
        c->scriptableObjectComicLayout = record;
        c->setactiveComicPanel = open;
        block->AddCommand(std::move(made));
        return c;
    }
    // Asks the manager afresh on each call, because a second page replaces the layout. The result
    // can be null when no page is open, and panel() dereferences it without a check.
    QL_ComicPanelLayoutUI* layout() { return manager->currentComicLayout.get(); }
    QL_ComicPanelUI* panel(size_t i) { return layout()->comicPanelUIs[i]; }
    // The usual pairs are scale 1 with alpha 0 for the panel in focus and 0.94 with 0.5 for a
    // dimmed one. The tolerance allows for float error at the end of a tween, so call this only
    // once the zoom has settled.
    void ExpectPanel(size_t i, float scale, float alpha) {
        EXPECT_NEAR(panel(i)->transform().localScale.x, scale, 1e-4) << "panel " << i;
        EXPECT_NEAR(panel(i)->FadingAlpha(), alpha, 1e-4) << "panel " << i;
    }
    engine::narrative::Character* OnStage(const std::string& name, const std::string& point, bool onScreen = true) {
        engine::narrative::Character* c = Speaker(name, name);
        // Without a balloon of its own, the character speaks through the balloon of the open page.
        c->setSayDialog = nullptr;
        c->state.position = stage->GetPosition(point);
        c->state.onScreen = onScreen;
        return c;
    }
};

TEST_F(ComicPanelTest, ThePageZoomsTheSpeakersPanelAndDimsTheOthers) {
    Page("", {"Left", "Right"});
    Line("Over here.", OnStage("Mirel", "Right"));
    Play();
    world.RunFor(0.5);  // the page fades in
    ASSERT_NE(layout(), nullptr);
    EXPECT_TRUE(manager->comicPanelActive);
    EXPECT_EQ(panel(0)->comicPanelCamera, cameras["Left"]);
    EXPECT_EQ(cameras["Right"]->transform().position(), (Vector3{4.5f, 0, -10}));  // aimed at its stage point
    world.RunFor(1);
    ExpectPanel(0, 0.94f, 0.5f);
    ExpectPanel(1, 1, 0);  // the speaker's panel
    EXPECT_EQ(engine::narrative::SayDialog::ActiveSayDialog(), layout()->sayDialog->saydialog);
    // This easing swings past its end value on the way, so scales can be compared only after the
    // zoom has finished.
    EXPECT_EQ(layout()->zoomEasing, engine::tween::Ease::InOutBack);

    layout()->zoomAnimationTime = 0.2f;  // as the zoom command sets it
    layout()->DeactiveAllLayoutComicPanel();
    // The wait covers the 0.2 second zoom set above. Panel 1 drops from 1 to 0.94, while panel 0,
    // already dimmed, must stay at 0.94 and not shrink a second time.
    world.RunFor(0.35);
    ExpectPanel(0, 0.94f, 0.5f);
    ExpectPanel(1, 0.94f, 0.5f);
}

TEST_F(ComicPanelTest, TheZoomCommandTunesTheOpenPage) {
    Page("", {"Left", "Right"});
    auto made = engine::narrative::CommandFactory::Create("QL_ComicPanelAnimationCommand");
    auto* zoom = dynamic_cast<QL_ComicPanelAnimationCommand*>(made.get());
    zoom->zoomAnimationTime = 0.2f;
    zoom->zoomEasing = engine::tween::Ease::Linear;
    // Queued between the page and the line, so the new time and easing are in place before the
    // first speaker is focused.
    block->AddCommand(std::move(made));
    Line("Here.", OnStage("Mirel", "Left"));
    Play();
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(layout()->zoomAnimationTime, 0.2f);
    EXPECT_EQ(zoom->GetSummary(), "ZoomTime = 0.2 Easing = Linear");
    // The 0.8 seconds run so far have to hold both the page's fade in and the shortened zoom.
    world.RunFor(0.3);
    ExpectPanel(0, 1, 0);
    ExpectPanel(1, 0.94f, 0.5f);
}

TEST_F(ComicPanelTest, ASkeletalSpeakerFocusesItsPointAndOneOffStageUnfocusesAll) {
    Page("", {"Left", "Right"});
    engine::narrative::Character* mirel = OnStage("Mirel", "Left");
    Line("Here.", mirel);
    Line("Gone.", mirel);
    writer()->SetWritterSpeed(0);
    Play();
    // The entry pairs whether the speaker is on stage with the point where it stands.
    link.spines[mirel] = {true, "Left"};
    world.RunFor(1.5);
    ExpectPanel(0, 1, 0);
    ExpectPanel(1, 0.94f, 0.5f);
    // Only the flag changes and the point stays Left, so the loss of focus on panel 0 must come
    // from the flag.
    link.spines[mirel] = {false, "Left"};
    // Submit is held for a single step, which moves on from the first line without also dismissing
    // the second.
    input.submitPressed = true;
    world.Step();
    input.submitPressed = false;
    world.RunFor(1);
    ExpectPanel(0, 0.94f, 0.5f);
    EXPECT_EQ(layout()->sayDialog->saydialog->GetWriter()->VisibleText(), "Gone.");  // the balloon still speaks
}

TEST_F(ComicPanelTest, ASecondPageReplacesTheFirstAndClosingHidesTheCameras) {
    Page("", {"Left", "Right"});
    Page("", {"Left", "MiddleLeft", "Right"});
    Page("", {}, false);
    Play();
    // The Ref turns null when its layout is destroyed, whereas a plain pointer would be left
    // dangling and could not be tested.
    engine::Ref<QL_ComicPanelLayoutUI> first(layout());
    ASSERT_NE(first.get(), nullptr);
    world.RunFor(0.45);
    EXPECT_EQ(first.get(), nullptr);  // destroyed with the second page
    EXPECT_EQ(layout()->comicPanelUIs.size(), 3u);
    // The three checks fall at 0.45, 0.75 and 1.25 seconds: second page in place, closing under
    // way, closing done. closingProcess is true only in between, so the middle wait must land
    // inside the closing fade.
    world.RunFor(0.3);
    EXPECT_TRUE(manager->closingProcess);
    world.RunFor(0.5);
    EXPECT_FALSE(block->IsExecuting());
    EXPECT_FALSE(manager->closingProcess);
    EXPECT_FALSE(manager->comicPanelActive);
    EXPECT_FALSE(manager->comicPanelObject->activeSelf());
    // Covers MiddleRight too, which neither page used: closing switches off the whole set of
    // cameras, not just those of the last page.
    for (auto& [name, camera] : cameras) EXPECT_FALSE(camera->gameObject()->activeSelf()) << name;
}

// After a page closes, the narrator's next line waits in the cafe's own balloon: the page's
// balloon, hidden with the page, would let it pass unseen.
TEST_F(ComicPanelTest, ClosingThePageGivesTheLinesBackToTheCafesBalloon) {
    // Made active before the page opens, so there is a known balloon to return to.
    engine::narrative::SayDialog::SetActiveSayDialog(balloon);
    Page("", {"Left", "Right"});
    Line("Over here.", OnStage("Mirel", "Right"));
    Page("", {}, false);
    Line("The rain goes on.", nullptr);
    Play();
    // The commands are numbered from 0: page, line, close, narrator. Submit is pressed only while
    // the line at 1 waits for input and is worked out anew each step, so no press carries over to
    // the narrator's line at 3. The limit of 300 steps makes a stalled story fail the test instead
    // of hanging it.
    for (int i = 0; i < 300 && At() != 3; ++i) {
        input.submitPressed = At() == 1 && layout() && layout()->sayDialog->saydialog->GetWriter()->IsWaitingForInput();
        world.Step();
    }
    input.submitPressed = false;
    ASSERT_EQ(At(), 3);
    world.RunFor(0.5);
    EXPECT_EQ(At(), 3) << "the narrator's line waits for the player";
    EXPECT_EQ(engine::narrative::SayDialog::ActiveSayDialog(), balloon);
    EXPECT_TRUE(balloon->gameObject()->activeInHierarchy());
}

TEST_F(ComicPanelTest, APageWithoutTemplateIsSkippedAndTheStoryGoesOn) {
    Page("Nowhere", {"Left", "MiddleLeft", "MiddleRight", "Right"});  // no template, no default for four
    Page("", {"Left", "Backyard"});                                     // a point without a camera
    Play();
    world.RunFor(0.1);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "comic page: no template"));
    world.RunFor(0.6);
    EXPECT_FALSE(block->IsExecuting());
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "NotFound Camera Render"));
    // The page opens all the same with this panel lacking a camera, so code that reads
    // comicPanelCamera has to allow for null.
    EXPECT_EQ(panel(1)->comicPanelCamera, nullptr);
    EXPECT_TRUE(manager->comicPanelActive);
}

TEST_F(ComicPanelTest, TheThreeCharacterPageGrowsItsSpeakersStepByStep) {
    Page("Test/OsricOdalysMirel", {"MiddleLeft", "MiddleRight", "Right"});
    Play();
    world.RunFor(0.5);
    auto* a = dynamic_cast<QL_ComicPanelCustomAnimationOsricOdalysMirel*>(layout()->comicPanelAnimation);
    ASSERT_NE(a, nullptr);
    // The centre camera's resting place. The steps below expect it 0.1 to the right of this when
    // Right speaks and 0.1 to the left when MiddleLeft does.
    const float base = a->odalysCameraPosition.x;
    engine::Camera* centre = panel(1)->comicPanelCamera;
    // Each row starts from the state the row before left behind, so their order matters. A new
    // side speaker gains 0.1 and the centre loses 0.1: MiddleLeft takes side0 from 0.9 to 1.0 and
    // the centre from 0.9 to 0.8. "Middle Right" with a space must still be taken for the centre.
    // An unknown point leaves the sides and camera alone but still shrinks the centre, from 0.9 to
    // 0.8.
    struct Step {
        const char* speaker;
        float side0, centre, side2, cameraOffset;
    } steps[] = {
        {"Right", 0.9f, 0.9f, 1.0f, +0.1f},
        {"Right", 0.9f, 0.9f, 1.0f, +0.1f},  // the same speaker again: nothing changes
        {"MiddleLeft", 1.0f, 0.8f, 1.0f, -0.1f},
        {"Middle Right", 1.0f, 1.0f, 1.0f, -0.1f},  // the centre speaks: back to its size, camera stays
        {"Right", 1.0f, 0.9f, 1.1f, +0.1f},
        {"Nowhere", 1.0f, 0.8f, 1.1f, +0.1f},  // off the page: no move
    };
    for (const auto& s : steps) {
        layout()->SetActiveCurrentLayoutByPosition(s.speaker);
        world.RunFor(0.7);
        SCOPED_TRACE(s.speaker);
        EXPECT_NEAR(panel(0)->transform().localScale.x, s.side0, 1e-4);
        EXPECT_NEAR(panel(1)->transform().localScale.x, s.centre, 1e-4);
        EXPECT_NEAR(panel(2)->transform().localScale.x, s.side2, 1e-4);
        EXPECT_NEAR(centre->transform().localPosition.x, base + s.cameraOffset, 1e-4);
    }
    // Alternating speakers makes each call a change, six for each side. Unlimited steps of 0.1
    // would take side0 from 1.0 to 1.6 and side2 from 1.1 to 1.7, so both must stop at 1.5. The
    // centre starts at 0.8 and has to stop at 0.7.
    for (int i = 0; i < 12; ++i) {
        layout()->SetActiveCurrentLayoutByPosition(i % 2 ? "Right" : "MiddleLeft");
        world.RunFor(0.7);
    }
    EXPECT_NEAR(panel(0)->transform().localScale.x, 1.5f, 1e-4);  // never past the largest
    EXPECT_NEAR(panel(2)->transform().localScale.x, 1.5f, 1e-4);
    EXPECT_NEAR(panel(1)->transform().localScale.x, 0.7f, 1e-4);  // nor below the smallest
    layout()->DeactiveAllLayoutComicPanel();
    world.RunFor(0.4);
    EXPECT_NEAR(panel(2)->FadingAlpha(), 0.5f, 1e-4);
    // On this page dimming leaves the size alone, where a plain page would shrink the panel to
    // 0.94.
    EXPECT_NEAR(panel(2)->transform().localScale.x, 1.5f, 1e-4);
}

TEST_F(ComicPanelTest, TheFlashPageOpensAsItsFlashStartsToClear) {
    Page("Test/MirelCorrinMaxAll", {});
    Play();
    auto* a = dynamic_cast<QL_ComicPanelCustomAnimationMirelCorrinMaxAll*>(layout()->comicPanelAnimation);
    ASSERT_NE(a, nullptr);
    world.RunFor(1);
    EXPECT_FALSE(a->mirelGO->activeSelf());
    EXPECT_FALSE(a->mirelcorrinGO->activeSelf());
    // Brings the clock to 5.8 seconds, a tenth before the expected end at 5.4 + 0.5 = 5.9. The
    // next wait of 0.2 crosses that moment, so the block's end is pinned from both sides.
    world.RunFor(5.4 + 0.5 - 1 - 0.1);
    EXPECT_TRUE(block->IsExecuting());
    EXPECT_TRUE(a->mirelGO->activeSelf());
    EXPECT_TRUE(a->mirelcorrinGO->activeSelf());
    EXPECT_FLOAT_EQ(engine::ui::RectOf(a->mirelGO)->anchoredPosition().x, 15);
    world.RunFor(0.2);
    EXPECT_FALSE(block->IsExecuting());
    auto* fade = engine::narrative::CameraManager::Instance();
    // The block has ended while the screen is still more than half covered, so the story goes on
    // under the clearing flash.
    EXPECT_GT(fade->fadeAlpha(), 0.5f);
    EXPECT_TRUE(fade->IsFading());
    world.RunFor(0.5);
    EXPECT_FLOAT_EQ(fade->fadeAlpha(), 0);
}

TEST_F(ComicPanelTest, TheAngryPagePansUpThenShowsTheSpeakerAndNeverDims) {
    Page("Test/BrannocAngry", {"MiddleLeft", "MiddleRight"});
    Play();
    engine::Camera* camera = panel(0)->comicPanelCamera;
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->transform().localPosition.y, -1.5f);
    EXPECT_FALSE(panel(1)->gameObject()->activeSelf());
    // At 2.5 seconds the pan from -1.5 to 0 is complete but the command still holds the block. The
    // change of panels follows within the next 0.4 seconds.
    world.RunFor(0.3 + 2.1 + 0.1);
    EXPECT_NEAR(camera->transform().localPosition.y, 0, 1e-4);
    EXPECT_TRUE(block->IsExecuting());
    world.RunFor(0.4);
    EXPECT_FALSE(block->IsExecuting());
    EXPECT_FALSE(panel(0)->gameObject()->activeSelf());
    EXPECT_TRUE(panel(1)->gameObject()->activeSelf());
    // This is still the camera of panel 0, which was opened on MiddleLeft at -1.5. It now stands
    // at MiddleRight.
    EXPECT_FLOAT_EQ(camera->transform().position().x, 1.5f);  // aimed at the speaking panel's point
    layout()->DeactiveAllLayoutComicPanel();
    world.RunFor(0.4);
    // Other pages would show 0.5 here after the same call.
    EXPECT_FLOAT_EQ(panel(1)->FadingAlpha(), 0);
}

TEST_F(ComicPanelTest, TheBrannocPageFadesInThenShowsItsPanels) {
    // Both panels name the same point, so a page must accept a repeated position.
    Page("Test/Brannoc", {"MiddleLeft", "MiddleLeft"});
    Play();
    world.RunFor(0.4);
    EXPECT_TRUE(panel(0)->gameObject()->activeSelf());
    EXPECT_TRUE(block->IsExecuting());
    world.RunFor(1.2);
    EXPECT_FALSE(block->IsExecuting());
    layout()->DeactiveAllLayoutComicPanel();  // taken over and left alone
}

}  // namespace
