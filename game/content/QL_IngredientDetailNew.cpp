// Content sheet "IngredientDetailNew": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

// Holds the ingredient stats as literals and flattens them into a table of text cells. Each
// literal groups its numbers by stat, three slots to a stat, while the columns group them by slot,
// so the constructor reorders them on the way. Columns() then names each cell position and the
// field it fills.
const std::vector<IngredientRow>& IngredientRows() {
    // Row order matters: the table keeps it, and a lookup by enum value takes that value as the
    // row's position. The list is built on the first call and the returned reference stays valid
    // afterwards.
    static const std::vector<IngredientRow> rows = {
        {Ing::coffee, "Coffee", {3, 2, 1}, {0, 0, 0}, {0, 0, 0}, {4, 3, 2}, 1, 0, "Coffee"},
        {Ing::tea, "Tea", {4, 3, 2}, {2, 1, 0}, {0, 0, 0}, {3, 2, 1}, 1, 0, "Tea"},
        {Ing::milk, "Milk", {2, 1, 0}, {3, 2, 1}, {1, 0, 0}, {0, 0, 0}, 1, 1, "Milk"},
        {Ing::greentea, "Green tea", {2, 1, 0}, {0, 0, 0}, {0, 0, 0}, {4, 3, 2}, 1, 0, "Green tea"},
        {Ing::chocolate, "Chocolate", {0, 0, 0}, {2, 1, 0}, {2, 1, 0}, {4, 3, 2}, 1, 0, "Chocolate"},
        {Ing::ginger, "Ginger", {4, 3, 2}, {0, 0, 0}, {1, 0, 0}, {4, 3, 1}, 0, 1, "Ginger"},
        {Ing::cinnamon, "Cinnamon", {4, 3, 1}, {0, 0, 0}, {4, 3, 2}, {1, 0, 0}, 0, 1, "Cinnamon"},
        {Ing::lemon, "Lemon", {1, 0, 0}, {1, 2, 1}, {1, 0, 0}, {4, 3, 2}, 0, 1, "Lemon"},
        {Ing::mint, "Mint", {0, 0, 0}, {4, 4, 3}, {3, 1, 0}, {2, 2, 0}, 0, 1, "Mint"},
        {Ing::honey, "Honey", {1, 0, 0}, {1, 0, 0}, {4, 4, 3}, {0, 0, 0}, 0, 1, "Honey"},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

std::span<const QL_TableColumn<QL_IngredientDetailNewRow>> QL_IngredientDetailNewRow::Columns() {
    // The twelve stat columns run slot by slot (base, primary, secondary), with warmth, coolness,
    // sweetness and bitterness inside each, matching the constructor's loops.
    static const QL_TableColumn<QL_IngredientDetailNewRow> columns[] = {
        {"ingredientID", &QL_IngredientDetailNewRow::_ingredientID},
        {"ingredientName", &QL_IngredientDetailNewRow::_ingredientName},
        {"warmthBase", &QL_IngredientDetailNewRow::_warmthBase},
        {"coolnessBase", &QL_IngredientDetailNewRow::_coolnessBase},
        {"sweetnessBase", &QL_IngredientDetailNewRow::_sweetnessBase},
        {"bitternessBase", &QL_IngredientDetailNewRow::_bitternessBase},
        {"warmthPrimary", &QL_IngredientDetailNewRow::_warmthPrimary},
        {"coolnessPrimary", &QL_IngredientDetailNewRow::_coolnessPrimary},
        {"sweetnessPrimary", &QL_IngredientDetailNewRow::_sweetnessPrimary},
        {"bitternessPrimary", &QL_IngredientDetailNewRow::_bitternessPrimary},
        {"warmthSecondary", &QL_IngredientDetailNewRow::_warmthSecondary},
        {"coolnessSecondary", &QL_IngredientDetailNewRow::_coolnessSecondary},
        {"sweetnessSecondary", &QL_IngredientDetailNewRow::_sweetnessSecondary},
        {"bitternessSecondary", &QL_IngredientDetailNewRow::_bitternessSecondary},
        {"base_allow", &QL_IngredientDetailNewRow::_base_allow},
        {"mix_allow", &QL_IngredientDetailNewRow::_mix_allow},
        {"description", &QL_IngredientDetailNewRow::_description},
    };
    return columns;
}

QL_IngredientDetailNew::QL_IngredientDetailNew() {
    for (const auto& r : IngredientRows()) {
        const std::string id(IngredientName(r.id));
        std::vector<std::string> cells{id, r.name};
        // The slot is the outer loop, so one stat's numbers end up four cells apart: a warmth of
        // {4, 3, 2} fills cells 2, 6 and 10, counted from 0, which are warmthBase, warmthPrimary
        // and warmthSecondary.
        for (size_t slot = 0; slot < 3; ++slot)
            for (const auto* stat : {&r.warmth, &r.coolness, &r.sweetness, &r.bitterness})
                cells.push_back(std::to_string((*stat)[slot]));
        // The last three cells, 14 to 16, complete the seventeen columns.
        cells.push_back(std::to_string(r.baseAllow));
        cells.push_back(std::to_string(r.mixAllow));
        cells.push_back(r.description);
        Rows.emplace_back(id, cells);
    }
}
