#pragma once
// "Did you mean": the known name nearest to a mistyped one, for messages about names a writer
// types (speakers, records, blocks, terms).
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// The candidate nearest to `name` when it is near enough to be a typing slip (letter case,
// a dropped, doubled, swapped or wrong letter or two); empty when none is.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);
// " (did you mean 'X'?)" for that candidate, or "".
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace engine::platform
