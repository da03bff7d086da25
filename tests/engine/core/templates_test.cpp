// Templates found by name.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace templates_test {
namespace {
using namespace engine;

TEST(Templates, InstantiateByNameAndRefuseUnknownNames) {
    nc::test::World world;
    Templates::Register("Prefabs/TestBalloon", [](GameObject* parent) { return GameObject::Create("Balloon", parent); });
    auto* point = GameObject::Create("Left");
    GameObject* made = Templates::Instantiate("Prefabs/TestBalloon", point);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), point);
    EXPECT_TRUE(Templates::Has("Prefabs/TestBalloon"));
    EXPECT_EQ(Templates::Instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "no template named 'Prefabs/Nothing'"));
    Templates::Unregister("Prefabs/TestBalloon");
    EXPECT_EQ(Templates::Find("Prefabs/TestBalloon"), nullptr);
}

}  // namespace

}  // namespace templates_test
