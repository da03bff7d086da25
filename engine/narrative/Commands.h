#pragma once
// The built-in commands every authored day uses.
#include <string>
#include <vector>

#include "engine/narrative/Command.h"
#include "engine/narrative/Variable.h"

namespace engine::narrative {

// Starts another block of the same flowchart.
class Call : public Command {
public:
    enum class Mode { Stop, Continue, WaitUntilFinished };
    std::string targetBlock;
    int startIndex = 0;
    // Stop ends the calling block first (a jump); Continue runs both; WaitUntilFinished resumes
    // the caller when the called block runs past its end.
    Mode callMode = Mode::Stop;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.92f, 0.82f, 0.55f, 1}; }
    void GetReferencedBlockNames(std::vector<std::string>& names) const override;
    void ReadParameters(CommandArgs& args) override;
};

enum class CompareOperator { Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals };
enum class SetOperator { Assign, Add, Subtract, Multiply, Divide, Negate };

// A test of one flowchart variable against a value given in the file.
class Condition : public Command {
public:
    std::string variableKey;
    CompareOperator compareOperator = CompareOperator::Equals;
    Variable value;  // its type is the type the file gave

    bool Evaluate() const;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.99f, 0.86f, 0.45f, 1}; }
    void ReadParameters(CommandArgs& args) override;
    void Validate(CommandArgs& args) const override;

protected:
    // Index of the next Else If, Else or End at this nesting depth; the block's end when none.
    int FindNextBranch() const;
    int FindEnd() const;
};

class If : public Condition {
public:
    void OnEnter() override;
    bool OpenBlock() const override { return true; }
};

class ElseIf : public Condition {
public:
    void OnEnter() override;
    bool OpenBlock() const override { return true; }
    bool CloseBlock() const override { return true; }
};

class Else : public Condition {
public:
    void OnEnter() override;
    bool OpenBlock() const override { return true; }
    bool CloseBlock() const override { return true; }
    std::string GetSummary() const override { return {}; }
    void ReadParameters(CommandArgs&) override {}
    void Validate(CommandArgs&) const override {}
};

class End : public Command {
public:
    bool CloseBlock() const override { return true; }
    Color GetButtonColor() const override { return {0.99f, 0.86f, 0.45f, 1}; }
};

class SetVariable : public Command {
public:
    std::string variableKey;
    SetOperator setOperator = SetOperator::Assign;
    Variable value;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.99f, 0.86f, 0.45f, 1}; }
    void ReadParameters(CommandArgs& args) override;
    void Validate(CommandArgs& args) const override;
    // Applies the operation; false (and logged) when the variable is missing or of another type.
    bool Apply();
};

// Waits some seconds of game time (real time when realtime is set), then continues.
class Wait : public Command {
public:
    float duration = 1;
    bool realtime = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.92f, 0.92f, 0.92f, 1}; }
    void ReadParameters(CommandArgs& args) override;

private:
    Routine WaitRoutine();
};

// Stops every block of this flowchart (and of the flowcharts named), this one included.
class StopFlowchart : public Command {
public:
    bool stopParentFlowchart = true;
    std::vector<std::string> targetFlowcharts;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.92f, 0.82f, 0.55f, 1}; }
    void ReadParameters(CommandArgs& args) override;
};

// An author's note; does nothing.
class Comment : public Command {
public:
    std::string commenterName;
    std::string commentText;

    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.86f, 0.86f, 0.86f, 1}; }
    void ReadParameters(CommandArgs& args) override;
};

}  // namespace engine::narrative
