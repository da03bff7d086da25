#pragma once
// A small state machine of named animation states, as sprite effects and UI buttons use it:
// parameters (float, int, bool, trigger), transitions with conditions, Play by name or hash,
// and the current state with its normalised time. Headless it only keeps time.
//
// Controllers are built in code or read from a small JSON file:
//   { "parameters":  [ { "name": "speed", "type": "float", "default": 1 },
//                      { "name": "Pressed", "type": "trigger" } ],
//     "states":      [ { "name": "Normal", "length": 1, "loop": true, "speedParameter": "speed" },
//                      { "name": "Pressed", "length": 0.25, "loop": false } ],
//     "defaultState": "Normal",
//     "transitions": [ { "from": "Normal", "to": "Pressed",
//                        "conditions": [ { "parameter": "Pressed", "mode": "if" } ] },
//                      { "from": "Pressed", "to": "Normal", "exitTime": 1 } ] }
// Condition modes: "if", "ifNot" (bool, trigger), "greater", "less", "equals", "notEqual"
// (float, int; "threshold"). A transition without "from" leaves any state. A transition with
// "exitTime" also waits until the state's normalised time reaches it. A trigger stays set
// until a transition that tests it is taken (or ResetTrigger): each SetTrigger moves once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;
};

struct AnimatorCondition {
    enum class Mode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1;  // seconds of one play at speed 1
    bool loop = true;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed; empty: none
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorTransition> transitions;

    const AnimatorStateDef* FindState(std::string_view stateName) const;
    // Reads a controller file's text; on a problem `error` names the file and the entry and
    // null is returned.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, const std::string& fileLabel,
                                                        std::string& error);
    // Reads a controller file; a missing or damaged file logs one error and gives null.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

struct AnimatorStateInfo {
    std::string_view name;  // empty: no state (no controller)
    int shortNameHash = 0;
    float length = 0;
    bool loop = false;
    // Plays so far: 0.5 halfway through the first play, 2.25 a quarter into the third loop.
    float normalizedTime = 0;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
public:
    // Stable hash of a state or parameter name, as Play and the setters take it.
    static int StringToHash(std::string_view name);

    float speed = 1;

    // Sets the controller (may be done at run time): parameters take their defaults and the
    // default state starts.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

    // An unknown parameter logs one warning per name and is otherwise ignored.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int hash, float value, std::string_view nameForLog = {});
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Starts the state from the normalised time. Hash 0 restarts the current state; an unknown
    // name logs a warning and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void Play(int stateHash, float normalizedTime = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    std::string_view CurrentStateName() const;

    // Advances by seconds now (Update does it with the frame's game time).
    void Advance(float seconds);
    void Update() override;

private:
    struct Param {
        int hash;
        AnimatorParameterType type;
        float value;
    };
    Param* FindParam(int hash);
    const Param* FindParam(int hash) const;
    Param* ParamForSet(std::string_view name, int hash, AnimatorParameterType type);
    void WarnOnce(int hash, std::string_view what);
    bool Holds(const AnimatorTransition& t) const;
    void Enter(const AnimatorStateDef* state, float normalizedTime);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    const AnimatorStateDef* current_ = nullptr;
    float time_ = 0;  // seconds in the current state (at speed)
    std::vector<int> warned_;
};

}  // namespace engine
