/*
 * Finds the candidate closest to a given name and words it as a hint. DidYouMean calls
 * NearestName, which bounds Distance by a limit that grows with the name's length; no match gives
 * an empty text.
 */
#include "engine/platform/NearName.h"

#include <algorithm>
#include <cctype>

namespace engine::platform {

namespace {

// tolower is undefined for most negative values, hence the unsigned cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits (insert, delete, change, swap two neighbours) between the two, letter case aside;
// stops counting past `limit`.
size_t Distance(std::string_view a, std::string_view b, size_t limit) {
    const size_t n = a.size(), m = b.size();
    // The length difference alone needs that many edits, so the table can be skipped.
    if ((n > m ? n - m : m - n) > limit) return limit + 1;
    // Three rows suffice: a swap looks back two rows, the other edits at most one.
    std::vector<size_t> prev2(m + 1), prev(m + 1), cur(m + 1);
    for (size_t j = 0; j <= m; ++j) prev[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        cur[0] = i;
        size_t best = cur[0];
        for (size_t j = 1; j <= m; ++j) {
            const size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            // Neighbours swapped, as in "hgih" for "high", cost one edit instead of two.
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                cur[j] = std::min(cur[j], prev2[j - 2] + 1);
            best = std::min(best, cur[j]);
        }
        // Once a whole row exceeds the limit, no later row can come back within it.
        if (best > limit) return limit + 1;
        prev2.swap(prev);
        prev.swap(cur);
    }
    return prev[m];
}

}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
    if (name.empty()) return {};
    // Short names allow one slip, longer ones two, long ids three.
    const size_t limit = name.size() <= 4 ? 1 : name.size() <= 12 ? 2 : 3;
    std::string best;
    // Starting one past the limit admits only names within it; on a tie the earlier candidate
    // stays.
    size_t bestDistance = limit + 1;
    for (const auto& c : candidates) {
        if (c == name) continue;
        const size_t d = Distance(name, c, limit);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
    const std::string near = NearestName(name, candidates);
    return near.empty() ? std::string() : " (did you mean '" + near + "'?)";
}

}  // namespace engine::platform
