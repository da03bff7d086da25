/*
 * Gathers the character name terms into one record per character, joining a character's display
 * name with the name shown while unknown. Both kinds of term reduce to the same key, so
 * "characterName/mirel" and "characterName/mirelUnknownName" meet under "mirel".
 */
#include <cctype>

#include "engine/localization/Localization.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/registry/QL_Static.h"

QL_OrderedMap<std::string, std::shared_ptr<QL_CharacterNameLocalizationData>>
QL_Localizer::GetLocalizationCharacterName() const {
    QL_OrderedMap<std::string, std::shared_ptr<QL_CharacterNameLocalizationData>> out;
    const std::string unknownSuffix = "UnknownName";
    for (const auto& term : engine::Localization::GetTermsList()) {
        if (!term.starts_with(CHARACTERNAME)) continue;
        if (term.ends_with(unknownSuffix)) {
            std::string key = KeyOf(term, unknownSuffix);
            auto it = out.find(key);
            if (it != out.end()) {
                // The plain term came first, so its default unknown name is replaced in the record
                // already stored.
                it->second->unknownName = TermText(term);
                continue;
            }
            auto record = std::make_shared<QL_CharacterNameLocalizationData>();
            record->characterName = key;
            // The key is empty for a term that is just the prefix and suffix, leaving no first
            // letter to raise.
            if (!record->characterName.empty())
                record->characterName[0] =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(record->characterName[0])));
            record->unknownName = TermText(term);
            out.insert(key, record);
            continue;
        }
        std::string key = KeyOf(term, "");
        if (out.contains(key)) continue;
        auto record = std::make_shared<QL_CharacterNameLocalizationData>();
        record->characterName = TermText(term);
        // Stays unless an unknown-name term for the same key follows later in the table.
        record->unknownName = QL_Static::DEFAULT_UNKNOWN_NAME;
        out.insert(key, record);
    }
    return out;
}
