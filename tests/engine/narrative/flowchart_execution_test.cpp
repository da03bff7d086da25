/*
 * Runs flowcharts in a test world and checks how control passes from command to command, block to
 * block and back to the caller. Blocks are built by hand from probes that record their enter, exit
 * and stop calls, or loaded from JSON when the built-in commands are the subject. Commands that
 * continue at once finish inside ExecuteBlock itself, while waits and delays need the world to be
 * stepped. Results are read from the probe log, the flowchart variables and the world's own
 * captured log.
 */
#include <gtest/gtest.h>

#include "engine/narrative/Commands.h"
#include "engine/narrative/FlowchartLoader.h"
#include "engine/narrative/TextTags.h"
#include "tests/engine/narrative/NarrativeTestSupport.h"
#include "tests/support/World.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace flowchart_execution_test {
using namespace engine::narrative;
using nc::test::MakeFlowchart;
using nc::test::ProbeCommand;

namespace {

// The world is declared first because members are built in order and MakeFlowchart already creates
// a game object. The log here holds probe events; engine messages go to world.log.
struct ExecutionTest : ::testing::Test {
    nc::test::World world;
    std::vector<std::string> log;
    Flowchart* fc = MakeFlowchart();

    // The raw pointer is taken before the move, as the block owns the command afterwards. It lets
    // a test continue or disable the probe later.
    ProbeCommand* AddProbe(Block* b, const std::string& name, bool hold = false) {
        auto c = std::make_unique<ProbeCommand>(&log, name, hold);
        ProbeCommand* raw = c.get();
        b->AddCommand(std::move(c));
        return raw;
    }

    // An ASSERT here returns from this helper only, not from the calling test, and prints the
    // first content problem.
    void Load(const std::string& json) {
        std::vector<ContentProblem> problems;
        ASSERT_TRUE(LoadFlowchartText(json, "test.json", *fc, problems)) << (problems.empty() ? "" : problems[0].ToString());
    }
};

TEST_F(ExecutionTest, CommandsRunInOrderAndTheBlockFinishes) {
    Block* b = fc->AddBlock("Main");
    AddProbe(b, "a");
    AddProbe(b, "b");
    bool done = false;
    // No world step follows: both probes continue at once, so the whole block and its completion
    // callback run inside this call.
    ASSERT_TRUE(fc->ExecuteBlock("Main", 0, [&] { done = true; }));
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:exit", "b:enter", "b:exit"}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(b->IsExecuting());
    EXPECT_EQ(b->ActiveCommand(), nullptr);
}

TEST_F(ExecutionTest, ACommandThatNeverContinuesHoldsItsBlock) {
    Block* b = fc->AddBlock("Main");
    AddProbe(b, "a");
    ProbeCommand* hold = AddProbe(b, "hold", true);
    AddProbe(b, "after");
    fc->ExecuteBlock("Main");
    world.Step(30);
    EXPECT_TRUE(b->IsExecuting());
    EXPECT_EQ(b->ActiveCommand(), hold);
    // Indices count from 0, so the held second command is 1.
    EXPECT_EQ(b->ActiveCommandIndex(), 1);
    EXPECT_EQ(log.back(), "hold:enter");
    // Resumes the block on the spot: "after" enters and exits before Continue returns.
    hold->Continue();
    EXPECT_FALSE(b->IsExecuting());
    EXPECT_EQ(log.back(), "after:exit");
}

TEST_F(ExecutionTest, StopAllBlocksStopsEachRunningCommandAndIgnoresLateContinues) {
    Block* one = fc->AddBlock("One");
    Block* two = fc->AddBlock("Two");
    Block* idle = fc->AddBlock("Idle");
    ProbeCommand* h1 = AddProbe(one, "h1", true);
    AddProbe(one, "never1");
    ProbeCommand* h2 = AddProbe(two, "h2", true);
    AddProbe(idle, "idle");
    bool completed = false;
    fc->ExecuteBlock("Two");
    fc->ExecuteBlock("One", 0, [&] { completed = true; });
    EXPECT_EQ(fc->GetExecutingBlocks(), (std::vector<Block*>{one, two}));  // block order, not start order
    log.clear();
    fc->StopAllBlocks();
    // A stopped command gets its stop call and no exit call, and the commands behind it do not
    // start.
    EXPECT_EQ(log, (std::vector<std::string>{"h1:stop", "h2:stop"}));
    EXPECT_FALSE(fc->HasExecutingBlocks());
    // Stopping is not finishing, so the completion callback is not called.
    EXPECT_FALSE(completed);
    log.clear();
    // Once the block has stopped, Continue must not advance it, or "never1" would be entered here.
    h1->Continue();  // a late callback after the stop
    h2->Continue();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(one->IsExecuting());
}

TEST_F(ExecutionTest, ExecutesFromACommandIndex) {
    Block* b = fc->AddBlock("Main");
    AddProbe(b, "a");
    AddProbe(b, "b");
    AddProbe(b, "c");
    // Index 2 is the third command, so a and b get no enter call.
    ASSERT_TRUE(fc->ExecuteBlock("Main", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"c:enter", "c:exit"}));
    // The block has three commands, so index 4 is refused with an error and a false result.
    EXPECT_FALSE(fc->ExecuteBlock("Main", 4));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "has no command 4"));
    EXPECT_FALSE(fc->ExecuteBlock("Nope"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "has no block 'Nope'"));
}

TEST_F(ExecutionTest, ABlockAskedToRunWhileRunningIsRefused) {
    Block* b = fc->AddBlock("Main");
    ProbeCommand* hold = AddProbe(b, "hold", true);
    ASSERT_TRUE(fc->ExecuteBlock("Main"));
    EXPECT_FALSE(fc->ExecuteBlock("Main"));
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "block 'Main' is already executing"));
    // The refused second start leaves the first run where it was, with "hold" entered just once.
    EXPECT_EQ(b->ActiveCommand(), hold);
    EXPECT_EQ(std::count(log.begin(), log.end(), "hold:enter"), 1);
}

TEST_F(ExecutionTest, ABlockCompletionMayStartTheSameBlockAgain) {
    Block* b = fc->AddBlock("Main");
    AddProbe(b, "a");
    int runs = 0;
    // The function captures itself by reference so that it can pass itself on as the next
    // completion. The restart works only if the block no longer counts as executing when its
    // completion is called. Calls 1 and 2 start it again and call 3 does not, giving three runs.
    std::function<void()> again = [&] {
        if (++runs < 3) fc->ExecuteBlock("Main", 0, again);
    };
    fc->ExecuteBlock("Main", 0, again);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(b->ExecutionCount(), 3);
}

TEST_F(ExecutionTest, DisabledCommandsArePassedOver) {
    Block* b = fc->AddBlock("Main");
    AddProbe(b, "a");
    // A disabled command gets neither enter nor exit, and the block goes straight on to the next.
    AddProbe(b, "off")->enabled = false;
    AddProbe(b, "c");
    fc->ExecuteBlock("Main");
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:exit", "c:enter", "c:exit"}));
}

TEST_F(ExecutionTest, IfElseIfElseTakeOneBranch) {
    // Item 5 closes the inner If and item 11 the outer chain, so a search for the matching End has
    // to count nesting. The ElseIf of item 6 has no body on purpose.
    Load(R"({"name":"T","variables":[{"key":"n","type":"integer","value":0},{"key":"out","type":"string"}],
      "blocks":[{"name":"Main","commands":[
        {"id":1,"type":"If","variable":"n","compare":">=","value":10},
          {"id":2,"type":"SetVariable","variable":"out","value":"big"},
          {"id":3,"type":"If","variable":"n","compare":"==","value":11},
            {"id":4,"type":"SetVariable","variable":"out","operator":"+=","value":"-eleven"},
          {"id":5,"type":"End"},
        {"id":6,"type":"ElseIf","variable":"n","compare":">","value":0},
        {"id":7,"type":"ElseIf","variable":"n","compare":"<","value":-5},
          {"id":8,"type":"SetVariable","variable":"out","value":"very negative"},
        {"id":9,"type":"Else"},
          {"id":10,"type":"SetVariable","variable":"out","value":"other"},
        {"id":11,"type":"End"},
        {"id":12,"type":"SetVariable","variable":"out","operator":"+=","value":"."}]}]})");
    struct Case {
        int n;
        const char* out;
    } cases[] = {{10, "big."}, {11, "big-eleven."}, {3, "."}, {-9, "very negative."}, {0, "other."}, {-5, "other."}};
    // With 11 the outer and inner conditions hold, giving "big-eleven", and the ElseIf then
    // reached must jump to the End. With 3 the empty ElseIf is taken and only the final "." is
    // added. With -5 the test "< -5" fails, so Else runs.
    for (const auto& c : cases) {
        fc->SetIntegerVariable("n", c.n);
        // Item 12 appends to the variable, so text left from the previous case would show up in
        // this one.
        fc->SetStringVariable("out", "");
        ASSERT_TRUE(fc->ExecuteBlock("Main"));
        EXPECT_EQ(fc->GetStringVariable("out"), c.out) << "n=" << c.n;
        EXPECT_FALSE(fc->HasExecutingBlocks());
    }
}

TEST_F(ExecutionTest, SetVariableOperationsAndFaults) {
    Load(R"({"name":"T","variables":[{"key":"i","type":"integer","value":7},{"key":"f","type":"float","value":1.5},
      {"key":"b","type":"boolean","value":false}],
      "blocks":[{"name":"Main","commands":[
        {"id":1,"type":"SetVariable","variable":"i","operator":"*=","value":3},
        {"id":2,"type":"SetVariable","variable":"i","operator":"-=","value":1},
        {"id":3,"type":"SetVariable","variable":"i","operator":"/=","value":0},
        {"id":4,"type":"SetVariable","variable":"f","operator":"+=","value":2},
        {"id":5,"type":"SetVariable","variable":"b","operator":"=!"}]},
      {"name":"Overflow","commands":[{"id":6,"type":"SetVariable","variable":"i","operator":"*=","value":2147483647}]}]})");
    fc->ExecuteBlock("Main");
    // 7 * 3 = 21, less 1 is 20, and the refused division leaves that value while the later
    // commands still run.
    EXPECT_EQ(fc->GetIntegerVariable("i"), 20);  // the division by zero is refused
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "divides 'i' by zero"));
    EXPECT_FLOAT_EQ(fc->GetFloatVariable("f"), 3.5f);
    // The variable starts false and "=!" carries no value in the JSON, yet it ends up true.
    EXPECT_TRUE(fc->GetBooleanVariable("b"));
    fc->ExecuteBlock("Overflow");
    // 20 * 2147483647 does not fit a 32-bit int; the result stays at the largest value instead of
    // wrapping.
    EXPECT_EQ(fc->GetIntegerVariable("i"), 2147483647);
}

TEST_F(ExecutionTest, CallModes) {
    // The first Call names no mode and so shows the default, which ends the calling block.
    // "Continue" goes on with the caller, and "WaitUntilFinished" holds it until the called block
    // is done.
    Load(R"({"name":"T","variables":[{"key":"trace","type":"string"}],
      "blocks":[
      {"name":"Stop","commands":[{"id":1,"type":"Call","block":"Callee"},
                                 {"id":2,"type":"SetVariable","variable":"trace","operator":"+=","value":"[after stop]"}]},
      {"name":"Cont","commands":[{"id":3,"type":"Call","block":"Callee","mode":"Continue"},
                                 {"id":4,"type":"SetVariable","variable":"trace","operator":"+=","value":"[after continue]"}]},
      {"name":"WaitFor","commands":[{"id":5,"type":"Call","block":"Slow","mode":"WaitUntilFinished"},
                                 {"id":6,"type":"SetVariable","variable":"trace","operator":"+=","value":"[after wait]"}]},
      {"name":"Callee","commands":[{"id":7,"type":"SetVariable","variable":"trace","operator":"+=","value":"[callee]"}]},
      {"name":"Slow","commands":[{"id":8,"type":"Wait","duration":0.5},
                                 {"id":9,"type":"SetVariable","variable":"trace","operator":"+=","value":"[slow]"}]}]})");
    fc->ExecuteBlock("Stop");
    EXPECT_EQ(fc->GetStringVariable("trace"), "[callee]");
    fc->SetStringVariable("trace", "");
    fc->ExecuteBlock("Cont");
    EXPECT_EQ(fc->GetStringVariable("trace"), "[callee][after continue]");
    fc->SetStringVariable("trace", "");
    fc->ExecuteBlock("WaitFor");
    // Slow waits 0.5 seconds, so nothing is written at 0.4. By 0.6 the called block has finished
    // and the caller has resumed, in that order.
    world.RunFor(0.4);
    EXPECT_EQ(fc->GetStringVariable("trace"), "");
    world.RunFor(0.2);
    EXPECT_EQ(fc->GetStringVariable("trace"), "[slow][after wait]");
}

TEST_F(ExecutionTest, WaitRunsOnGameTimeAndEndsWithItsBlock) {
    Load(R"({"name":"T","variables":[{"key":"done","type":"boolean"}],
      "blocks":[{"name":"Main","commands":[{"id":1,"type":"Wait","duration":1},
        {"id":2,"type":"SetVariable","variable":"done","value":true}]}]})");
    fc->ExecuteBlock("Main");
    // At scale 0 game time stands still, so two seconds of stepping use up none of the wait.
    engine::Time::SetTimeScale(0);
    world.RunFor(2);
    EXPECT_FALSE(fc->GetBooleanVariable("done"));
    engine::Time::SetTimeScale(1);
    // 0.9 seconds fall short of the one-second wait; the further 0.2 bring it to 1.1 and past the
    // end.
    world.RunFor(0.9);
    EXPECT_FALSE(fc->GetBooleanVariable("done"));
    world.RunFor(0.2);
    EXPECT_TRUE(fc->GetBooleanVariable("done"));

    fc->SetBooleanVariable("done", false);
    fc->ExecuteBlock("Main");
    fc->StopAllBlocks();
    world.RunFor(2);
    EXPECT_FALSE(fc->GetBooleanVariable("done"));  // its routine ended with the stop
}

TEST_F(ExecutionTest, StopFlowchartStopsEveryBlockOfItsFlowchart) {
    Load(R"({"name":"T","variables":[{"key":"x","type":"integer"}],
      "blocks":[{"name":"Waiting","commands":[{"id":1,"type":"Wait","duration":5}]},
      {"name":"Stopper","commands":[{"id":2,"type":"StopFlowchart"},{"id":3,"type":"SetVariable","variable":"x","value":1}]}]})");
    fc->ExecuteBlock("Waiting");
    // Stopper stops itself along with Waiting, so its own next command does not run and x keeps 0.
    fc->ExecuteBlock("Stopper");
    EXPECT_FALSE(fc->HasExecutingBlocks());
    EXPECT_EQ(fc->GetIntegerVariable("x"), 0);
}

TEST_F(ExecutionTest, SubstitutedValuesAreInertText) {
    // The value holds tags, a reference to another variable and a trailing backslash, to show that
    // inserted text is neither read as markup nor substituted again.
    fc->SetStringVariable("barista_name", "{b}Eve{/b}{w=5}{wi}{$other}\\");
    fc->SetStringVariable("other", "X");
    std::string text = fc->SubstituteVariables("Hi {$barista_name}! {$missing} \\{$other}");
    // Braces and backslashes from the value each gain a backslash. The author's unknown {$missing}
    // and the already escaped \\{$other} pass through unchanged.
    EXPECT_EQ(text, "Hi \\{b\\}Eve\\{/b\\}\\{w=5\\}\\{wi\\}\\{$other\\}\\\\! {$missing} \\{$other}");
    // Stripping undoes the escapes, so the value reads as it was set. The {$missing} tag vanishes
    // and leaves the spaces on both sides of it.
    EXPECT_EQ(StripTags(text), "Hi {b}Eve{/b}{w=5}{wi}{$other}\\!  {$other}");
    // Only the author's own reference to a missing variable is a tag; nothing from the values.
    int tags = 0;
    // The comparison is a bool and adds 1 for each token that is not plain text.
    for (const auto& t : TokenizeText(text)) tags += t.type != TokenType::Text;
    EXPECT_EQ(tags, 1);
}

TEST_F(ExecutionTest, VariablesReadWithTheWrongTypeGiveTheDefault) {
    fc->SetIntegerVariable("affection", 4);
    // Reading an integer as a string gives the empty default and a warning, and the stored 4 is
    // untouched.
    EXPECT_EQ(fc->GetStringVariable("affection"), "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "variable 'affection'"));
    EXPECT_EQ(fc->GetIntegerVariable("affection"), 4);
    EXPECT_EQ(fc->GetIntegerVariable("nothing"), 0);
}

TEST_F(ExecutionTest, ItemIdsForToolsAreFresh) {
    Load(R"({"name":"T","blocks":[{"name":"A","commands":[{"id":4,"type":"Comment"},{"id":17,"type":"Comment"}]}]})");
    // One above the highest id in use, 17, not the first gap after 4.
    EXPECT_EQ(fc->NextItemId(), 18);
    EXPECT_EQ(fc->GetName(), "T");
}

}  // namespace

namespace {

// Starts a one-second delay and continues at once, on either kind of routine.
class DelayCommand : public Command {
public:
    // The counter belongs to the test and must outlive the routine, which writes through this
    // pointer after the delay.
    DelayCommand(bool outlives, int* fired) : outlives_(outlives), fired_(fired) {}
    void OnEnter() override {
        // The flag picks the owner of the routine. One started with StartCoroutine is cut off by
        // the Continue below, while one started on the flowchart keeps running after the command
        // has ended.
        if (outlives_) StartFlowchartCoroutine(Delay());
        else StartCoroutine(Delay());
        Continue();
    }

private:
    engine::Routine Delay() {
        // The count is raised only when the routine is resumed after the delay, so a stopped
        // routine leaves it unchanged.
        co_await engine::WaitForSeconds{1};
        ++*fired_;
    }
    bool outlives_;
    int* fired_;
};

TEST_F(ExecutionTest, ARoutineThatOutlivesItsCommandRunsOnTheFlowchart) {
    int own = 0, outliving = 0;
    Block* b = fc->AddBlock("Main");
    b->AddCommand(std::make_unique<DelayCommand>(false, &own));
    b->AddCommand(std::make_unique<DelayCommand>(true, &outliving));
    fc->ExecuteBlock("Main");
    EXPECT_FALSE(b->IsExecuting());  // both continued at once
    // 1.1 seconds let the one-second delay run out.
    world.RunFor(1.1);
    EXPECT_EQ(own, 0);  // stopped when its command continued
    EXPECT_EQ(outliving, 1);
    // It ends with the flowchart's object.
    fc->ExecuteBlock("Main");
    // Destroys the object while the second run's delay is still pending. The count staying at 1
    // shows that the routine went with it; fc and b are not used after this.
    engine::Destroy(fc->gameObject());
    world.RunFor(1.1);
    EXPECT_EQ(outliving, 1);
}

}  // namespace

}  // namespace flowchart_execution_test
