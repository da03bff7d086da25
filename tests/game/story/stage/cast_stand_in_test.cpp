#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "game/story/stage/PortraitSpine.h"
#include "game/story/stage/QL_CastStandIn.h"
#include "tests/game/story/stage/stage_fixture.h"

using engine::narrative::DisplayType;

namespace {

class CastStandInTest : public nc::test::StageFixture {};

// A cast member shown on the stage is drawn as its cast picture with its name, moves with its
// stage point and fades with its skeleton; the skeleton's own boxes are not drawn.
TEST_F(CastStandInTest, AShownCastMemberIsDrawnWhereItStandsAndFadesWithItsSkeleton) {
    auto* cam = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    cam->gameObject()->transform().localPosition = {0, 0, -10};
    cam->orthographicSize = 2;
    CharacterSpine* mirel = MakeCharacter("Mirel");
    stage->RunPortraitSpineCommand(Request(mirel, DisplayType::Show, "Right"), nullptr);
    world.RunFor(2.5);

    engine::render::FrameBuilder builder;
    struct Seen {
        bool picture = false, name = false;
        int boxes = 0;  // the skeleton's named boxes, which stand in for missing art
        float x = 0;
        engine::Color color;
    };
    auto look = [&] {
        Seen s;
        for (const auto& d : builder.Build().items) {
            const std::string* key = d.texture ? d.texture : d.label;
            if (key && *key == "cast/tester") {
                s.picture = true;
                s.x = d.Bounds().x + d.Bounds().width / 2;
                s.color = d.color;
            }
            if (d.kind == engine::render::DrawItem::Kind::Text && d.label && *d.label == "Mirel") s.name = true;
            if (d.placeholder && d.label && *d.label != "cast/tester") ++s.boxes;
        }
        return s;
    };
    Seen shown = look();
    EXPECT_TRUE(shown.picture);
    EXPECT_TRUE(shown.name);
    EXPECT_GT(shown.x, static_cast<float>(engine::Screen::width()) / 2);  // at the right-hand point
    EXPECT_FLOAT_EQ(shown.color.a, 1);
    EXPECT_EQ(shown.boxes, 0);  // the picture is the character: no boxes around it

    stage->RunPortraitSpineCommand(Request(mirel, DisplayType::Hide), nullptr);
    world.RunFor(0.5);
    Seen hidden = look();
    EXPECT_FALSE(hidden.name);
    EXPECT_TRUE(!hidden.picture || hidden.color.a <= 0);
}

}  // namespace
