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

}  // namespace
}  // namespace software_art_test
