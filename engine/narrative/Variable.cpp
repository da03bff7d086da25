/*
 * Turns a variable's typed value into text, and converts value types to and from their names.
 */
#include "engine/narrative/Variable.h"

#include <cstdio>

namespace engine::narrative {

// Only the value field that type selects is read. Floats use %g, so six significant digits and no
// trailing zeros: 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
std::string Variable::ToText() const {
    switch (type) {
        case VariableType::String: return stringValue;
        case VariableType::Integer: return std::to_string(integerValue);
        case VariableType::Boolean: return booleanValue ? "true" : "false";
        case VariableType::Float: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", static_cast<double>(floatValue));
            return buf;
        }
    }
    return {};
}

const char* VariableTypeName(VariableType type) {
    switch (type) {
        case VariableType::String: return "string";
        case VariableType::Integer: return "integer";
        case VariableType::Boolean: return "boolean";
        case VariableType::Float: return "float";
    }
    return "string";
}

// Names match exactly, case included. An unknown name returns false and leaves out as it was.
bool ParseVariableType(std::string_view name, VariableType& out) {
    if (name == "string") out = VariableType::String;
    else if (name == "integer") out = VariableType::Integer;
    else if (name == "boolean") out = VariableType::Boolean;
    else if (name == "float") out = VariableType::Float;
    else return false;
    return true;
}

}  // namespace engine::narrative
