#pragma once
// Text fields of saved records may be absent (written as null, read back as none), which the game
// tells apart from an empty text (a quick save with an empty block name is not a valid resume).
#include <optional>
#include <string>

using QL_Text = std::optional<std::string>;

// True when the text is present and not empty.
inline bool QL_HasText(const QL_Text& text) { return text && !text->empty(); }
