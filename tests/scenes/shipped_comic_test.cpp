// Comic pages in the shipped story scene, opened the way the story's comic command opens them,
// from each layout record of the shipped content: every panel shows its camera's picture of
// the bar inside its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/narrative/Block.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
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

}  // namespace
}  // namespace nc::test
