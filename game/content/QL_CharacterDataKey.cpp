// Content sheet "CharacterDataKey": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

// These rows feed two readers: FillTables copies them into the library's character records, and
// the QL_CharacterDataKey constructor below turns them into text cells. An edit here therefore
// reaches both. The keys and their order match rowIds and rowNames of QL_CharacterDataKey, so add,
// remove or move a name in all three places together.
const std::vector<CharacterRow>& CharacterRows() {
    static const std::vector<CharacterRow> rows = {
        {"Mirel", "generalInfoMirel", "descriptionMirel", "mirel-look_front_HP_smile", "mirel-look_front_pissed", 0, false},
        {"Corrin", "generalInfoCorrin", "descriptionCorrin", "corrin-look_front_laugh", "corrin-look_front_bitter", 0, false},
        {"Odalys", "generalInfoOdalys", "descriptionOdalys", "odalys-look_front_chill", "odalys-look_front_dude", 3, true},
        {"Kessa", "generalInfoKessa", "descriptionKessa", "kessa-look_front_smile", "kessa-look_front_huh", 5, false},
        {"Brannoc", "generalInfoBrannoc", "descriptionBrannoc", "brannoc-look_front_HP_smile", "brannoc-look_front_frown", 3, false},
        {"Osric", "generalInfoOsric", "descriptionOsric", "osric-look_front_smile", "osric-look_front_angry", 0, false},
        {"Lisette", "generalInfoLisette", "descriptionLisette", "lisette-look_front_laughwink", "lisette-look_front_sigh", 0, false},
        {"Hollis", "generalInfoHollis", "descriptionHollis", "hollis-look_front_grin", "hollis-look_front_angry", 0, false},
        {"Zephan", "generalInfoZephan", "descriptionZephan", "zephan-look_front_laugh", "zephan-look_front_angry", 0, false},
        {"Nerine", "generalInfoNerine", "descriptionNerine", "nerine-look_front_laugh", "nerine-look_front_panic", 0, false},
        {"Anselm", "generalInfoAnselm", "descriptionAnselm", "anselm-look_front_laugh", "anselm-look_front_angry", 0, false},
        {"Werebrannoc", "generalInfoWerebrannoc", "descriptionWerebrannoc", "werebrannoc-look_front_calm", "werebrannoc-look_front_slam", 0, false},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

// Pairs each heading with the member it fills. Position matters: the entries must stay in the
// order in which the constructor below lists its cells.
std::span<const QL_TableColumn<QL_CharacterDataKeyRow>> QL_CharacterDataKeyRow::Columns() {
    // The returned span owns nothing, so the array has to be static; an ordinary local would leave
    // the span pointing at a dead stack frame.
    static const QL_TableColumn<QL_CharacterDataKeyRow> columns[] = {
        {"characterKey", &QL_CharacterDataKeyRow::_characterKey},
        {"generalInfoKey", &QL_CharacterDataKeyRow::_generalInfoKey},
        {"descriptionKey", &QL_CharacterDataKeyRow::_descriptionKey},
        {"drinkCutInCorrect", &QL_CharacterDataKeyRow::_drinkCutInCorrect},
        {"drinkCutInWrong", &QL_CharacterDataKeyRow::_drinkCutInWrong},
        {"basseAffection", &QL_CharacterDataKeyRow::_basseAffection},
        {"unlock", &QL_CharacterDataKeyRow::_unlock},
    };
    return columns;
}

// Flattens each typed row to seven text cells. Odalys becomes "Odalys", "generalInfoOdalys",
// "descriptionOdalys", "odalys-look_front_chill", "odalys-look_front_dude", "3", "true". The
// unlock flag is written out as a word because std::to_string would turn it into "1" or "0".
QL_CharacterDataKey::QL_CharacterDataKey() {
    for (const auto& r : CharacterRows())
        Rows.emplace_back(r.key, std::vector<std::string>{r.key, r.generalInfoKey, r.descriptionKey, r.correctAnimation,
                                                          r.wrongAnimation, std::to_string(r.baseAffection),
                                                          r.unlock ? "true" : "false"});
}
