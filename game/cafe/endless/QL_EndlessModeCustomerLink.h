#pragma once
// What the endless generator asks of the skeletal customer on stage: spawn or reuse the one
// customer object, play its animations, find its face for the cut-in camera, clear it. The
// scene installs the skeletal character; without one the default only remembers who stands there.
#include <optional>
#include <string>

#include "engine/core/Math.h"

class QL_ScriptableCharacterData;

class QL_EndlessModeCustomerLink {
public:
    virtual ~QL_EndlessModeCustomerLink() = default;
    // Creates the customer object the first time, later reuses it, with the character's name,
    // skeleton and the stage placement.
    virtual void Spawn(const QL_ScriptableCharacterData& character) {
        exists = true;
        (void)character;
    }
    virtual bool Exists() const { return exists; }
    virtual void Destroy() { exists = false; }
    // Plays a named animation; its duration in seconds, or none when the skeleton lacks it.
    virtual std::optional<float> RunAnimation(const std::string& /*name*/, bool /*loop*/, bool /*showPhone*/) {
        return 1.0f;
    }
    // World position of the face bone; none when the skeleton has no such bone.
    virtual std::optional<engine::Vector3> FaceBonePosition() const { return std::nullopt; }
    // The skeleton object's position (the fallback framing).
    virtual engine::Vector3 ObjectPosition() const { return {}; }
    // World x of the active stage's point of that name.
    virtual float StagePointX(const std::string& /*position*/) const { return 0; }

protected:
    bool exists = false;
};
