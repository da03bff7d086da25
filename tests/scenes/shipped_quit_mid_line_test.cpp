// A quit to the title asked while the story is on its way: the pause menu stops the time, the
// quit's fade sets it going again, and the story must run no further behind the fade. It once
// finished a line and read on, so the block after it unlocked Osric's gallery portrait, started
// the rain and the night theme, and wrote the profile again, and the rain looped on at the title;
// and a wait, an animation or a fade the running command waited on ran its block on the same way.
#include <string>
#include <vector>

#include "engine/narrative/Flowchart.h"
#include "engine/platform/Files.h"
#include "engine/platform/FileWriter.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "tests/scenes/shipped_mixer.h"

namespace nc::test {
namespace {

struct QuitMidLine : ShippedGame {
    static std::string StateName() { return QL_ControllerInputManager::StateName(Now()); }
    // The ambience heard: each ambience source playing and not silent, by its clip.
    static std::vector<std::string> AmbienceHeard() {
        std::vector<std::string> heard;
        for (const engine::AudioSource* s : QL_AudioManager::Instance()->ambientBgmSources)
            if (s->isPlaying() && s->volume() > 0 && s->clip) heard.push_back(s->clip->name);
        return heard;
    }
    static std::string Line() {
        auto* gm = QL_GameManager::Instance();
        return gm && gm->dialogueManager ? gm->dialogueManager->currentDialogueID : std::string();
    }
    // The story's running command, as "block#index type"; "" when no block runs.
    static std::string Running() {
        auto* save = QL_SaveLoadInGameManager::Instance();
        if (!save || !save->runningFlowchart) return {};
        std::string running;
        for (auto* b : save->runningFlowchart->GetExecutingBlocks())
            if (auto* c = b->ActiveCommand())
                running += b->blockName + "#" + std::to_string(c->CommandIndex()) + " " + c->TypeName() + " ";
        return running;
    }
    // The pause menu by the pad, its title entry, and Yes to the quit's question.
    void QuitByThePad() {
        Do("attach pad XboxOne", 1);
        Do("press pad Start", 1);
        ASSERT_TRUE(WaitFor(State::MENU_IN_GAME, 60)) << StateName();
        world.RunFor(0.5);
        for (int i = 0; i < 8 && QL_OptionsUIManager::Instance()->cursorIdx != 4; ++i) Do("press pad DPadDown");
        ASSERT_EQ(QL_OptionsUIManager::Instance()->cursorIdx, 4);
        Do("press pad A");
        ASSERT_TRUE(WaitFor(State::POP_UP_CONFIRMATION, 120)) << StateName();
        world.RunFor(0.5);
        engine::GameObject* yes = QL_PopUpManager::Instance()->popUpConfirmationUI->yesButton->gameObject();
        for (int i = 0; i < 4 && engine::ui::EventSystem::current()->currentSelectedGameObject() != yes; ++i)
            Do("press pad DPadLeft", 6);
        ASSERT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), yes);
        Do("press pad A", 1);
    }
    // The profile and the settings as they stand on disk.
    static std::string FilesOnDisk() {
        engine::platform::FileWriter::Shared().WaitWritten();
        const std::string profile = QL_SaveLoadManager::FOLDER_SAVEDATA_PATH() +
                                    QL_SaveLoadManager::ProfileFileName(QL_Static::profileData->idProfileData);
        const std::string settings = QL_SaveLoadManager::FOLDER_PATH() + QL_SaveLoadManager::SETTING_DATA_FILENAME;
        return engine::platform::ReadAllText(profile).value_or("(no profile)") + "\n" +
               engine::platform::ReadAllText(settings).value_or("(no settings)");
    }
};

TEST_F(QuitMidLine, TheStoryReadsNoFurtherBehindTheQuitsFade) {
    // The second night at Osric's "Evening": the commands after it unlock his portrait and start
    // the rain and the night theme.
    ASSERT_NO_FATAL_FAILURE(ContinueFrom(1, "Chapter2-1", 30, true));
    ASSERT_FALSE(QL_Static::profileData->unlockedGalleryDictionary.ContainsKey("GalleryProfileOsric"));
    ASSERT_NO_FATAL_FAILURE(QuitByThePad());
    ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 1200)) << Scene() << " " << StateName();
    world.RunFor(5.0);
    EXPECT_EQ(Mixer::Text(AmbienceHeard()), "") << "heard at the title";
    EXPECT_FALSE(QL_Static::profileData->unlockedGalleryDictionary.ContainsKey("GalleryProfileOsric"))
        << "the story unlocked what came after the line the player left";
}

// A command that holds its block on a timer or an animation rather than a click: the wait of
// Hollis's frown at the phone and the camera's zoom on Osric before his confidence. Each ends
// during the quit's fade; the story must stand where the player left it (Osric's confidence was
// once written behind the fade, and the frown's block ran to its end), and write nothing after
// the quit's own save.
TEST_F(QuitMidLine, NoTimedCommandRunsItsBlockOnBehindTheQuitsFade) {
    struct Case {
        int day;
        const char* block;
        int command;
        const char* type;
    };
    const Case cases[] = {
        {2, "PhoneReaction3", 1, "Wait"},
        {3, "Chapter4-1", 28, "QL_CameraZoomCommand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " " + c.type);
        ASSERT_NO_FATAL_FAILURE(BackToTitle());
        ASSERT_NO_FATAL_FAILURE(ContinueFrom(c.day, c.block, c.command, true));
        const std::string left = std::string(c.block) + "#" + std::to_string(c.command) + " " + c.type + " ";
        ASSERT_EQ(Running(), left);
        const std::string line = Line();
        ASSERT_NO_FATAL_FAILURE(QuitByThePad());
        const std::string saved = FilesOnDisk();
        ASSERT_EQ(saved.find("(no profile)"), std::string::npos) << "the quit saved no profile";
        // Every frame of the fade, up to the title: the same command, the same line on screen.
        std::string moved;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                if (Scene() != QL_Static::SCENE_INGAME) return true;
                if (moved.empty() && (Running() != left || Line() != line)) moved = Running() + "/ " + Line();
                return false;
            },
            1200))
            << Scene();
        EXPECT_EQ(moved, "") << "the story ran on behind the fade";
        ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 1200)) << Scene();
        world.RunFor(5.0);
        EXPECT_EQ(FilesOnDisk(), saved) << "a write landed after the quit's own save";
        EXPECT_EQ(Mixer::Text(AmbienceHeard()), "") << "heard at the title";
    }
}

}  // namespace
}  // namespace nc::test
