// The panels laid over the game hide what is under them, and the chat log's rows read whole: in
// the real story scene, the chat log, the station's shelf and panel and the confirmation pop-up
// are opaque; each balloon holds its line clear of its edges and inside the panel, and the back
// button lies below the list.
#include <array>

#include "engine/ui/UI.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

struct Box {
    float left, bottom, right, top;
};
Box BoxOf(engine::GameObject* go) {
    const auto c = engine::ui::RectOf(go)->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
bool Inside(const Box& in, const Box& out, float margin) {
    return in.left >= out.left + margin && in.right <= out.right - margin && in.bottom >= out.bottom + margin &&
           in.top <= out.top - margin;
}

using SeeThroughPanels = ShippedGame;

TEST_F(SeeThroughPanels, TheOverlaidPanelsAreOpaque) {
    EnterStory();
    auto* root = engine::FindGameObject("InGameScene");
    ASSERT_NE(root, nullptr);
    for (const char* path : {"Canvas/ChatLogPanel", "Canvas/PopUpConfirmation/Box", "Canvas/PopUpLoad/Box"}) {
        auto* go = root->Find(path);
        ASSERT_NE(go, nullptr) << path;
        EXPECT_EQ(go->GetComponent<engine::ui::Image>()->color.a, 1.0f) << path;
    }
    bool shelf = false;
    for (auto* img : root->GetComponentsInChildren<engine::ui::Image>(true)) {
        auto* parent = img->gameObject()->Parent();
        if (img->gameObject()->name != "Background" || !parent) continue;
        if (parent->name == "IngredientsCanvas" || parent->name == "BrewCanvas") {
            shelf = shelf || parent->name == "IngredientsCanvas";
            EXPECT_EQ(img->color.a, 1.0f) << parent->name;
        }
    }
    EXPECT_TRUE(shelf);
}

TEST_F(SeeThroughPanels, TheChatLogShowsEachLineWholeInItsBalloon) {
    EnterStory();
    for (int i = 0; i < 3; ++i) {
        Do("press Return");
        world.RunFor(1.0);
    }
    auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
    ASSERT_TRUE(log && log->chatLogButton && log->chatLogUI);
    ASSERT_GE(log->chatLogList.size(), 3u);
    Click(log->chatLogButton->gameObject());
    ASSERT_TRUE(WaitFor(State::CHAT_LOG, 120)) << QL_ControllerInputManager::StateName(Now());
    world.RunFor(1.0);
    auto* ui = log->chatLogUI;
    const Box view = BoxOf(ui->chatLogScrollRect->gameObject());
    const Box back = BoxOf(ui->backChatLogButton->gameObject());
    EXPECT_LE(back.top, view.bottom) << "the back button lies over the list";
    int rows = 0;
    for (auto* bar : ui->chatLogContent->GetComponentsInChildren<QL_ChatLogContentBarUI>()) {
        if (!bar->gameObject()->activeInHierarchy()) continue;
        ++rows;
        SCOPED_TRACE(bar->dialogueText->text);
        const Box balloon = BoxOf(bar->chatBallonImage->gameObject());
        const Box text = BoxOf(bar->dialogueText->gameObject());
        // Clear of the rounded ends and of the top and bottom edges, and inside the panel.
        EXPECT_TRUE(Inside(text, balloon, 6)) << text.left << " " << balloon.left << " " << text.top << " " << balloon.top;
        EXPECT_TRUE(Inside(balloon, view, 0)) << balloon.left << " " << view.left;
        EXPECT_LE(bar->dialogueText->preferredHeight(), text.top - text.bottom + 0.5f);
        EXPECT_EQ(bar->chatBallonImage->color.a, 1.0f);
    }
    EXPECT_GE(rows, 3);
}

}  // namespace
}  // namespace nc::test
