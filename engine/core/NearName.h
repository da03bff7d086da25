#pragma once
// "Did you mean" for a name that names nothing: the known name a slip of the keyboard most
// likely came from (one or two letters wrong, missing, doubled or swapped, or the letter case).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The candidate nearest to `name`, when it is near enough to be a likely slip; empty otherwise.
// Letter case alone counts as nearest. Very long names are not compared (no suggestion).
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);
// "; did you mean \"X\"?" for the nearest candidate, or empty text when none is near.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace engine
