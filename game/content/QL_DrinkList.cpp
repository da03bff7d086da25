// Content sheet "DrinkList": one row per predefined drink of the data files, in their order.
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

using namespace nc::content;
// Turns the predefined drinks of the shipped content into a table of text cells. The constructor
// writes one row per drink, keyed by its drink ID, and Columns() ties each cell position to a row
// field, so both lists must keep the same order.
std::span<const QL_TableColumn<QL_DrinkListRow>> QL_DrinkListRow::Columns() {
    static const QL_TableColumn<QL_DrinkListRow> columns[] = {
        {"idDrink", &QL_DrinkListRow::_idDrink},
        {"drinkName", &QL_DrinkListRow::_drinkName},
        {"baseIngredients", &QL_DrinkListRow::_baseIngredients},
        {"primaryIngredients", &QL_DrinkListRow::_primaryIngredients},
        {"secondaryIngredients", &QL_DrinkListRow::_secondaryIngredients},
        {"latteArt", &QL_DrinkListRow::_latteArt},
        {"unlock", &QL_DrinkListRow::_unlock},
        {"description", &QL_DrinkListRow::_description},
    };
    return columns;
}

QL_DrinkList::QL_DrinkList() {
    // Eight cells match the eight columns by position: the seventh, "true" or "false", belongs to
    // unlock. A cell added or moved here needs the same change in Columns(), or later values land
    // in the wrong fields.
    for (const auto& d : QL_ShippedContent().predefinedDrinks)
        Rows.emplace_back(d->drinkID, std::vector<std::string>{d->drinkID, d->drinkName,
                                                               std::string(IngredientName(d->baseIngredient)),
                                                               std::string(IngredientName(d->primaryIngredient)),
                                                               std::string(IngredientName(d->secondaryIngredient)),
                                                               d->enableLatteArt ? "true" : "false",
                                                               d->unlock ? "true" : "false", d->description});
}
