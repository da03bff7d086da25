#pragma once
// How the narrative layer finds a line's text in the current language: the term tables of the
// localisation module unless another lookup is installed; a line without a term shows the text
// written in the flowchart.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::narrative {

using TermLookup = std::function<std::optional<std::string>(std::string_view key)>;

void SetTermLookup(TermLookup lookup);
// The term's text in the current language; nothing when there is no lookup or no text.
std::optional<std::string> LookupTerm(std::string_view key);

}  // namespace engine::narrative
