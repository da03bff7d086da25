#pragma once
// The tags a line of dialogue may carry, written in braces:
//   {b} {/b} bold, {i} {/i} italic, {color=red} or {color=#RRGGBB[AA]} ... {/color} colour,
//   {w=0.5} wait seconds ({w} one second), {wi} wait for input, {wc} wait for input then clear,
//   {c} clear, {$key} a flowchart variable's value.
// A literal brace or backslash is escaped with a backslash: \{ \} \\ . Any other brace pair is
// an unknown tag and is shown as written, so an author sees the mistake.
#include <string>
#include <string_view>
#include <vector>

namespace engine::narrative {

enum class TokenType {
    Text,
    BoldStart,
    BoldEnd,
    ItalicStart,
    ItalicEnd,
    ColorStart,
    ColorEnd,
    Wait,
    WaitForInput,
    WaitForInputAndClear,
    Clear,
    Variable,
};

struct TextToken {
    TokenType type = TokenType::Text;
    std::string text;   // Text: the literal characters (escapes resolved); Variable: the key;
                        // ColorStart: the colour parameter
    float seconds = 0;  // Wait
};

// Splits a line into tokens; an unclosed "{" and unknown tags become literal text.
std::vector<TextToken> TokenizeText(std::string_view text);

// Escapes every tag character so the text shows literally.
std::string EscapeTags(std::string_view text);
void AppendEscaped(std::string& out, std::string_view text);

// The text as a reader sees it: tags removed, escapes resolved (the chat log and tests use it).
std::string StripTags(std::string_view text);

// Tags that are not part of the set above, as written (the content checker reports them).
std::vector<std::string> UnknownTags(std::string_view text);

// Style tags ({b} {i} {color=...}) that are closed without being open, closed out of order or
// never closed, as messages (the content checker reports them).
std::vector<std::string> UnbalancedTags(std::string_view text);

}  // namespace engine::narrative
