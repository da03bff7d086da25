#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/render/FrameBuilder.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace software_art_test {
using namespace engine;

namespace {

render::DrawItem Picture(const std::string& key, float x) {
    render::DrawItem d;
    d.corners = {Vector2{x, 0}, {x + 8, 0}, {x + 8, 8}, {x, 8}};
    d.texture = &key;
    return d;
}

// Pictures read ahead of a scene being shown draw as those read when first shown; a damaged or
// missing file is told once, naming it, and its picture is left out, whichever way it was read.
TEST(SoftwareArt, PicturesReadAheadDrawAsReadOnDemandAndBadFilesAreToldOnce) {
    nc::test::World world;
    const std::string folder = world.DataDir() + "/art";
    std::filesystem::create_directories(folder);
    render::Pixels green{2, 2, std::vector<uint8_t>(16, 0)};
    for (int i = 0; i < 4; ++i) green.rgba[i * 4 + 1] = green.rgba[i * 4 + 3] = 255;
    ASSERT_TRUE(render::WritePng(folder + "/Leaf.png", green));
    std::ofstream(folder + "/Torn.png") << "\x89PNG\r\n not a picture";
    render::FileArtLibrary art(folder);
    const std::string leaf = "Leaf", torn = "Torn", gone = "Gone";
    render::DrawList list;
    list.Clear(32, 8);
    list.items = {Picture(leaf, 0), Picture(torn, 8), Picture(gone, 16)};
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "read ahead" : "read when shown");
        world.log.Clear();
        sdl::SdlSoftwareBackend backend(nullptr, &art);
        if (ahead) backend.Preload({leaf, torn, gone});
        backend.Draw(list);
        backend.Invalidate();
        backend.Draw(list);
        render::Pixels shown;
        ASSERT_TRUE(backend.ReadPixels(shown));
        EXPECT_EQ(shown.At(4, 4), (std::array<uint8_t, 4>{0, 255, 0, 255}));
        EXPECT_EQ(shown.At(12, 4), (std::array<uint8_t, 4>{0, 0, 0, 255}));
        EXPECT_EQ(shown.At(20, 4), (std::array<uint8_t, 4>{0, 0, 0, 255}));
        EXPECT_EQ(world.log.Count(LogLevel::Warning), 2);
        EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "render: cannot read " + folder + "/Torn.png"));
        EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "render: cannot read " + folder + "/Gone.png"));
    }
}

// A picture of w x h: opaque, or with every alpha from clear to solid in runs along its rows.
render::Pixels Pattern(int w, int h, bool opaque, int seed) {
    render::Pixels p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
            px[0] = static_cast<uint8_t>(x * 7 + seed);
            px[1] = static_cast<uint8_t>(y * 5 + seed * 3);
            px[2] = static_cast<uint8_t>((x ^ y) + seed * 11);
            const int run = (x / 6 + y / 4) % 4;  // clear, solid and two kinds of in between
            px[3] = opaque ? 255 : static_cast<uint8_t>(run == 0 ? 0 : run == 1 ? 255 : run == 2 ? x * 3 + y : 128);
        }
    return p;
}

render::DrawItem Placed(const std::string& key, float x, float y, float w, float h, Color tint = Color::white()) {
    render::DrawItem d;
    d.corners = {Vector2{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    d.texture = &key;
    d.color = tint;
    return d;
}

// Large pictures held at one scaled size while they pan at whole pixels are shown from copies
// scaled once, and two of them one over the other at the same place from one picture of both:
// every frame shows exactly what a fresh drawing of it shows, before the copies are made, while
// they are made beside the frames and after.
TEST(SoftwareArt, PanningScaledPicturesShowWhatAFreshDrawingShows) {
    nc::test::World world;
    const std::string folder = world.DataDir() + "/art";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(render::WritePng(folder + "/Sky.png", Pattern(100, 80, true, 1)));
    ASSERT_TRUE(render::WritePng(folder + "/City.png", Pattern(90, 70, false, 2)));
    ASSERT_TRUE(render::WritePng(folder + "/Fog.png", Pattern(60, 50, false, 3)));
    render::FileArtLibrary art(folder);
    const std::string sky = "Sky", city = "City", fog = "Fog";
    struct Case {
        const char* name;
        std::vector<render::DrawItem> items;  // placed at the pan's start; each frame moves them
    };
    const Case cases[] = {
        {"a city over its sky", {Placed(sky, -10, -20, 340, 280), Placed(city, -10, -20, 340, 280)}},
        {"a city over its sky, a small picture over both",
         {Placed(sky, -10, -20, 340, 280), Placed(city, -10, -20, 340, 280), Placed(fog, 40, 30, 60, 50)}},
        {"the city a pixel off the sky", {Placed(sky, -10, -20, 340, 280), Placed(city, -9, -20, 340, 280)}},
        {"the city tinted", {Placed(sky, -10, -20, 340, 280), Placed(city, -10, -20, 340, 280, {0.8f, 0.5f, 1, 0.7f})}},
        {"a clear sky under the city", {Placed(fog, -10, -20, 340, 280), Placed(city, -10, -20, 340, 280)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdl::SdlSoftwareBackend held(nullptr, &art);
        for (int frame = 0; frame < 40; ++frame) {
            render::DrawList list;
            list.Clear(320, 240);
            list.items = c.items;
            for (render::DrawItem& d : list.items)
                for (Vector2& corner : d.corners) corner.y -= static_cast<float>(frame / 2);  // a pixel every other frame
            if (frame == 20) held.FinishWork();  // the copies are there from here on
            held.Draw(list);
            sdl::SdlSoftwareBackend fresh(nullptr, &art);
            fresh.Draw(list);
            render::Pixels shown, drawn;
            ASSERT_TRUE(held.ReadPixels(shown));
            ASSERT_TRUE(fresh.ReadPixels(drawn));
            ASSERT_TRUE(shown.rgba == drawn.rgba) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace software_art_test
