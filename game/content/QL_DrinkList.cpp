// Content sheet "DrinkList": literal rows in authoring order.
#include "game/content/QL_ContentRows.h"
#include "game/content/QL_ContentTables.h"

namespace nc::content {

const std::vector<DrinkRow>& DrinkRows() {
    static const std::vector<DrinkRow> rows = {
        {"Bedchamber", "Bedchamber", Ing::milk, Ing::cinnamon, Ing::honey, false, false, "A cup for those longing for a deep slumber"},
        {"BitterHeart", "Bitter Heart", Ing::chocolate, Ing::ginger, Ing::cinnamon, false, false, "Shadows that will help you try to hide"},
        {"BlackLemon", "Black Lemon", Ing::coffee, Ing::coffee, Ing::lemon, false, false, "Unlikely perfect combination of sour and bitter"},
        {"BlackMagic", "Black Magic", Ing::coffee, Ing::mint, Ing::honey, false, false, "Sweet, cool, and magically wakes you up"},
        {"CaffLatte", "Caffé Latte", Ing::coffee, Ing::milk, Ing::milk, true, true, "Boost of caffeine under milk dominance"},
        {"Cappuccino", "Cappuccino", Ing::coffee, Ing::coffee, Ing::milk, true, true, "Italian delight"},
        {"ChocobeeMiruku", "Chocobee Miruku", Ing::chocolate, Ing::honey, Ing::milk, false, false, "Nourishing healthy sweet chocolate"},
        {"CoughSyrup", "Cough Syrup", Ing::greentea, Ing::lemon, Ing::honey, false, false, "A cure for sore throat"},
        {"DarkChocolate", "Dark Chocolate", Ing::chocolate, Ing::chocolate, Ing::chocolate, false, true, "A warm and calming darkness"},
        {"Espresso", "Espresso", Ing::coffee, Ing::coffee, Ing::coffee, false, true, "Blacker than a moonless night, hotter and more bitter than hell itself"},
        {"BrannocHad", "Brannoc Had", Ing::tea, Ing::milk, Ing::ginger, false, false, "Ginger chai latte, good to calm yet warm your nerve"},
        {"GingerbreadCoffee", "Gingerbread Coffee", Ing::coffee, Ing::ginger, Ing::cinnamon, false, false, "Brown sugar sweetened drink to satisfy the cookie monster"},
        {"GingerLatte", "Ginger Latte", Ing::coffee, Ing::ginger, Ing::milk, false, false, "Warm energy boost perfect for a cold evening"},
        {"GreenTeaLatte", "Green Tea Latte", Ing::greentea, Ing::milk, Ing::milk, true, true, "A sweet savory with a hint of bitterness for the heart"},
        {"JaheTubruk", "Jahe Tubruk", Ing::coffee, Ing::coffee, Ing::ginger, false, false, "Ginger with grounded coffee left in the cup, originally from Indonesia"},
        {"LeMenthol", "Le Menthol", Ing::milk, Ing::mint, Ing::lemon, false, false, "Sour and cool, with a hint of home"},
        {"LemonySnippet", "Lemony Snippet", Ing::milk, Ing::honey, Ing::lemon, false, false, "A fortunate tale in a cup"},
        {"Marrakech", "Marrakech", Ing::greentea, Ing::mint, Ing::mint, false, false, "Fresh and healthy drink from Morocco"},
        {"MasalaChai", "Masala Chai", Ing::tea, Ing::ginger, Ing::cinnamon, false, false, "Spiced tea drinks from southern Asia"},
        {"MidsummerNightsDream", "Midsummer Night's Dream", Ing::tea, Ing::lemon, Ing::honey, false, false, "Sweet and memorable like a summer time blues"},
        {"MilkyWay", "Milky Way", Ing::milk, Ing::honey, Ing::mint, false, false, "Sweet and cool like the outer space"},
        {"RussianTea", "Russian Tea", Ing::tea, Ing::lemon, Ing::cinnamon, false, false, "Despite the name, it's a totally American drink"},
        {"ShaiAdeni", "Shai Adeni", Ing::tea, Ing::milk, Ing::cinnamon, false, false, "Sweet spicy chai latte from the town of Aden, Yemen"},
        {"ShinGenmaicha", "Shin Genmaicha", Ing::greentea, Ing::greentea, Ing::cinnamon, false, false, "Variations of the Japanese brew in which the brown rice is mixed with ginger"},
        {"SpanishSahara", "Spanish Sahara", Ing::chocolate, Ing::milk, Ing::ginger, false, false, "Warm and cozy just like a day in Barcelona"},
        {"SpicedLady", "Spiced Lady", Ing::chocolate, Ing::milk, Ing::cinnamon, false, false, "British chocolate drink popular in the 90s"},
        {"STMJ", "STMJ", Ing::milk, Ing::ginger, Ing::honey, false, false, "Warm booster made of susu (milk), telur (egg), madu (honey), jahe (ginger) from Indonesia"},
        {"SugarandSpice", "Sugar and Spice", Ing::coffee, Ing::honey, Ing::cinnamon, false, false, "Spicy, sweet, and natural bliss in a cup"},
        {"TehTarik", "Teh Tarik", Ing::tea, Ing::tea, Ing::milk, false, false, "Tea and milk mixed by pulling the drinks between cups, originally from Malaysia"},
        {"TheGrinch", "The Grinch", Ing::greentea, Ing::ginger, Ing::cinnamon, false, false, "Green, spicy, and not everyone cup of tea"},
    };
    return rows;
}

}  // namespace nc::content

using namespace nc::content;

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
    for (const auto& r : DrinkRows())
        Rows.emplace_back(r.id, std::vector<std::string>{r.id, r.name, std::string(IngredientName(r.base)),
                                                         std::string(IngredientName(r.primary)),
                                                         std::string(IngredientName(r.secondary)),
                                                         r.latteArt ? "true" : "false", r.unlock ? "true" : "false",
                                                         r.description});
}
