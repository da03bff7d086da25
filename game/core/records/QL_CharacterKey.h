#pragma once
// Character keys compare ignoring ASCII case: the content records write "Mirel" where the
// speakers and the term names write "mirel". Every lookup of a character by key goes through
// this; the keys themselves are stored as they were written.
#include <string_view>

inline bool QL_SameCharacterKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
