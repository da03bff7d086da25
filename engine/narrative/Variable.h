#pragma once
// Flowchart variables: a key, a type and a value of that type.
#include <string>
#include <string_view>

namespace engine::narrative {

enum class VariableType { String, Integer, Boolean, Float };

struct Variable {
    std::string key;
    VariableType type = VariableType::String;
    std::string stringValue;
    int integerValue = 0;
    bool booleanValue = false;
    float floatValue = 0;

    // The value as text, as a variable reference in a line shows it.
    std::string ToText() const;
};

const char* VariableTypeName(VariableType type);
bool ParseVariableType(std::string_view name, VariableType& out);

}  // namespace engine::narrative
