/*
 * Turns a line of story text with brace tags into typed tokens, and checks or escapes such text.
 * TokenizeText scans once, hands what stands between a pair of braces to Classify, and gathers
 * everything else as literal text. StripTags and UnbalancedTags work on its tokens, while
 * UnknownTags scans the raw text by the same brace rules, because the tokens no longer tell a
 * rejected tag from plain text. Nothing here keeps state between calls.
 */
#include "engine/narrative/TextTags.h"

#include <cstdlib>

namespace engine::narrative {

namespace {

// The text is copied because strtof needs a terminating zero, which a string_view doesn't promise;
// the 32 character limit keeps the copy inside the buffer. On failure out is left untouched.
bool ParseSeconds(std::string_view s, float& out) {
    if (s.empty() || s.size() > 32) return false;
    char buf[40];
    s.copy(buf, s.size());
    buf[s.size()] = '\0';
    char* end = nullptr;
    float v = std::strtof(buf, &end);
    // The whole text must be a number, so "2s" fails at the "s". Writing !(v >= 0) instead of v <
    // 0 also turns away NaN, and the upper limit turns away infinity; 3600 itself passes.
    if (end == buf || *end != '\0' || !(v >= 0) || v > 3600) return false;
    out = v;
    return true;
}

// Classifies the inside of a brace pair; false for an unknown tag.
bool Classify(std::string_view inner, TextToken& tok) {
    // Splits at the first '=', so "w=0.5" gives name "w" and param "0.5". Each failing path
    // returns before tok is changed.
    std::string_view name = inner, param;
    bool hasParam = false;
    if (auto eq = inner.find('='); eq != std::string_view::npos) {
        name = inner.substr(0, eq);
        param = inner.substr(eq + 1);
        hasParam = true;
    }
    // A variable takes no parameter: "$name" becomes a Variable token with text "name", while "$"
    // alone and "$name=x" are unknown.
    if (!name.empty() && name[0] == '$' && !hasParam) {
        if (name.size() < 2) return false;
        tok.type = TokenType::Variable;
        tok.text = std::string(name.substr(1));
        return true;
    }
    if (!hasParam) {
        if (name == "b") tok.type = TokenType::BoldStart;
        else if (name == "/b") tok.type = TokenType::BoldEnd;
        else if (name == "i") tok.type = TokenType::ItalicStart;
        else if (name == "/i") tok.type = TokenType::ItalicEnd;
        else if (name == "/color") tok.type = TokenType::ColorEnd;
        else if (name == "wi") tok.type = TokenType::WaitForInput;
        else if (name == "wc") tok.type = TokenType::WaitForInputAndClear;
        else if (name == "c") tok.type = TokenType::Clear;
        else if (name == "w") {
            tok.type = TokenType::Wait;
            tok.seconds = 1;
        } else return false;
        return true;
    }
    if (name == "color" && !param.empty()) {
        tok.type = TokenType::ColorStart;
        tok.text = std::string(param);
        return true;
    }
    if (name == "w") {
        float s = 0;
        if (!ParseSeconds(param, s)) return false;
        tok.type = TokenType::Wait;
        tok.seconds = s;
        return true;
    }
    return false;
}

// Adds literal text, joining it to a preceding Text token. A new token's type is left at its
// default, which has to be Text.
void PushText(std::vector<TextToken>& out, std::string_view text) {
    if (text.empty()) return;
    if (!out.empty() && out.back().type == TokenType::Text) {
        out.back().text.append(text);
        return;
    }
    TextToken t;
    t.text = std::string(text);
    out.push_back(std::move(t));
}

}  // namespace

std::vector<TextToken> TokenizeText(std::string_view text) {
    std::vector<TextToken> out;
    std::string literal;
    size_t i = 0;
    auto flush = [&] {
        PushText(out, literal);
        literal.clear();
    };
    while (i < text.size()) {
        char ch = text[i];
        // A backslash escapes only a brace or another backslash; before any other character it
        // stays in the text.
        if (ch == '\\' && i + 1 < text.size() && (text[i + 1] == '{' || text[i + 1] == '}' || text[i + 1] == '\\')) {
            literal.push_back(text[i + 1]);
            i += 2;
            continue;
        }
        if (ch == '{') {
            size_t close = text.find('}', i + 1);
            size_t nextOpen = text.find('{', i + 1);
            // A brace opens a tag only if it closes before the next one opens. In "{a{b}" the
            // first brace is literal and "{b}" is still read as a tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                TextToken tok;
                if (Classify(inner, tok)) {
                    flush();
                    out.push_back(std::move(tok));
                } else {
                    // An unknown tag stays visible in the text, braces included.
                    literal.append(text.substr(i, close - i + 1));
                }
                i = close + 1;
                continue;
            }
        }
        literal.push_back(ch);
        ++i;
    }
    flush();
    return out;
}

// TokenizeText undoes this: "{b}" becomes "\{b\}", which reads back as the literal text "{b}".
void AppendEscaped(std::string& out, std::string_view text) {
    for (char ch : text) {
        if (ch == '{' || ch == '}' || ch == '\\') out.push_back('\\');
        out.push_back(ch);
    }
}

std::string EscapeTags(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    AppendEscaped(out, text);
    return out;
}

std::string StripTags(std::string_view text) {
    std::string out;
    for (const auto& t : TokenizeText(text))
        if (t.type == TokenType::Text) out += t.text;
    return out;
}

std::vector<std::string> UnknownTags(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        // Skipping any escaped character finds the same tags as TokenizeText, since only braces
        // and backslashes matter to the scan.
        if (text[i] == '\\' && i + 1 < text.size()) {
            i += 2;
            continue;
        }
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            size_t nextOpen = text.find('{', i + 1);
            if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
                // A brace that opens no tag is reported alone as "{".
                out.emplace_back(text.substr(i, 1));
                ++i;
                continue;
            }
            TextToken tok;
            if (!Classify(text.substr(i + 1, close - i - 1), tok)) out.emplace_back(text.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        ++i;
    }
    return out;
}

std::vector<std::string> UnbalancedTags(std::string_view text) {
    std::vector<std::string> out;
    std::vector<TokenType> open;
    auto name = [](TokenType t) {
        switch (t) {
            case TokenType::BoldStart:
            case TokenType::BoldEnd: return std::string("b");
            case TokenType::ItalicStart:
            case TokenType::ItalicEnd: return std::string("i");
            default: return std::string("color");
        }
    };
    for (const auto& tok : TokenizeText(text)) {
        TokenType start;
        switch (tok.type) {
            case TokenType::BoldStart:
            case TokenType::ItalicStart:
            case TokenType::ColorStart: open.push_back(tok.type); continue;
            case TokenType::BoldEnd: start = TokenType::BoldStart; break;
            case TokenType::ItalicEnd: start = TokenType::ItalicStart; break;
            case TokenType::ColorEnd: start = TokenType::ColorStart; break;
            default: continue;
        }
        const std::string closing = "{/" + name(start) + "}";
        if (open.empty()) out.push_back("'" + closing + "' closes no open tag");
        else if (open.back() != start) {
            out.push_back("'" + closing + "' closes '{" + name(open.back()) + "}' out of order");
            // The innermost tag is dropped even on a mismatch, so it isn't reported again as never
            // closed. "{b}{i}{/b}{/i}" gives two out of order messages and leaves nothing open.
            open.pop_back();
        } else open.pop_back();
    }
    for (TokenType t : open) out.push_back("'{" + name(t) + "}' is never closed");
    return out;
}

}  // namespace engine::narrative
