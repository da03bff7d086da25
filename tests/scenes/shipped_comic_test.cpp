// Comic pages in the shipped story scene, opened the way the story's comic command opens them,
// from each layout record of the shipped content: every panel shows its camera's picture of
// the bar inside its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/narrative/Block.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/platform/sdl/SdlOffscreen.h"
#include "engine/platform/sdl/SdlSoftwareBackend.h"
#include "engine/render/FrameBuilder.h"
#include "game/content/QL_ContentRows.h"
#include "game/story/comic/QL_ComicPanelCommands.h"
#include "game/story/comic/QL_ComicPanelManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "tests/scenes/shipped_game_fixture.h"

namespace nc::test {
namespace {

using engine::render::DrawItem;
using engine::render::DrawList;

struct ShippedComic : ShippedGame {
    engine::render::FrameBuilder builder;

    // Runs a new block of the day's flowchart holding the comic command for the record.
    engine::narrative::Block* OpenPage(const std::string& id) {
        auto* save = QL_SaveLoadInGameManager::Instance();
        engine::narrative::Flowchart* chart = save && !save->flowcharts.empty() ? save->flowcharts[0] : nullptr;
        if (!chart) return nullptr;
        engine::narrative::Block* block = chart->AddBlock("ComicPage-" + id);
        auto made = engine::narrative::CommandFactory::Create("QL_ComicPanelCommand");
        auto* page = dynamic_cast<QL_ComicPanelCommand*>(made.get());
        page->scriptableObjectComicLayout = QL_ComicPanelCommand::FindLayout(id);
        block->AddCommand(std::move(made));
        chart->StopAllBlocks();
        return chart->ExecuteBlock(block) ? block : nullptr;
    }
    // The screen rectangle of an object, rows from the top.
    static engine::Rect OnScreen(engine::GameObject* go, const DrawList& list) {
        const auto c = engine::ui::RectOf(go)->GetWorldCorners();
        return {c[0].x, list.height - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

TEST_F(ShippedComic, EachPanelOfEveryLayoutShowsItsCamerasPictureInItsFrame) {
    EnterStory();
    auto* comics = QL_ComicPanelManager::Instance();
    ASSERT_NE(comics, nullptr);
    for (const auto& row : nc::content::ComicLayoutRows()) {
        SCOPED_TRACE(row.id);
        ASSERT_NE(OpenPage(row.id), nullptr);
        world.RunFor(4);  // the slowest opening but the flash's
        QL_ComicPanelLayoutUI* layout = comics->currentComicLayout.get();
        ASSERT_NE(layout, nullptr) << "no template";
        EXPECT_TRUE(comics->comicPanelActive);
        const DrawList& list = builder.Build();
        for (QL_ComicPanelUI* panel : layout->comicPanelUIs) {
            if (!panel->gameObject()->activeInHierarchy()) continue;  // the angry page shows one at a time
            engine::Camera* camera = panel->comicPanelCamera;
            ASSERT_NE(camera, nullptr) << panel->position;
            EXPECT_EQ(camera->gameObject()->name, "camera" + panel->position);
            // The camera's pass draws the bar; the panel's picture is that pass, cut to its frame.
            const engine::Rect frame = OnScreen(panel->gameObject(), list);
            auto inFrame = [&](const DrawItem& d) {
                return d.target == camera->targetTexture.get() && d.clipped && d.clip.x >= frame.x - 1 &&
                       d.clip.y >= frame.y - 1 && d.clip.x + d.clip.width <= frame.x + frame.width + 1 &&
                       d.clip.y + d.clip.height <= frame.y + frame.height + 1 && d.clip.width > frame.width / 2;
            };
            EXPECT_TRUE(std::any_of(list.items.begin(), list.items.end(), inFrame)) << panel->position;
            bool bar = false;
            for (const auto& pass : list.Passes())
                if (pass.target == camera->targetTexture.get())
                    for (const DrawItem& d : pass.items) bar |= d.texture && *d.texture == "cafe/backdrop";
            EXPECT_TRUE(bar) << panel->position;
        }
        // The two pages without positions draw Mirel and Corrin on the page instead.
        EXPECT_EQ(layout->comicPanelUIs.empty(), row.positions.empty());
    }
}

// Both ways of drawing on the processor show a page's panels alike: each frame holds its
// camera's picture of the bar (the SDL renderer draws the passes into target textures, the
// game's own way into pictures of its own).
TEST_F(ShippedComic, BothWaysOfDrawingShowEachPanelsPicture) {
    EnterStory();
    auto* comics = QL_ComicPanelManager::Instance();
    ASSERT_NE(comics, nullptr);
    const auto& rows = nc::content::ComicLayoutRows();
    auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.positions.size() > 1; });
    ASSERT_NE(row, rows.end());
    ASSERT_NE(OpenPage(row->id), nullptr);
    world.RunFor(4);
    QL_ComicPanelLayoutUI* layout = comics->currentComicLayout.get();
    ASSERT_NE(layout, nullptr);
    std::string why;
    auto offscreen = engine::sdl::SdlOffscreen::Open(why);
    ASSERT_TRUE(offscreen) << why;
    engine::render::Pixels sdl, own;
    ASSERT_TRUE(offscreen->Screenshot(world.DataDir() + "/sdl.png"));
    ASSERT_TRUE(offscreen->ReadPixels(sdl));
    engine::render::FileArtLibrary art;
    engine::sdl::SdlSoftwareBackend software(nullptr, &art);
    const DrawList& list = builder.Build();
    software.Draw(list);
    ASSERT_TRUE(software.ReadPixels(own));
    ASSERT_EQ(own.width, sdl.width);
    ASSERT_EQ(own.height, sdl.height);
    int panels = 0;
    for (QL_ComicPanelUI* panel : layout->comicPanelUIs) {
        if (!panel->gameObject()->activeInHierarchy()) continue;
        SCOPED_TRACE(panel->position);
        ++panels;
        // The mean colour inside the frame (its border left out), and how far it strays.
        const engine::Rect f = OnScreen(panel->gameObject(), list);
        auto mean = [&](const engine::render::Pixels& p, int c) {
            double sum = 0;
            int n = 0;
            for (int y = static_cast<int>(f.y + 8); y < static_cast<int>(f.y + f.height - 8); y += 2)
                for (int x = static_cast<int>(f.x + 8); x < static_cast<int>(f.x + f.width - 8); x += 2, ++n)
                    sum += p.At(x, y)[static_cast<size_t>(c)];
            return n ? sum / n : 0.0;
        };
        double light = 0;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(mean(own, c), mean(sdl, c), 10) << "channel " << c;
            light += mean(own, c);
        }
        EXPECT_GT(light, 30) << "the frame is dark: no picture";
    }
    EXPECT_GT(panels, 1);
}

}  // namespace
}  // namespace nc::test
