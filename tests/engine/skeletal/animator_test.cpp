// The animator: states by name, parameters, triggers consumed once, normalised time.
#include <gtest/gtest.h>

#include "engine/skeletal/Animator.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace animator_test {
namespace {
using namespace engine;

const char* kButton = R"({
  "parameters": [ { "name": "Pressed", "type": "trigger" }, { "name": "speed", "type": "float", "default": 1 },
                  { "name": "Busy", "type": "bool" } ],
  "states": [ { "name": "Normal", "length": 1, "speedParameter": "speed" },
              { "name": "Pressed", "length": 0.5, "loop": false },
              { "name": "Highlighted", "length": 1 } ],
  "defaultState": "Normal",
  "transitions": [ { "from": "Normal", "to": "Pressed", "conditions": [ { "parameter": "Pressed", "mode": "if" } ] },
                   { "from": "Pressed", "to": "Normal", "exitTime": 1,
                     "conditions": [ { "parameter": "Busy", "mode": "ifNot" } ] } ] })";

std::shared_ptr<AnimatorController> Controller() {
    std::string error;
    auto c = AnimatorController::FromJson(kButton, "button.json", error);
    EXPECT_TRUE(c) << error;
    return c;
}

TEST(Animator, TriggerIsConsumedOnceAndStatesKeepTime) {
    nc::test::World world(0.1f);
    auto* go = GameObject::Create("button");
    auto* anim = go->AddComponent<Animator>();
    anim->SetController(Controller());
    EXPECT_EQ(anim->CurrentStateName(), "Normal");

    anim->SetFloat("speed", 2);  // the state runs twice as fast
    world.Step(2);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f, 1e-4);

    anim->SetTrigger("Pressed");
    world.Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Pressed"));
    EXPECT_FALSE(anim->GetBool("Pressed"));  // consumed by the transition
    world.Step(5);                            // Pressed plays out and returns to Normal
    EXPECT_EQ(anim->CurrentStateName(), "Normal");
    world.Step(5);
    EXPECT_EQ(anim->CurrentStateName(), "Normal");  // the trigger does not fire a second time

    // A condition that does not hold keeps the state; Play jumps by name or hash.
    anim->SetBool("Busy", true);
    anim->Play("Pressed");
    world.Step(10);
    EXPECT_EQ(anim->CurrentStateName(), "Pressed");
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4);
    anim->Play(Animator::StringToHash("Highlighted"));
    EXPECT_EQ(anim->CurrentStateName(), "Highlighted");
    world.Step(5);
    anim->Play(0);  // restarts the current state
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0);

    anim->Play("Missing");
    anim->SetFloat("nope", 1);
    anim->SetFloat("nope", 2);
    EXPECT_EQ(anim->CurrentStateName(), "Highlighted");
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 2);  // once per unknown name
}

TEST(Animator, ControllerFileErrorsNameTheEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ \"states\": {} }", "states: expected a list"},
        {"{ \"states\": [ { \"name\": \"A\", \"length\": -1 } ] }", "states[0].length"},
        {"{ \"states\": [ { \"name\": \"A\" } ], \"transitions\": [ { \"to\": \"B\" } ] }", "transitions[0].to"},
        {"{ \"states\": [ { \"name\": \"A\" } ], \"transitions\": [ { \"to\": \"A\", \"conditions\": "
         "[ { \"parameter\": \"x\" } ] } ] }",
         "no parameter named 'x'"},
        {"{ \"parameters\": [ { \"name\": \"p\", \"type\": \"colour\" } ] }", "unknown type 'colour'"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(text, "bad.json", error), nullptr) << text;
        EXPECT_NE(error.find(std::string("bad.json: ")), std::string::npos);
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    LogCapture log;
    EXPECT_EQ(AnimatorController::Load("/nonexistent/walker.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "walker.json: cannot read file"));
}

}  // namespace

}  // namespace animator_test
