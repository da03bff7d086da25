// Content sheet "BrewEventList": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

// Every call returns the same vector, and the const reference keeps one caller from changing what
// the next one reads. Order is authoring order, not text order: a string sort would move
// "Brew10-1" up next to the "Brew1-" rows. Compare whole ids, because a prefix test for "Brew1-3"
// also hits "Brew1-3-1". The ingredient list shrinks as the ids advance: six kinds in the "Brew1-"
// rows, four in "Brew2-" (ginger and honey gone), cinnamon and mint in "Brew3-" and "Brew4-", mint
// alone in "Brew5-", and an empty list from "Brew6-1" on.
const std::vector<BrewEventRow>& BrewEventRows() {
    // The vector is built on the first call, not at program start, so a static initialiser in
    // another source file can call this without depending on link order. C++ also makes concurrent
    // first calls wait until the rows are complete. Later calls cost no more than the return.
    static const std::vector<BrewEventRow> rows = {
        {"Brew1-1", "Odalys", {Ing::tea, Ing::ginger, Ing::honey, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew1-2", "Mirel", {Ing::tea, Ing::ginger, Ing::honey, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew1-3", "Corrin", {Ing::tea, Ing::ginger, Ing::honey, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew1-3-1", "Corrin", {Ing::tea, Ing::ginger, Ing::honey, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew1-4", "Corrin", {Ing::tea, Ing::ginger, Ing::honey, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 2},
        {"Brew2-1", "Kessa", {Ing::tea, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew2-2", "Odalys", {Ing::tea, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew2-3", "Brannoc", {Ing::tea, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew2-4", "Osric", {Ing::tea, Ing::lemon, Ing::cinnamon, Ing::mint}, "", 2},
        {"Brew3-1", "Hollis", {Ing::cinnamon, Ing::mint}, "", 2},
        {"Brew3-2", "Lisette", {Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew3-3", "Odalys", {Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew3-4", "Kessa", {Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew4-1", "Osric", {Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew4-1-1", "Osric", {Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew4-2", "Odalys", {Ing::cinnamon, Ing::mint}, "", 4},
        {"Brew4-3", "Mirel", {Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew4-4", "Brannoc", {Ing::cinnamon, Ing::mint}, "", 3},
        {"Brew5-1", "Zephan", {Ing::mint}, "", 1},
        {"Brew5-2", "Hollis", {Ing::mint}, "", 3},
        {"Brew5-3", "Nerine", {Ing::mint}, "", 3},
        {"Brew6-1", "Nerine", {}, "", 4},
        {"Brew6-2", "Odalys", {}, "", 3},
        {"Brew6-3", "Anselm", {}, "", 4},
        {"Brew7-1", "Brannoc", {}, "", 3},
        {"Brew7-2", "Corrin", {}, "", 4},
        {"Brew8-1", "Brannoc", {}, "", 3},
        {"Brew8-2", "Osric", {}, "", 4},
        {"Brew8-3", "Zephan", {}, "", 2},
        {"Brew9-1", "Nerine", {}, "", 4},
        {"Brew9-2", "Hollis", {}, "", 2},
        {"Brew9-3", "Lisette", {}, "", 4},
        {"Brew9-4", "Anselm", {}, "", 3},
        {"Brew10-1", "Odalys", {}, "Zephan", 1},
        {"Brew10-2", "Hollis", {}, "Zephan", 2},
        {"Brew11-1", "Corrin", {}, "", 4},
        {"Brew11-2", "Odalys", {}, "", 3},
        {"Brew11-3", "Mirel", {}, "", 4},
        {"Brew11-4", "Werebrannoc", {}, "", 2},
        {"Brew12-1", "Odalys", {}, "", 2},
        {"Brew12-2", "Brannoc", {}, "", 2},
        {"Brew12-3", "Lisette", {}, "", 3},
        {"Brew12-4", "NekoAnselm", {}, "", 2},
        {"Brew12-5", "Lisette", {}, "", 3},
        {"Brew12-6", "NekoAnselm", {}, "", 2},
        {"Brew13-1", "Kessa", {}, "", 4},
        {"Brew13-2", "Lisette", {}, "", 3},
    };
    // The reference stays good until static objects are destroyed at exit, so a caller may keep
    // pointers to rows.
    return rows;
}

}  // namespace nc::content
