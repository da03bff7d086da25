#pragma once
// The plain class name of a type, for log lines that name a type.
#include <string_view>

template <class T>
constexpr std::string_view QL_TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return "unknown";
    start += 4;
    auto end = f.find_first_of(";]", start);
    std::string_view full = f.substr(start, end - start);
    // Drop namespaces but keep template arguments whole.
    auto lt = full.find('<');
    auto head = full.substr(0, lt);
    auto colon = head.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}
