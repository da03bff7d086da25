// The shipped opening, played on with the pad: its later slides are among the pictures its load
// names for reading ahead, and a slide read ahead shows exactly as one read when it comes up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/render/FrameBuilder.h"
#include "game/core/registry/QL_Static.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

bool Shows(const engine::render::DrawList& list, const std::string& key) {
    return std::any_of(list.items.begin(), list.items.end(),
                       [&](const engine::render::DrawItem& d) { return d.texture && *d.texture == key && d.color.a > 0.99f; });
}

TEST_F(ShippedGame, TheOpeningsLaterSlidesAreReadAheadAndShowAsIfReadWhenShown) {
    Enter(QL_Static::SCENE_OPENING_SCENE);
    engine::render::FileArtLibrary art;
    engine::render::FrameBuilder builder(&art);
    std::vector<std::string> keys;
    builder.ArtKeys(keys);
    for (const char* slide : {"OpeningCutscene2", "OpeningCutscene3", "OpeningCutscene4", "OpeningCharacter1"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), slide), keys.end()) << slide;
    engine::sdl::SdlSoftwareBackend ahead(nullptr, &art);
    ahead.Preload(keys);
    bool second = false;
    for (int frame = 0; frame < 60 * 40 && !second; ++frame) {
        if (frame % 60 == 59) {
            ASSERT_TRUE(engine::Input::Headless().Do("press Return"));
        }
        world.Step();
        const auto& list = builder.Build();
        ahead.Draw(list);
        second = Shows(list, "OpeningCutscene2");
    }
    ASSERT_TRUE(second) << "the second slide never came up";
    world.Step(30);  // its characters settle in
    engine::sdl::SdlSoftwareBackend onDemand(nullptr, &art);
    auto drawn = [list = &builder.Build()](engine::sdl::SdlSoftwareBackend& backend) {
        backend.Draw(*list);
        engine::render::Pixels p;
        EXPECT_TRUE(backend.ReadPixels(p));
        return p;
    };
    const engine::render::Pixels a = drawn(ahead), b = drawn(onDemand);
    EXPECT_EQ(a.width, b.width);
    EXPECT_TRUE(a.rgba == b.rgba) << "the slide read ahead differs from the one read when shown";
}

}  // namespace
}  // namespace nc::test
