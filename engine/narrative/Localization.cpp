/*
 * Finds a key's text through an installed callback, or through the module's own term tables when
 * the callback is empty, and turns empty text into nullopt so callers can fall back.
 */
#include "engine/narrative/Localization.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace engine::narrative {

namespace {
TermLookup& Lookup() {
    static TermLookup fn;
    return fn;
}
}  // namespace

void SetTermLookup(TermLookup lookup) { Lookup() = std::move(lookup); }

std::optional<std::string> LookupTerm(std::string_view key) {
    auto& fn = Lookup();
    if (!fn) {
        // The term tables of the localisation module, in the current language.
        if (const std::string* t = engine::Localization::Find(key); t && !t->empty()) return *t;
        return std::nullopt;
    }
    // A std::exception from the callback is logged and counts as no text, so the line still shows.
    try {
        auto r = fn(key);
        if (r && r->empty()) return std::nullopt;
        return r;
    } catch (const std::exception& e) {
        Log::Error(std::string("narrative: term lookup failed for '") + std::string(key) + "': " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine::narrative
