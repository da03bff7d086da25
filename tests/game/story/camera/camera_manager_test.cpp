#include <gtest/gtest.h>

#include "engine/narrative/Flowchart.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "game/story/camera/QL_CameraManager.h"
#include "game/story/camera/QL_CameraMovementInput.h"
#include "game/story/camera/QL_CameraZoomCommand.h"
#include "game/story/ambience/QL_ParallaxEffect.h"
#include "game/story/stage/QL_StageLinks.h"
#include "tests/game/story/stage/stage_fixture.h"

using engine::Vector3;
using engine::narrative::DisplayType;
using CameraState = QL_CameraManager::CameraState;

namespace {

// The story controller as the camera sees it: its camera manager, the dialogue manager's
// outcome block, the comic panels.
class StageLinkRecorder : public QL_StageLinks {
public:
    // Registers itself as the current links object, which is how the camera command and the
    // parallax layer reach the fields below.
    StageLinkRecorder() { current = this; }
    ~StageLinkRecorder() override {
        // Clears the pointer only if it still names this object, so destroying an older recorder
        // does not unregister a newer one.
        if (current == this) current = nullptr;
    }
    // Also stands for the story controller's presence: setting it to null makes HasGameManager()
    // answer false.
    QL_CameraManager* camera = nullptr;
    // Counts the calls, so a test can tell one resumption of the story from none or two.
    int executeNextBlock = 0;
    bool panelActive = false, panelClosing = false;
    bool HasGameManager() const override { return camera != nullptr; }
    QL_CameraManager* cameraManager() const override { return camera; }
    void ExecuteNextBlock() override { ++executeNextBlock; }
    bool HasComicPanelManager() const override { return true; }
    bool comicPanelActive() const override { return panelActive; }
    bool comicPanelClosing() const override { return panelClosing; }
};

class CameraTest : public nc::test::StageFixture {
protected:
    // The base SetUp comes first because it supplies the stage. The camera is not handed to the
    // manager, so its object, tag and size are in place before Init runs. The link gets its camera
    // last, once the manager is ready for use.
    void SetUp() override {
        StageFixture::SetUp();
        auto* rig = engine::GameObject::Create("CameraRig");
        auto* go = engine::GameObject::Create("Main Camera", rig);
        go->tag = "MainCamera";
        go->transform().localPosition = {0, 0, -10};
        cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = 2;
        camera = engine::GameObject::Create("CameraManager")->AddComponent<QL_CameraManager>();
        camera->stage = stage;
        world.Step();
        camera->Init();
        link.camera = camera;
    }
    float X() const { return cam->transform().position().x; }
    // Shows characters at the given points (and takes earlier ones off).
    void StandAt(std::vector<const char*> points) {
        // Walks a copy of the list, because hiding a character can change the stage's own list
        // during the loop.
        for (CharacterSpine* c : std::vector<CharacterSpine*>(stage->CharactersSpineOnStage()))
            stage->RunPortraitSpineCommand(Request(c, DisplayType::Hide), nullptr);
        // made_ runs on through the whole test, so names such as C0 and C1 are not used twice,
        // even after earlier characters have left.
        for (const char* p : points)
            stage->RunPortraitSpineCommand(Request(MakeCharacter(std::string("C") + std::to_string(made_++)),
                                                   DisplayType::Show, p),
                                           nullptr);
    }
    // Runs a block of one command, returning the seconds until the block finished (-1: never).
    double RunCommand(std::unique_ptr<engine::narrative::Command> command, int maxFrames = 600) {
        auto* fc = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
        fc->AddBlock("Main")->AddCommand(std::move(command));
        bool done = false;
        double start = engine::Time::time();
        EXPECT_TRUE(fc->ExecuteBlock("Main", 0, [&] { done = true; }));
        // The limit of 600 frames is 10 seconds. The -1 lies outside any real duration, so callers
        // can test for it or let their time comparison fail.
        if (!world.RunUntil([&] { return done; }, maxFrames)) return -1;
        return engine::Time::time() - start;
    }

    engine::Camera* cam = nullptr;
    QL_CameraManager* camera = nullptr;
    StageLinkRecorder link;
    int made_ = 0;
};

// The view depends on which stage points are taken, not just on how many: two characters on points
// 0 and 1 are zoomed to 1.7, while two on 1 and 3 keep the normal size of 2. The camera is not put
// back between cases, so each move starts from the view the last one left.
TEST_F(CameraTest, AutomaticFramingByTheStagePointsInUse) {
    struct Case {
        std::vector<const char*> points;  // indices: MiddleLeft 0, MiddleRight 1, Left 2, Right 3, OffscreenLeft 4
        CameraState state;
        float x, size;
    };
    const Case cases[] = {
        {{"Left", "OffscreenLeft"}, CameraState::Zoom, -3, 1.7f},        // 2 and 4: their midpoint, zoomed
        {{"MiddleLeft", "MiddleRight"}, CameraState::Zoom, 0, 1.7f},     // 0 and 1
        {{"MiddleRight", "Right"}, CameraState::NormalView, 1.5f, 2},    // 1 and 3
        {{"Right"}, CameraState::Zoom, 1.25f, 1.7f},                     // one: the zoom on it
        {{"MiddleRight", "Left", "OffscreenLeft"}, CameraState::Zoom, -1.5f, 1.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        StandAt(c.points);
        camera->StartCoroutine(camera->SetAutoCamera());
        // The status is true while the automatic move runs. It is read early here and again after
        // 1.25 seconds, when it must have dropped.
        world.Step(2);
        EXPECT_TRUE(camera->GetSetAutoCameraStatus());
        world.RunFor(1.25);
        EXPECT_EQ(camera->cameraState, c.state);
        EXPECT_NEAR(X(), c.x, 1e-4);
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4);
        EXPECT_FALSE(camera->GetSetAutoCameraStatus());
    }
}

TEST_F(CameraTest, FourCharactersGiveTheStartingViewIn1_2sAndNobodyChangesNothing) {
    // Puts the camera away from the centre at once, as the duration is 0. With nobody on stage it
    // must stay at 3, which a camera resting at 0 could not show.
    camera->MoveAndZoom(CameraState::Zoom, {3, 0, 0}, 1.4f, 0, nullptr);
    EXPECT_NEAR(X(), 3, 1e-4);
    StandAt({});
    camera->StartCoroutine(camera->SetAutoCamera());
    world.Step(3);
    EXPECT_FALSE(camera->GetSetAutoCameraStatus());
    EXPECT_NEAR(X(), 3, 1e-4);

    StandAt({"MiddleLeft", "MiddleRight", "Left", "Right"});
    camera->StartCoroutine(camera->SetAutoCamera());
    world.Step(2);
    EXPECT_TRUE(camera->GetSetAutoCameraStatus());
    // About 1.03 seconds have passed, so a move of 1.2 seconds is still under way. The next
    // quarter second takes it past the end.
    world.RunFor(1.0);
    EXPECT_GT(X(), 0.01f);
    EXPECT_TRUE(camera->GetSetAutoCameraStatus());
    world.RunFor(0.25);
    EXPECT_NEAR(X(), 0, 1e-4);
    EXPECT_NEAR(cam->orthographicSize, 2, 1e-4);
    EXPECT_EQ(camera->cameraState, CameraState::StartingPos);
    EXPECT_FALSE(camera->GetSetAutoCameraStatus());
}

// The camera stops short of the character on the side of the centre: the stool stands at -0.5 and
// the camera goes to -0.25, so the character appears left of the middle. A custom offset replaces
// this shift; for Right it moves the target from 1.25 to 2.5.
TEST_F(CameraTest, ZoomOnACharacterPushesItTowardsItsEdge) {
    stage->AddPosition("Stool", {-0.5f, 0, 0});
    struct Case {
        const char* point;
        bool custom;
        engine::Vector2 offset;
        float x;
    };
    for (const Case& c : {Case{"Right", false, {}, 1.25f}, Case{"Stool", false, {}, -0.25f},
                          Case{"OffscreenRight", false, {}, 3.75f}, Case{"Right", true, {0.5f, 0}, 2.5f}}) {
        SCOPED_TRACE(c.point);
        bool done = false;
        camera->ZoomToChara(c.point, c.custom, c.offset, 0.5f, true, [&] { done = true; });
        // The target is stored within the call, before the camera has moved, and keeps the
        // camera's depth of -10.
        EXPECT_EQ(camera->cameraVectorPostion, Vector3(c.x, 0, -10));
        world.RunFor(0.55);
        EXPECT_TRUE(done);
        EXPECT_NEAR(X(), c.x, 1e-4);
        EXPECT_NEAR(cam->orthographicSize, 1.7f, 1e-4);
    }
    // A point the stage lacks: a warning, the camera stays, and the caller still hears back.
    bool done = false;
    // No frame passes between the call and the check, so the callback has to come from within the
    // call. A flowchart waiting on it would otherwise stand still for good.
    camera->ZoomToChara("Balcony", false, {}, 0, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "Balcony"));
}

// A duration of 0 takes effect inside the call, so those checks follow without a step. The flag
// next to a time decides whether it counts: StaringPosView ignores the 5 when the flag is false.
TEST_F(CameraTest, StartingViewMoveAndZoomAndZoomCameraTimes) {
    camera->MoveAndZoom(CameraState::Zoom, {2, 5, 7}, 1.4f, 0, nullptr);  // the quick-save restore
    EXPECT_EQ(cam->transform().position(), Vector3(2, 0, -10));     // its y and z are not used
    EXPECT_EQ(cam->orthographicSize, 1.4f);
    EXPECT_EQ(camera->cameraZoomSize, 1.4f);
    EXPECT_EQ(camera->cameraState, CameraState::Zoom);

    camera->StaringPosView(5, false, nullptr);  // without a custom time: 1 s
    world.RunFor(1.02);
    EXPECT_NEAR(X(), 0, 1e-4);
    EXPECT_EQ(camera->cameraState, CameraState::StartingPos);

    // Moves off the centre first; otherwise the 0 expected next would prove nothing.
    camera->MoveAndZoom(CameraState::NormalView, {1, 0, 0}, 2, 0, nullptr);
    camera->StaringPosView(0, true, nullptr);  // custom 0: at once
    EXPECT_EQ(X(), 0);
    bool done = false;
    camera->ZoomCamera(1.7f, 0, [&] { done = true; });
    EXPECT_TRUE(done);  // an instant zoom still completes
    EXPECT_EQ(cam->orthographicSize, 1.7f);
}

// Entering brew mode remembers the current zoom, and leaving restores it. The position is not
// restored: the camera started at x 2 but comes back to 0, the starting view.
TEST_F(CameraTest, BrewModeShiftsAndTheReturnResumesTheStoryOnlyOutsideTheEndlessMode) {
    StandAt({"Right"});
    for (const char* scene : {QL_Static::SCENE_INGAME, QL_Static::SCENE_ENDLESSMODE}) {
        SCOPED_TRACE(scene);
        QL_Static::currentScene = scene;
        // The recorder lives through both scenes, so the count starts again for each.
        link.executeNextBlock = 0;
        camera->MoveAndZoom(CameraState::Zoom, {2, 0, 0}, 1.4f, 0, nullptr);
        bool in = false;
        camera->MoveCameraBrewMode(true, "Right", [&] { in = true; });
        EXPECT_EQ(camera->startZoomBeforeBrewing, 1.4f);
        world.RunFor(1.25);
        EXPECT_TRUE(in);
        EXPECT_NEAR(X(), 4, 1e-4);  // the point plus the brewing shift
        EXPECT_NEAR(cam->orthographicSize, 1.7f, 1e-4);

        bool back = false;
        camera->MoveCameraBrewMode(false, "Right", [&] { back = true; });
        // After 1.1 seconds the way back is not finished, and the story must not have gone on yet.
        // The callback and the next block are expected only at the end, within the following 0.2
        // seconds.
        world.RunFor(1.1);
        EXPECT_FALSE(back);
        EXPECT_EQ(link.executeNextBlock, 0);
        world.RunFor(0.2);
        EXPECT_TRUE(back);
        EXPECT_NEAR(X(), 0, 1e-4);
        EXPECT_NEAR(cam->orthographicSize, 1.4f, 1e-4);
        // One side is made a std::string so that the texts are compared; two const char pointers
        // would compare addresses.
        EXPECT_EQ(link.executeNextBlock, scene == std::string(QL_Static::SCENE_ENDLESSMODE) ? 0 : 1);
    }
}

TEST_F(CameraTest, TheZoomCommandWaitsOnGameTimeAndContinuesWithoutAStoryController) {
    // The time counts only when custom is true. The command is given back as a unique_ptr because
    // the block takes ownership of it.
    auto zoom = [](bool custom, float time) {
        auto c = std::make_unique<QL_CameraZoomCommand>();
        c->type = QL_CameraZoomCommand::Camera::Zoom;
        c->postion = QL_CameraManager::Position::Right;
        c->useCustomtweenTime = custom;
        c->tweenTime = time;
        return c;
    };
    EXPECT_NEAR(RunCommand(zoom(false, 5)), 1.0, 1.5 / 60);  // a flat second, whatever the time says
    // Read in the frame in which the block finishes, when the camera may not have quite arrived,
    // hence the wide tolerance.
    EXPECT_NEAR(X(), 1.25f, 0.05f);
    EXPECT_NEAR(RunCommand(zoom(true, 0.5f)), 0.5, 1.5 / 60);

    // Paused: the wait holds.
    auto* fc = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
    fc->AddBlock("Main")->AddCommand(zoom(false, 0));
    bool done = false;
    fc->ExecuteBlock("Main", 0, [&] { done = true; });
    // With a time scale of 0 the world still steps for 3 seconds, three times the wait, yet game
    // time stands still. After the scale is back at 1, the full second is still needed.
    engine::Time::SetTimeScale(0);
    world.RunFor(3);
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(1);
    world.RunFor(1.05);
    EXPECT_TRUE(done);

    // No story controller: the camera stays, the block still goes on.
    link.camera = nullptr;
    auto start = zoom(false, 0);
    // The camera is away from the centre after the zooms above, so a return to the starting view
    // would show up as a changed x.
    start->type = QL_CameraZoomCommand::Camera::StartingPos;
    float before = X();
    EXPECT_GE(RunCommand(std::move(start)), 0);
    EXPECT_EQ(X(), before);
}

// The custom flags are not in the file. The loader sets them because tweenTime and offsetX are
// given.
TEST_F(CameraTest, TheZoomCommandReadsItsFileForm) {
    auto* fc = engine::GameObject::Create("Flowchart")->AddComponent<engine::narrative::Flowchart>();
    std::vector<engine::narrative::ContentProblem> problems;
    ASSERT_TRUE(engine::narrative::LoadFlowchartText(R"({ "name": "Day1", "blocks": [ { "name": "Main", "commands": [
        { "id": 1, "type": "QL_CameraZoomCommand", "camera": "SuperZoom", "position": "Left", "tweenTime": 0.3,
          "offsetX": 0.1, "waitUntilFinish": false } ] } ] })",
                                                     "Day1.json", *fc, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    auto* c = dynamic_cast<QL_CameraZoomCommand*>(fc->FindBlock("Main")->CommandList()[0].get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetSummary(), "SuperZoom Left");
    EXPECT_TRUE(c->useCustomtweenTime && c->useCustomOffset && !c->waitUntilFinish);
    EXPECT_FLOAT_EQ(c->customOffset.x, 0.1f);
    // Each text breaks one field: an unknown camera name, an unknown position and a negative time.
    // Loading must fail for each.
    for (const char* bad : {R"("camera": "Pan")", R"("camera": "Zoom", "position": "Roof")",
                            R"("camera": "Zoom", "tweenTime": -1)"}) {
        SCOPED_TRACE(bad);
        problems.clear();
        // A new flowchart for each case keeps one failed load from affecting the next.
        auto* other = engine::GameObject::Create("Other")->AddComponent<engine::narrative::Flowchart>();
        std::string json = std::string(R"({ "name": "Bad", "blocks": [ { "name": "Main", "commands": [
            { "id": 1, "type": "QL_CameraZoomCommand", )") + bad + "} ] } ] }";
        EXPECT_FALSE(engine::narrative::LoadFlowchartText(json, "Bad.json", *other, problems));
    }
}

// The layer shifts by the camera's x times the effect factor: it starts at 1, and a camera at 2
// with a factor of 0.5 takes it to 2. Its height stays at 3. The layer updates once a frame, so
// each change needs a step before it can be seen.
TEST_F(CameraTest, ParallaxFollowsTheCameraUnlessAComicPanelCoversTheCafe) {
    auto* layer = engine::GameObject::Create("Layer");
    layer->transform().localPosition = {1, 3, 0};
    auto* parallax = layer->AddComponent<QL_ParallaxEffect>();
    parallax->paralaxEffect = 0.5f;
    world.Step();
    camera->MoveAndZoom(CameraState::Zoom, {2, 0, 0}, 2, 0, nullptr);
    world.Step();
    EXPECT_EQ(layer->transform().position(), Vector3(2, 3, 0));
    link.panelActive = true;
    world.Step();
    EXPECT_EQ(layer->transform().position().x, 1);
    // panelActive is still true here, so the closing flag has to outweigh it.
    link.panelClosing = true;  // closing: it follows again
    world.Step();
    EXPECT_EQ(layer->transform().position().x, 2);
}

TEST_F(CameraTest, LookingAroundWithTheRightMouseButtonStaysLowAndEasesBack) {
    // With this size, 100 pixels across and 50 up are both a tenth of the screen, which gives
    // round numbers below.
    engine::Screen::SetResolution(1000, 500, false);
    auto* look = cam->gameObject()->AddComponent<QL_CameraMovementInput>();
    world.Step();
    engine::GameObject* rig = cam->gameObject()->Parent();
    // The input sits on the camera but moves the parent, so looking around adds to the position
    // the manager gave the camera instead of overwriting it.
    ASSERT_EQ(look->camObject, rig);
    engine::Input::InstallFrameHook();
    auto& in = engine::Input::Headless();
    in.PlaceMouse(500, 250);
    in.HoldMouse(engine::MouseButton::Right);
    world.Step();
    // The first frame with the button held takes the mouse position as the reference, so later
    // offsets are measured from 500, 250.
    EXPECT_FALSE(look->firstInput);
    in.PlaceMouse(600, 300);  // a tenth of the screen right and up
    world.Step();
    // Each frame covers an eighth of the remaining way: 0.1 times 0.125 is 0.0125 after one. After
    // 120 more, what is left is far below the tolerance.
    EXPECT_NEAR(rig->transform().localPosition.x, 0.1f * 0.125f, 1e-5);
    world.Step(120);
    // Up is held below the camera's own line: at most -0.04 at the normal size.
    EXPECT_NEAR(rig->transform().localPosition.x, 0.1f, 1e-3);
    EXPECT_NEAR(rig->transform().localPosition.y, -0.04f, 1e-3);
    in.ReleaseMouse(engine::MouseButton::Right);
    world.Step();
    EXPECT_TRUE(look->firstInput);
    world.RunFor(1);
    EXPECT_EQ(rig->transform().localPosition, Vector3());
}

}  // namespace
