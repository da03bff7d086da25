/*
 * Turns JSON text into a checked state machine definition, then plays such a definition by moving
 * a clock through one state at a time. Parsing accepts a controller whole or returns null with one
 * message, and it resolves names in the order parameters, states, default state, transitions,
 * since later sections refer to earlier ones. At run time the definition is shared and read-only;
 * the Animator holds its own parameter values, a pointer to the current state inside the
 * controller, and the seconds spent there. Setters only store values, and Advance is where they
 * take effect: it moves the clock, tests the transitions and enters the next state.
 */
#include "engine/skeletal/Animator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>


#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRead.h"

namespace engine {

// Linear scan where the first match wins. The pointer refers into the states vector, so adding or
// removing states can leave it dangling; an Animator keeps such a pointer while it plays.
const AnimatorStateDef* AnimatorController::FindState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, const std::string& fileLabel,
                                                                 std::string& error) {
    using Json = rapidjson::Value;
    error.clear();
    platform::JsonText json;
    std::string parseError;
    if (!platform::ParseJson(text, json, parseError)) {
        error = fileLabel + ": " + parseError;
        return nullptr;
    }
    // Returning nullptr from here lets each check be a single return statement. The message reads
    // like "button.json: states[2].length: expected a length of 0 or more".
    auto fail = [&](const std::string& entry, const std::string& message) {
        error = fileLabel + ": " + entry + ": " + message;
        return nullptr;
    };
    // root refers into json, which lives only for this call; names are copied into std::string
    // members, so the controller doesn't depend on the parsed text.
    const Json& root = json.root();
    if (!root.IsObject()) return fail("top", "expected an object");
    auto c = std::make_shared<AnimatorController>();
    // A missing key counts as success and leaves out untouched, so the defaults in the structs and
    // local variables apply. Only a value of the wrong type fails, which is why required names are
    // also tested for being empty.
    auto str = [](const Json& o, const char* k, std::string& out) {
        auto it = o.FindMember(k);
        if (it == o.MemberEnd()) return true;
        if (!it->value.IsString()) return false;
        out = it->value.GetString();
        return true;
    };
    // Same contract as str: absent keeps the default, and a value that isn't a finite number
    // fails.
    auto num = [](const Json& o, const char* k, float& out) {
        auto it = o.FindMember(k);
        if (it == o.MemberEnd()) return true;
        if (!it->value.IsNumber() || !std::isfinite(it->value.GetDouble())) return false;
        out = static_cast<float>(it->value.GetDouble());
        return true;
    };
    auto list = [&](const char* k) -> const Json* {
        auto it = root.FindMember(k);
        return it != root.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
    };
    // Checked before any section is read, so that a null from list() below can only mean that the
    // section is absent, which is allowed.
    for (const char* k : {"parameters", "states", "transitions"})
        if (root.HasMember(k) && !root[k].IsArray()) return fail(k, "expected a list");
    if (const Json* ps = list("parameters"))
        for (rapidjson::SizeType i = 0; i < ps->Size(); ++i) {
            const Json& p = (*ps)[i];
            std::string e = "parameters[" + std::to_string(i) + "]";
            AnimatorParameter ap;
            std::string type = "float";
            if (!p.IsObject()) return fail(e, "expected an object");
            if (!str(p, "name", ap.name) || ap.name.empty()) return fail(e + ".name", "expected a name");
            if (!str(p, "type", type)) return fail(e + ".type", "expected a text");
            if (type == "float") ap.type = AnimatorParameterType::Float;
            else if (type == "int") ap.type = AnimatorParameterType::Int;
            else if (type == "bool") ap.type = AnimatorParameterType::Bool;
            else if (type == "trigger") ap.type = AnimatorParameterType::Trigger;
            else return fail(e + ".type", "unknown type '" + type + "'");
            // A bool is accepted for every parameter type and stored as 1 or 0, because all values
            // are kept as floats. Anything else goes through num.
            auto d = p.FindMember("default");
            if (d != p.MemberEnd()) {
                if (d->value.IsBool()) ap.defaultValue = d->value.GetBool() ? 1.0f : 0.0f;
                else if (!num(p, "default", ap.defaultValue)) return fail(e + ".default", "expected a number or bool");
            }
            c->parameters.push_back(std::move(ap));
        }
    if (const Json* ss = list("states"))
        for (rapidjson::SizeType i = 0; i < ss->Size(); ++i) {
            const Json& s = (*ss)[i];
            std::string e = "states[" + std::to_string(i) + "]";
            AnimatorStateDef st;
            if (!s.IsObject()) return fail(e, "expected an object");
            if (!str(s, "name", st.name) || st.name.empty()) return fail(e + ".name", "expected a name");
            if (!num(s, "length", st.length) || st.length < 0) return fail(e + ".length", "expected a length of 0 or more");
            if (!num(s, "speed", st.speed)) return fail(e + ".speed", "expected a number");
            if (!str(s, "speedParameter", st.speedParameter)) return fail(e + ".speedParameter", "expected a text");
            auto l = s.FindMember("loop");
            if (l != s.MemberEnd()) {
                if (!l->value.IsBool()) return fail(e + ".loop", "expected true or false");
                st.loop = l->value.GetBool();
            }
            // Looked up before the push, so a state can't collide with itself. Unique names matter
            // because transitions and Play address states by name.
            if (c->FindState(st.name)) return fail(e + ".name", "a second state named '" + st.name + "'");
            c->states.push_back(std::move(st));
        }
    // Read after the states, since the name is checked against them. Left empty, it makes
    // SetController start the first state.
    if (!str(root, "defaultState", c->defaultState)) return fail("defaultState", "expected a text");
    if (!c->defaultState.empty() && !c->FindState(c->defaultState))
        return fail("defaultState", "no state named '" + c->defaultState + "'");
    if (const Json* ts = list("transitions"))
        for (rapidjson::SizeType i = 0; i < ts->Size(); ++i) {
            const Json& t = (*ts)[i];
            std::string e = "transitions[" + std::to_string(i) + "]";
            AnimatorTransition tr;
            if (!t.IsObject()) return fail(e, "expected an object");
            // An empty or absent "from" means any state, so only a non-empty one must exist. "to"
            // has no such meaning: an absent one stays empty and is refused, as no parsed state
            // has an empty name.
            if (!str(t, "from", tr.from) || (!tr.from.empty() && !c->FindState(tr.from)))
                return fail(e + ".from", "no such state");
            if (!str(t, "to", tr.to) || !c->FindState(tr.to)) return fail(e + ".to", "no such state");
            // The presence of the key turns the wait on; without it exitTime keeps its default but
            // Holds ignores it.
            if (t.HasMember("exitTime")) {
                tr.hasExitTime = true;
                if (!num(t, "exitTime", tr.exitTime)) return fail(e + ".exitTime", "expected a number");
            }
            auto conds = t.FindMember("conditions");
            if (conds != t.MemberEnd()) {
                if (!conds->value.IsArray()) return fail(e + ".conditions", "expected a list");
                for (rapidjson::SizeType k = 0; k < conds->value.Size(); ++k) {
                    const Json& cj = conds->value[k];
                    std::string ce = e + ".conditions[" + std::to_string(k) + "]";
                    AnimatorCondition cond;
                    std::string mode = "if";
                    if (!cj.IsObject()) return fail(ce, "expected an object");
                    if (!str(cj, "parameter", cond.parameter)) return fail(ce + ".parameter", "expected a text");
                    // The parameter is effectively required: when absent it stays an empty string,
                    // which matches none of the parsed parameters.
                    bool known = std::any_of(c->parameters.begin(), c->parameters.end(),
                                             [&](const AnimatorParameter& p) { return p.name == cond.parameter; });
                    if (!known) return fail(ce + ".parameter", "no parameter named '" + cond.parameter + "'");
                    if (!str(cj, "mode", mode)) return fail(ce + ".mode", "expected a text");
                    using M = AnimatorCondition::Mode;
                    if (mode == "if") cond.mode = M::If;
                    else if (mode == "ifNot") cond.mode = M::IfNot;
                    else if (mode == "greater") cond.mode = M::Greater;
                    else if (mode == "less") cond.mode = M::Less;
                    else if (mode == "equals") cond.mode = M::Equals;
                    else if (mode == "notEqual") cond.mode = M::NotEqual;
                    else return fail(ce + ".mode", "unknown mode '" + mode + "'");
                    if (!num(cj, "threshold", cond.threshold)) return fail(ce + ".threshold", "expected a number");
                    tr.conditions.push_back(std::move(cond));
                }
            }
            c->transitions.push_back(std::move(tr));
        }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    std::string label = std::filesystem::path(path).filename().string();
    std::string error;
    std::shared_ptr<AnimatorController> c;
    // Input is capped at 1 MiB (1 << 20 bytes). FromJson already puts the label in its messages,
    // so only the read failure adds it here.
    if (auto text = platform::ReadTextFileCapped(path, size_t{1} << 20, error)) c = FromJson(*text, label, error);
    else error = label + ": " + error;
    if (!c) {
        Log::Error("animator " + error);
        return nullptr;
    }
    // The name is the file name without its last extension: "ui/button.json" gives "button".
    c->name = std::filesystem::path(path).stem().string();
    return c;
}

// Multiplication wraps modulo 2^32, and reading bytes as unsigned char keeps those above 127 from
// being sign-extended, so the result doesn't depend on the platform's char. Values of 2^31 and
// above come out as negative ints; the empty name gives -2128831035.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    // Cleared because it points into the previous controller, which may just have been destroyed
    // by the assignment above.
    current_ = nullptr;
    time_ = 0;
    if (!controller_) return;
    // Values are copied per Animator, so several can share one controller without seeing each
    // other's parameters.
    for (const auto& p : controller_->parameters) params_.push_back({StringToHash(p.name), p.type, p.defaultValue});
    const AnimatorStateDef* start = controller_->defaultState.empty() ? nullptr : controller_->FindState(controller_->defaultState);
    if (!start && !controller_->states.empty()) start = &controller_->states.front();
    Enter(start, 0);
}

// The pointer refers into params_ and holds only until SetController rebuilds that list.
Animator::Param* Animator::FindParam(int hash) {
    for (auto& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}
const Animator::Param* Animator::FindParam(int hash) const {
    for (const auto& p : params_)
        if (p.hash == hash) return &p;
    return nullptr;
}

// Warnings are keyed by hash alone, in one list for parameters and states, and SetController
// doesn't empty it: a name that was already reported stays quiet.
void Animator::WarnOnce(int hash, std::string_view what) {
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    Log::Warning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) + "': " + std::string(what));
}

// Common gate of all setters: gives the slot to write, or warns and gives null so that the setter
// does nothing. A caller that has only a hash gets the number in the unknown-parameter message.
Animator::Param* Animator::ParamForSet(std::string_view name, int hash, AnimatorParameterType type) {
    Param* p = FindParam(hash);
    if (!p) {
        WarnOnce(hash, "no parameter '" + (name.empty() ? std::to_string(hash) : std::string(name)) + "'");
        return nullptr;
    }
    // Bools and triggers share their storage; numbers accept either number type.
    bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    bool pNumeric = p->type == AnimatorParameterType::Float || p->type == AnimatorParameterType::Int;
    if (numeric != pNumeric) {
        WarnOnce(hash, "parameter '" + std::string(name) + "' is of another type");
        return nullptr;
    }
    return p;
}

void Animator::SetFloat(int hash, float value, std::string_view nameForLog) {
    if (Param* p = ParamForSet(nameForLog, hash, AnimatorParameterType::Float)) p->value = value;
}
// Unlike the setters, reading checks no type and doesn't warn: an unknown name reads as 0, and so
// as false through GetBool.
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(StringToHash(name));
    return p ? p->value : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Stored as float, so integers are exact up to 16777216 in magnitude; larger ones may be
    // rounded.
    if (Param* p = ParamForSet(name, StringToHash(name), AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
// The cast drops the fraction, so a float parameter at 2.7 reads as 2.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = ParamForSet(name, StringToHash(name), AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = ParamForSet(name, StringToHash(name), AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = ParamForSet(name, StringToHash(name), AnimatorParameterType::Trigger)) p->value = 0;
}

void Animator::Enter(const AnimatorStateDef* state, float normalizedTime) {
    current_ = state;
    // Converts plays to seconds: 0.25 into a state of length 2 starts at 0.5 s. Negative and
    // non-finite positions start at 0. There is no upper clamp, so 1.5 gives 3 s, which the next
    // effective Advance cuts to 2 unless the state loops.
    time_ = state && std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) * state->length : 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorStateDef* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        WarnOnce(StringToHash(stateName), "no state '" + std::string(stateName) + "'");
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
    // Zero is reserved for "the current state" and is tested before any lookup. With no current
    // state, Enter just leaves the time at 0.
    if (stateHash == 0) {
        Enter(current_, normalizedTime);
        return;
    }
    if (controller_)
        for (const auto& s : controller_->states)
            if (StringToHash(s.name) == stateHash) return Enter(&s, normalizedTime);
    WarnOnce(stateHash, "no state of hash " + std::to_string(stateHash));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    // info.name is a view into the controller's state, so it must not be kept beyond that
    // controller.
    AnimatorStateInfo info;
    if (!current_) return info;
    info.name = current_->name;
    info.shortNameHash = StringToHash(current_->name);
    info.length = current_->length;
    info.loop = current_->loop;
    info.normalizedTime = current_->length > 0 ? time_ / current_->length : 1;
    return info;
}

std::string_view Animator::CurrentStateName() const { return current_ ? std::string_view(current_->name) : std::string_view(); }

// Needs a current state; Advance returns early without one. All tests must pass, so a transition
// with neither conditions nor exit time holds at once.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != current_->name) return false;
    if (t.from.empty() && t.to == current_->name) return false;  // "any state" never re-enters itself
    if (t.hasExitTime) {
        // The position isn't wrapped: in a looping state an exitTime of 0.5 is met from the middle
        // of the first play onwards, not just in the second half of each loop. A state of length 0
        // counts as fully played, which also avoids dividing by zero.
        float n = current_->length > 0 ? time_ / current_->length : 1;
        if (n < t.exitTime) return false;
    }
    for (const auto& c : t.conditions) {
        const Param* p = FindParam(StringToHash(c.parameter));
        // A parameter that isn't found counts as 0, so "ifNot" passes and "if" fails.
        float v = p ? p->value : 0;
        using M = AnimatorCondition::Mode;
        bool ok = c.mode == M::If        ? v != 0
                  : c.mode == M::IfNot   ? v == 0
                  : c.mode == M::Greater ? v > c.threshold
                  : c.mode == M::Less    ? v < c.threshold
                  : c.mode == M::Equals  ? v == c.threshold
                                         : v != c.threshold;
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!current_ || !std::isfinite(seconds) || seconds <= 0) return;
    float rate = current_->speed * speed;
    if (!current_->speedParameter.empty()) rate *= GetFloat(current_->speedParameter);
    // The rate is state speed times Animator speed times the optional parameter: 1 * 2 * 0.5 over
    // 0.1 s adds 0.1 s. A negative product is held at 0, so time stands still rather than running
    // backwards; transitions are still tested.
    time_ += seconds * std::max(rate, 0.0f);
    // Holding at the end keeps the normalised time at 1 or less, so a non-looping state never
    // satisfies an exitTime above 1.
    if (!current_->loop) time_ = std::min(time_, current_->length);
    // One transition a frame, so a ring of transitions that all hold cannot spin.
    for (const auto& t : controller_->transitions) {
        // List order is priority: the first transition that holds is taken and later ones are not
        // looked at in this step.
        if (!Holds(t)) continue;
        // Only triggers named by the taken transition are reset; others stay set for a later step.
        // Bools keep their value even though they share the storage.
        for (const auto& c : t.conditions)
            if (Param* p = FindParam(StringToHash(c.parameter)); p && p->type == AnimatorParameterType::Trigger)
                p->value = 0;  // consumed by the transition that used it
        // The new state starts at 0 and surplus time is dropped: a 0.4 s step through a 0.25 s
        // state doesn't carry 0.15 s over.
        Enter(controller_->FindState(t.to), 0);
        break;
    }
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
