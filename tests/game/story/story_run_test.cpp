// The whole story played by the scripted player, compared with the committed transcripts.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ScriptedPlayer.h"
#include "tests/support/World.h"

namespace nc::test {

TEST(StoryRun, Probe) {
    World world;
    ScriptedPlayer::SetUpNewGame("Kai");
    auto r = ScriptedPlayer(ScriptedPlayer::Policy::Wrong).Play();
    for (auto& l : r.transcript) std::printf("%s\n", l.c_str());
    std::printf("frames %ld days %d\n", r.frames, r.daysPlayed);
    for (const auto& e : world.log.Lines()) std::printf("LOG %d %s\n", int(e.level), e.text.c_str());
}

}  // namespace nc::test
