#pragma once
// Every field of the game's process-wide registry as text, by name: what a fresh start of the
// program holds can be held against what the registry holds later.
#include <map>
#include <string>

namespace nc::test {

using RegistryState = std::map<std::string, std::string>;

RegistryState DescribeRegistry();
// The registry as the program had it before the first test began.
const RegistryState& FreshRegistry();

}  // namespace nc::test
