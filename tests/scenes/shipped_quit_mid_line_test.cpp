// A quit to the title asked while a line is still being written, with auto dialogue on: the
// pause menu stops the time, the quit's fade sets it going again, and the story must read no
// further behind the fade. It once finished the line and read on, so the block after it unlocked
// Osric's gallery portrait, started the rain and the night theme, and wrote the profile again, and
// the rain looped on at the title.
#include <string>
#include <vector>

#include "game/core/audio/QL_AudioManager.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/core/ui/QL_PopUpUI.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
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
};

TEST_F(QuitMidLine, TheStoryReadsNoFurtherBehindTheQuitsFade) {
    // The second night at Osric's "Evening": the commands after it unlock his portrait and start
    // the rain and the night theme.
    ASSERT_NO_FATAL_FAILURE(ContinueFrom(1, "Chapter2-1", 30, true));
    ASSERT_FALSE(QL_Static::profileData->unlockedGalleryDictionary.ContainsKey("GalleryProfileOsric"));
    Do("attach pad XboxOne", 1);
    // The pause menu while the line is written, its title entry, and Yes.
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
    ASSERT_TRUE(world.RunUntil([] { return Scene() == QL_Static::SCENE_MAIN_MENU; }, 1200)) << Scene() << " " << StateName();
    world.RunFor(5.0);
    EXPECT_EQ(Mixer::Text(AmbienceHeard()), "") << "heard at the title";
    EXPECT_FALSE(QL_Static::profileData->unlockedGalleryDictionary.ContainsKey("GalleryProfileOsric"))
        << "the story unlocked what came after the line the player left";
}

}  // namespace
}  // namespace nc::test
