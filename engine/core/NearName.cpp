#include "engine/core/NearName.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr size_t kLongestCompared = 80;  // keeps the comparison cheap on hostile input

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edit distance with adjacent swaps, letter case ignored; stops counting past `limit`.
size_t Distance(std::string_view a, std::string_view b, size_t limit) {
    const size_t n = a.size(), m = b.size();
    if ((n > m ? n - m : m - n) > limit) return limit + 1;
    std::vector<size_t> prev2(m + 1), prev(m + 1), cur(m + 1);
    for (size_t j = 0; j <= m; ++j) prev[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        cur[0] = i;
        size_t rowBest = cur[0];
        for (size_t j = 1; j <= m; ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            size_t d = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                d = std::min(d, prev2[j - 2] + 1);
            cur[j] = d;
            rowBest = std::min(rowBest, d);
        }
        if (rowBest > limit) return limit + 1;
        std::swap(prev2, prev);
        std::swap(prev, cur);
    }
    return prev[m];
}

}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
    if (name.empty() || name.size() > kLongestCompared) return {};
    // Short names allow one slip, longer ones one in four letters, at most three.
    const size_t limit = std::min<size_t>(3, std::max<size_t>(1, name.size() / 4));
    std::string best;
    size_t bestDistance = limit + 1;
    for (const auto& c : candidates) {
        if (c.empty() || c == name || c.size() > kLongestCompared) continue;
        size_t d = Distance(name, c, limit);
        // A name cut short ("disableIngredients" for "disableIngredientsList") is near too, after
        // any true slip.
        if (d > limit && name.size() >= 4 && c.size() > name.size()) {
            bool prefix = true;
            for (size_t i = 0; prefix && i < name.size(); ++i) prefix = Lower(name[i]) == Lower(c[i]);
            if (prefix) d = limit;
        }
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
    const std::string near = NearestName(name, candidates);
    return near.empty() ? std::string() : "; did you mean \"" + near + "\"?";
}

}  // namespace engine
