/*
 * Implements the built-in commands for branching, calling blocks, changing variables, waiting and
 * stopping flowcharts. ReadParameters fills a command's fields from JSON, Validate checks them
 * against the flowchart's variables once these exist, and OnEnter does the work at run time. A
 * command then calls Continue to go on in order, Continue with an index to jump, or neither when
 * its own block has been stopped. Branching rests on that difference: Else If and Else ask the
 * block whether they were reached by a jump to decide if an earlier branch already ran.
 */
#include "engine/narrative/Commands.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/platform/JsonRead.h"

namespace engine::narrative {

namespace {

// These objects exist for their constructors, which enter each command in the factory before main
// runs. The strings are the type names that flowchart files use, so renaming one breaks the files
// that mention it.
RegisterCommand<Call> regCall("Call");
RegisterCommand<If> regIf("If");
RegisterCommand<ElseIf> regElseIf("ElseIf");
RegisterCommand<Else> regElse("Else");
RegisterCommand<End> regEnd("End");
RegisterCommand<SetVariable> regSet("SetVariable");
RegisterCommand<Wait> regWait("Wait");
RegisterCommand<StopFlowchart> regStop("StopFlowchart");
RegisterCommand<Comment> regComment("Comment");

const char* CompareText(CompareOperator op) {
    switch (op) {
        case CompareOperator::Equals: return "==";
        case CompareOperator::NotEquals: return "!=";
        case CompareOperator::LessThan: return "<";
        case CompareOperator::GreaterThan: return ">";
        case CompareOperator::LessThanOrEquals: return "<=";
        case CompareOperator::GreaterThanOrEquals: return ">=";
    }
    return "==";
}

// Leaves op untouched and returns false for unknown text, so the caller keeps its earlier operator
// and reports the error itself.
bool ParseCompare(const std::string& s, CompareOperator& op) {
    static const std::pair<const char*, CompareOperator> table[] = {
        {"==", CompareOperator::Equals},          {"!=", CompareOperator::NotEquals},
        {"<", CompareOperator::LessThan},         {">", CompareOperator::GreaterThan},
        {"<=", CompareOperator::LessThanOrEquals}, {">=", CompareOperator::GreaterThanOrEquals}};
    for (auto& [t, o] : table)
        if (s == t) {
            op = o;
            return true;
        }
    return false;
}

const char* SetText(SetOperator op) {
    switch (op) {
        case SetOperator::Assign: return "=";
        case SetOperator::Add: return "+=";
        case SetOperator::Subtract: return "-=";
        case SetOperator::Multiply: return "*=";
        case SetOperator::Divide: return "/=";
        case SetOperator::Negate: return "=!";
    }
    return "=";
}

// The accepted spellings must match those SetText prints, and the list in the error message of
// SetVariable::ReadParameters. Note that negate is written "=!", not "!=".
bool ParseSet(const std::string& s, SetOperator& op) {
    static const std::pair<const char*, SetOperator> table[] = {
        {"=", SetOperator::Assign},   {"+=", SetOperator::Add},    {"-=", SetOperator::Subtract},
        {"*=", SetOperator::Multiply}, {"/=", SetOperator::Divide}, {"=!", SetOperator::Negate}};
    for (auto& [t, o] : table)
        if (s == t) {
            op = o;
            return true;
        }
    return false;
}

// Reads "value" into a typed variable; the JSON type decides the variable type.
bool ReadValue(CommandArgs& args, Variable& out, bool required) {
    // Reading through Raw marks the key as used even when the value turns out to be of an
    // unsupported type.
    const rapidjson::Value* v = args.Raw("value");
    if (!v) {
        if (required) args.Error("missing parameter 'value'");
        return false;
    }
    if (v->IsString()) {
        out.type = VariableType::String;
        platform::JsonToString(*v, out.stringValue);
    } else if (v->IsBool()) {
        out.type = VariableType::Boolean;
        out.booleanValue = v->GetBool();
    } else if (v->IsInt64() || v->IsUint64()) {  // written without a fraction or exponent
        // The spelling in the file matters: 3 becomes an integer, but 3.0 or 3e0 fails the test
        // above and becomes a float, which an integer variable does not accept.
        int n = 0;
        if (!platform::JsonToInt(*v, n)) {
            args.Error("parameter 'value' is out of range");
            return false;
        }
        out.type = VariableType::Integer;
        out.integerValue = n;
        out.floatValue = static_cast<float>(n);
    } else if (v->IsNumber()) {
        out.type = VariableType::Float;
        if (!platform::JsonToFloat(*v, out.floatValue)) {
            args.Error("parameter 'value' is out of range");
            return false;
        }
    } else {
        args.Error("parameter 'value' must be a string, number or true/false");
        return false;
    }
    return true;
}

// An integer literal serves a float variable too.
bool Compatible(VariableType varType, VariableType valueType) {
    // The reverse is refused: a float value never goes into an integer variable, so no fraction is
    // dropped silently.
    return varType == valueType || (varType == VariableType::Float && valueType == VariableType::Integer);
}

// Meant for numeric values only; for the other types it would return whatever floatValue holds.
float AsFloat(const Variable& v) { return v.type == VariableType::Integer ? static_cast<float>(v.integerValue) : v.floatValue; }

template <class T>
bool CompareValues(const T& a, const T& b, CompareOperator op) {
    switch (op) {
        case CompareOperator::Equals: return a == b;
        case CompareOperator::NotEquals: return a != b;
        case CompareOperator::LessThan: return a < b;
        case CompareOperator::GreaterThan: return a > b;
        case CompareOperator::LessThanOrEquals: return a <= b;
        case CompareOperator::GreaterThanOrEquals: return a >= b;
    }
    return false;
}

// Reports an unknown variable or a type mismatch at load time, the same conditions that are only
// logged when the command runs. Pass hasValue as false when the operation ignores its value, as
// negate does, so that an unset value's type is not compared.
void CheckVariable(CommandArgs& args, const std::string& key, const Variable& value, bool hasValue) {
    Flowchart* fc = args.GetFlowchart();
    // An empty key is passed over, since a missing parameter has already been reported while
    // reading.
    if (!fc || key.empty()) return;
    const Variable* v = fc->GetVariable(key);
    if (!v) {
        args.Error("unknown variable '" + key + "'");
        return;
    }
    if (hasValue && !Compatible(v->type, value.type))
        args.Error("variable '" + key + "' is " + VariableTypeName(v->type) + " but the value is " +
                   VariableTypeName(value.type));
}

}  // namespace

// ---- Call

void Call::OnEnter() {
    Flowchart* fc = GetFlowchart();
    Block* target = fc ? fc->FindBlock(targetBlock) : nullptr;
    if (!target) {
        Log::Error("narrative: Call to missing block '" + targetBlock + "'");
        // A missing target is logged and skipped, so a bad name does not leave this block hanging
        // on the command.
        Continue();
        return;
    }
    switch (callMode) {
        case Mode::Stop:
            // The own block is stopped before the target starts, so a block that calls itself can
            // be started afresh. There is no Continue afterwards: this command is no longer the
            // active one.
            ParentBlock()->Stop();
            fc->ExecuteBlock(target, startIndex);
            return;
        case Mode::Continue:
            // The target is started first and this block then moves on without waiting for it to
            // end.
            fc->ExecuteBlock(target, startIndex);
            Continue();
            return;
        case Mode::WaitUntilFinished:
            // The callback resumes this block when the target ends. If the target could not be
            // started, no callback is to be waited for, so the block goes on at once. Should this
            // block be stopped in the meantime, the late Continue is ignored because the command
            // is no longer executing.
            if (!fc->ExecuteBlock(target, startIndex, [this] { Continue(); })) Continue();
            return;
    }
}

std::string Call::GetSummary() const {
    if (targetBlock.empty()) return "Error: No target block selected";
    const char* mode = callMode == Mode::Stop ? "Stop" : callMode == Mode::Continue ? "Continue" : "Wait until finished";
    return targetBlock + " : " + mode;
}

// GetConnectedBlocks resolves these names too, so a command that starts blocks needs only this one
// override. An empty name is left out.
void Call::GetReferencedBlockNames(std::vector<std::string>& names) const {
    if (!targetBlock.empty()) names.push_back(targetBlock);
}

// Stop is the default mode, so a Call without one ends its own block. A bad mode is reported and
// callMode keeps the value it had.
void Call::ReadParameters(CommandArgs& args) {
    targetBlock = args.RequireString("block");
    startIndex = args.Int("startIndex", 0);
    if (startIndex < 0) args.Error("parameter 'startIndex' must not be negative");
    std::string mode = args.String("mode", "Stop");
    if (mode == "Stop") callMode = Mode::Stop;
    else if (mode == "Continue") callMode = Mode::Continue;
    else if (mode == "WaitUntilFinished") callMode = Mode::WaitUntilFinished;
    else args.Error("parameter 'mode' must be Stop, Continue or WaitUntilFinished");
}

// ---- conditions

bool Condition::Evaluate() const {
    // The variable is looked up on each evaluation, so the test sees its current value. A missing
    // variable or a type mismatch logs an error and counts as false, which sends If and Else If on
    // to their next branch.
    Flowchart* fc = GetFlowchart();
    const Variable* v = fc ? fc->GetVariable(variableKey) : nullptr;
    if (!v) {
        Log::Error("narrative: condition on missing variable '" + variableKey + "'");
        return false;
    }
    if (!Compatible(v->type, value.type)) {
        Log::Error("narrative: condition compares " + std::string(VariableTypeName(v->type)) + " variable '" +
                   variableKey + "' with a " + VariableTypeName(value.type));
        return false;
    }
    switch (v->type) {
        case VariableType::Integer: return CompareValues(v->integerValue, value.integerValue, compareOperator);
        // The literal may be an integer here, for example a float variable compared with 3, so it
        // is converted first. The other cases have equal types on both sides.
        case VariableType::Float: return CompareValues(v->floatValue, AsFloat(value), compareOperator);
        case VariableType::Boolean: return CompareValues(v->booleanValue, value.booleanValue, compareOperator);
        case VariableType::String: return CompareValues(v->stringValue, value.stringValue, compareOperator);
    }
    return false;
}

std::string Condition::GetSummary() const {
    if (variableKey.empty()) return "Error: No variable selected";
    return variableKey + " " + CompareText(compareOperator) + " " + value.ToText();
}

void Condition::ReadParameters(CommandArgs& args) {
    variableKey = args.RequireString("variable");
    std::string op = args.String("compare", "==");
    if (!ParseCompare(op, compareOperator)) args.Error("parameter 'compare' must be one of == != < > <= >=");
    // The operator check runs only if a value was read, because its type is meaningless otherwise.
    // Ordering text or true/false values is refused here, although CompareValues itself could do
    // it.
    if (ReadValue(args, value, true) &&
        (value.type == VariableType::String || value.type == VariableType::Boolean) &&
        compareOperator != CompareOperator::Equals && compareOperator != CompareOperator::NotEquals)
        args.Error("text and true/false values compare only with == or !=");
}

void Condition::Validate(CommandArgs& args) const { CheckVariable(args, variableKey, value, true); }

// Finds where to go when the condition is false: the next Else If, Else or End on this command's
// own level. A command that only opens raises the depth, one that only closes lowers it, and one
// that does both is a branch, which counts only at depth 0. With If, If, Else, End, Else, End at 0
// to 5, the search from 0 goes to depth 1 at 1, passes the inner Else at 2, returns to depth 0 at
// 3 and answers 4.
int Condition::FindNextBranch() const {
    const auto& list = ParentBlock()->CommandList();
    int depth = 0;
    for (int j = CommandIndex() + 1; j < static_cast<int>(list.size()); ++j) {
        Command* c = list[j].get();
        bool open = c->OpenBlock(), close = c->CloseBlock();
        if (open && !close) ++depth;
        else if (close && !open) {
            if (depth == 0) return j;
            --depth;
        } else if (open && close && depth == 0) return j;
    }
    // Without a matching End the result lies past the last command, and continuing there finishes
    // the block.
    return static_cast<int>(list.size());
}

// Like FindNextBranch, but branches on the own level are passed over and only the closing End is
// accepted. In the example there, the search from 0 answers 5.
int Condition::FindEnd() const {
    const auto& list = ParentBlock()->CommandList();
    int depth = 0;
    for (int j = CommandIndex() + 1; j < static_cast<int>(list.size()); ++j) {
        Command* c = list[j].get();
        bool open = c->OpenBlock(), close = c->CloseBlock();
        if (open && !close) ++depth;
        else if (close && !open) {
            if (depth == 0) return j;
            --depth;
        }
    }
    return static_cast<int>(list.size());
}

// The true case steps on in order and the false case jumps. Later branches rely on that, so a true
// condition must not use the indexed Continue, even for the very next command.
void If::OnEnter() {
    if (Evaluate()) Continue();
    else Continue(FindNextBranch());
}

void ElseIf::OnEnter() {
    // Falling into an Else If means the branch above ran: skip past the End.
    if (!ParentBlock()->EnteredByJump()) {
        Continue(FindEnd() + 1);
        return;
    }
    // Reached by a jump, so each earlier condition in the chain was false and this one is tested
    // just as an If would be.
    if (Evaluate()) Continue();
    else Continue(FindNextBranch());
}

void Else::OnEnter() {
    // Reached in order, the branch above has just finished, so the Else body is skipped. Reached
    // by a jump, no earlier branch was taken and the body runs.
    if (!ParentBlock()->EnteredByJump()) {
        Continue(FindEnd() + 1);
        return;
    }
    Continue();
}

// ---- Set Variable

bool SetVariable::Apply() {
    // Changes the variable in place through the pointer. Returns false and leaves it as it was if
    // the variable is missing, the types do not fit, the operator does not suit the type or the
    // divisor is zero.
    Flowchart* fc = GetFlowchart();
    Variable* v = fc ? fc->GetVariable(variableKey) : nullptr;
    if (!v) {
        Log::Error("narrative: Set Variable on missing variable '" + variableKey + "'");
        return false;
    }
    // Negate does not use the value, which may never have been read, so its type is not checked.
    if (setOperator != SetOperator::Negate && !Compatible(v->type, value.type)) {
        Log::Error("narrative: Set Variable gives a " + std::string(VariableTypeName(value.type)) + " to " +
                   VariableTypeName(v->type) + " variable '" + variableKey + "'");
        return false;
    }
    switch (v->type) {
        case VariableType::String:
            if (setOperator == SetOperator::Assign) v->stringValue = value.stringValue;
            else if (setOperator == SetOperator::Add) v->stringValue += value.stringValue;
            else return false;
            return true;
        case VariableType::Boolean:
            if (setOperator == SetOperator::Assign) v->booleanValue = value.booleanValue;
            else if (setOperator == SetOperator::Negate) v->booleanValue = !v->booleanValue;
            else return false;
            return true;
        case VariableType::Integer: {
            // The arithmetic is done in long long, where no sum, product or negation of two int
            // values can overflow. The result is brought back into int range below: 2147483600 +
            // 100 becomes 2147483647, and so does -2147483648 divided by -1.
            long long cur = v->integerValue, x = value.integerValue, r = cur;
            switch (setOperator) {
                case SetOperator::Assign: r = x; break;
                case SetOperator::Add: r = cur + x; break;
                case SetOperator::Subtract: r = cur - x; break;
                case SetOperator::Multiply: r = cur * x; break;
                case SetOperator::Divide:
                    if (x == 0) {
                        Log::Error("narrative: Set Variable divides '" + variableKey + "' by zero");
                        return false;
                    }
                    // Integer division drops the fraction towards zero: 7 / 2 gives 3 and -7 / 2
                    // gives -3.
                    r = cur / x;
                    break;
                case SetOperator::Negate: r = -cur; break;
            }
            // Saturate instead of wrapping: affection must not flip sign on overflow.
            if (r > 2147483647LL) r = 2147483647LL;
            if (r < -2147483648LL) r = -2147483648LL;
            v->integerValue = static_cast<int>(r);
            return true;
        }
        case VariableType::Float: {
            // An integer literal is converted here, so a float variable divided by 2 keeps its
            // fraction: 5 / 2 gives 2.5.
            float cur = v->floatValue, x = AsFloat(value);
            switch (setOperator) {
                case SetOperator::Assign: v->floatValue = x; break;
                case SetOperator::Add: v->floatValue = cur + x; break;
                case SetOperator::Subtract: v->floatValue = cur - x; break;
                case SetOperator::Multiply: v->floatValue = cur * x; break;
                case SetOperator::Divide:
                    if (x == 0) {
                        Log::Error("narrative: Set Variable divides '" + variableKey + "' by zero");
                        return false;
                    }
                    v->floatValue = cur / x;
                    break;
                case SetOperator::Negate: v->floatValue = -cur; break;
            }
            return true;
        }
    }
    return false;
}

void SetVariable::OnEnter() {
    // The result is ignored on purpose of flow: a failed change leaves the variable alone and the
    // block still moves on.
    Apply();
    Continue();
}

std::string SetVariable::GetSummary() const {
    if (variableKey.empty()) return "Error: Variable not selected";
    if (setOperator == SetOperator::Negate) return variableKey + " =!";
    return variableKey + " " + SetText(setOperator) + " " + value.ToText();
}

void SetVariable::ReadParameters(CommandArgs& args) {
    variableKey = args.RequireString("variable");
    std::string op = args.String("operator", "=");
    if (!ParseSet(op, setOperator)) args.Error("parameter 'operator' must be one of = += -= *= /= =!");
    // Only negate may leave the value out. The return value tells whether a type is there for the
    // operator checks that follow.
    bool has = ReadValue(args, value, setOperator != SetOperator::Negate);
    if (!has) return;
    if (value.type == VariableType::Boolean && setOperator != SetOperator::Assign && setOperator != SetOperator::Negate)
        args.Error("true/false values are only assigned or negated");
    if (value.type == VariableType::String && setOperator != SetOperator::Assign && setOperator != SetOperator::Add)
        args.Error("text values are only assigned or appended (+=)");
}

// ReadParameters sees only the literal's type. The variable's own type is known once the flowchart
// is loaded, so operators that do not suit it are caught here. Negate in particular may have no
// literal to check.
void SetVariable::Validate(CommandArgs& args) const {
    CheckVariable(args, variableKey, value, setOperator != SetOperator::Negate);
    Flowchart* fc = args.GetFlowchart();
    const Variable* v = fc ? fc->GetVariable(variableKey) : nullptr;
    if (v && setOperator == SetOperator::Negate && v->type == VariableType::String)
        args.Error("a text variable cannot be negated");
    if (v && setOperator == SetOperator::Add && v->type == VariableType::Boolean)
        args.Error("a true/false variable cannot be added to");
}

// ---- Wait

void Wait::OnEnter() { StartCoroutine(WaitRoutine()); }

// Runs as a routine tied to this command, so the wait is dropped when the block stops. The block
// is held until the Continue after the wait.
Routine Wait::WaitRoutine() {
    // The two waits differ in their clock: the realtime one counts real seconds, the other the
    // engine's own time.
    if (realtime) co_await WaitForSecondsRealtime{duration};
    else co_await WaitForSeconds{duration};
    Continue();
}

std::string Wait::GetSummary() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(duration));
    return std::string(buf) + (realtime ? " seconds (real time)" : " seconds");
}

void Wait::ReadParameters(CommandArgs& args) {
    duration = args.RequireFloat("duration");
    // Written as a negated comparison so that NaN is caught as well, since every comparison with
    // NaN is false. The duration is put back to 0 so that no unusable number stays in the command.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        args.Error("parameter 'duration' must be 0 or more seconds");
        duration = 0;
    }
    realtime = args.Bool("realtime", false);
}

// ---- Stop Flowchart

void StopFlowchart::OnEnter() {
    // The other flowcharts are stopped first and the own one last, because stopping it ends this
    // command too. Each flowchart with a listed name is stopped, not just the first. The own one
    // is passed over in the list and is stopped only through the flag.
    Flowchart* own = GetFlowchart();
    for (const auto& name : targetFlowcharts)
        for (Flowchart* fc : Flowchart::CachedFlowcharts())
            if (fc != own && fc->GetName() == name) fc->StopAllBlocks();
    if (stopParentFlowchart && own) {
        own->StopAllBlocks();
        // No Continue here: the block that would move on has just been stopped.
        return;
    }
    Continue();
}

std::string StopFlowchart::GetSummary() const {
    std::string s = stopParentFlowchart ? "Stop this flowchart" : "";
    for (const auto& n : targetFlowcharts) s += (s.empty() ? "" : ", ") + n;
    return s;
}

void StopFlowchart::ReadParameters(CommandArgs& args) {
    // Stopping the own flowchart is the default, so an entry that should only stop others must set
    // this to false.
    stopParentFlowchart = args.Bool("stopParentFlowchart", true);
    targetFlowcharts = args.StringList("flowcharts");
}

// ---- Comment

std::string Comment::GetSummary() const {
    if (commenterName.empty()) return commentText;
    return commenterName + ": " + commentText;
}

// Both texts are optional and an absent one stays empty. They are used for the summary.
void Comment::ReadParameters(CommandArgs& args) {
    commentText = args.String("text");
    commenterName = args.String("commenterName");
}

}  // namespace engine::narrative
