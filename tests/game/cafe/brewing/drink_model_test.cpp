/*
 * Checks how a drink is tiered, named, coloured and offered latte art, first through static
 * functions and then through a station and a picture widget built by hand. A drink is a list in
 * the order base, primary, secondary, and that order decides both the name and the colour. The
 * fixture fills static tables that the tested functions read, so a test sets up a case by editing
 * those tables and then calling the function. The tables outlive a test, which is why the fixture
 * empties them on both sides. The last test also switches the current language and sets it back.
 */
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/ui/UI.h"
#include "game/cafe/brewing/QL_DrinkImageUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "tests/support/World.h"

using engine::Color;
using I = QL_Static::Ingredients;
using Rec = std::shared_ptr<QL_ScriptableIngredient>;

namespace {

// A small content set: base-allowed coffee, tea and milk; mix-allowed milk, honey, lemon and
// cinnamon (a decoration).
struct DrinkFixture : ::testing::Test {
    nc::test::World world;
    // Holds the same shared records as the static ingredient list, so comparing a result with
    // r[kind] checks identity and a change made here is seen by the tested code.
    std::map<I, Rec> r;

    // Registers one ingredient under its kind and its localised name under its id. A base
    // ingredient is not mix-allowed by default and a non-base one is, so a kind that is both has
    // to be adjusted after the call.
    Rec Make(I kind, const std::string& id, const std::string& name, int base, Color color, bool decoration = false) {
        auto x = std::make_shared<QL_ScriptableIngredient>();
        x->ingredientType = kind;
        x->ingredientID = id;
        x->ingredientName = name;
        x->base_allow = base;
        x->mix_allow = base ? 0 : 1;
        x->drinkColor = color;
        x->isDecoration = decoration;
        x->decorationSprite = id + "_deco";
        x->decorationTransparntBaseSprite = id + "_deco_clear";
        QL_Static::ingredientList[kind] = x;
        // The prefix tells the two names of an ingredient apart: "L-tea" can only come from this
        // table, "Tea" only from the record.
        QL_DrinkManager::ingredientsLocList[id] = "L-" + id;
        r[kind] = x;
        return x;
    }
    void SetUp() override {
        QL_Static::ingredientList.clear();
        QL_Static::allPredefinedDrinkList.clear();
        Make(I::coffee, "coffee", "Coffee", 1, {0.4f, 0.2f, 0.1f, 1});
        Make(I::tea, "tea", "Tea", 1, {0.8f, 0.5f, 0.2f, 0.5f});
        Make(I::milk, "milk", "Milk", 1, {1, 1, 0.9f, 1});
        // Milk is the one kind allowed as base and as mix, which the milk rows of the name table
        // and the latte art cases depend on.
        r[I::milk]->mix_allow = 1;
        Make(I::honey, "honey", "Honey", 0, {0.9f, 0.7f, 0.1f, 0.8f});
        Make(I::lemon, "lemon", "Lemon", 0, {1, 1, 0, 0.3f});
        Make(I::cinnamon, "cinnamon", "Cinnamon", 0, {0.5f, 0.3f, 0.1f, 1}, true);
        // The primary tag stands twice on purpose. Honey and lemon in coffee must give
        // "L-honey-L-lemon L-coffee (L-honey)", so replacing just the first match would leave a
        // raw tag behind.
        QL_DrinkManager::GENERAL_DRINKNAMEFORMULA = "[PRIMARY]-[SECONDARY] [BASE] ([PRIMARY])";
        QL_DrinkManager::SAMEINGREDIET_DRINKFORMULA = "[INGREDIENT] [BASE]";
        QL_DrinkManager::LATTE_DRINKNAMEFORMULA = "[BASE] latte";
    }
    // The formulas are static as well, and some tests overwrite the general one, so they are
    // emptied here and set again by the next SetUp.
    void TearDown() override {
        QL_Static::ingredientList.clear();
        QL_Static::allPredefinedDrinkList.clear();
        QL_DrinkManager::ingredientsLocList.clear();
        QL_DrinkManager::predifiendDrinkLocList.clear();
        QL_DrinkManager::GENERAL_DRINKNAMEFORMULA.clear();
        QL_DrinkManager::SAMEINGREDIET_DRINKFORMULA.clear();
        QL_DrinkManager::LATTE_DRINKNAMEFORMULA.clear();
    }
    // Arguments go in as base, primary, secondary. A kind that was not registered would come out
    // as a null record, because the map lookup inserts one.
    std::vector<Rec> L(I a, I b, I c) { return {r[a], r[b], r[c]}; }
    // Registers a recipe and returns the registered record itself, so a test can still change it
    // afterwards. A second recipe with the same id replaces the first.
    std::shared_ptr<QL_ScriptablePredefinedDrink> Recipe(const std::string& id, I a, I b, I c, bool latte) {
        auto d = std::make_shared<QL_ScriptablePredefinedDrink>();
        d->drinkID = id;
        d->drinkName = "Authored " + id;
        d->baseIngredient = a;
        d->primaryIngredient = b;
        d->secondaryIngredient = c;
        d->enableLatteArt = latte;
        QL_Static::allPredefinedDrinkList[id] = d;
        return d;
    }
};

// Zero is tier 0 and a negative amount is -1. Above that, tier 1 runs up to 3, tier 2 up to 5 and
// tier 3 beyond. Fractions belong to the tier above the bound they pass: 0.4 is 1, 3.2 is 2 and
// 5.5 is 3.
TEST(DrinkTier, Table) {
    const std::pair<float, int> cases[] = {{0, 0},  {1, 1},  {3, 1},  {3.2f, 2}, {4, 2},  {5, 2},
                                           {5.5f, 3}, {6, 3}, {20, 3}, {-1, -1},  {0.4f, 1}};
    for (auto [num, tier] : cases) EXPECT_EQ(QL_DrinkManager::GetTier(num), tier) << num;
    // The list keeps the argument order: 0, 2, 4 and 7 become tiers 0, 1, 2 and 3.
    EXPECT_EQ(QL_DrinkManager::GetDrinkTierList(0, 2, 4, 7), (std::vector<int>{0, 1, 2, 3}));
}

// Each row picks one branch of the naming rules. The names keep the case of the localised parts,
// since title-casing happens later, when the station shows the drink.
TEST_F(DrinkFixture, NameTable) {
    struct Case {
        I b, p, s;
        std::string name;
    };
    const Case cases[] = {
        {I::coffee, I::coffee, I::coffee, "L-coffee"},                        // same allowed: base alone
        {I::milk, I::milk, I::milk, "L-milk"},                                // milk base: base alone
        {I::tea, I::milk, I::milk, "L-tea latte"},                            // latte formula
        {I::tea, I::honey, I::honey, "L-honey L-tea"},                        // neither allowed, same
        {I::coffee, I::honey, I::lemon, "L-honey-L-lemon L-coffee (L-honey)"}, // neither allowed: general, every tag
        {I::coffee, I::coffee, I::honey, "L-honey L-coffee"},                 // P allowed, not milk
        {I::coffee, I::milk, I::coffee, "L-milk L-coffee"},                   // milk primary, base = secondary
        {I::milk, I::milk, I::honey, "L-honey L-milk"},                       // milk primary, base = primary
        {I::coffee, I::milk, I::honey, "L-milk-L-honey L-coffee (L-milk)"},   // milk primary, base neither
        {I::milk, I::honey, I::milk, "L-honey L-milk"},                       // milk secondary, base = secondary
        {I::coffee, I::honey, I::milk, "L-honey-L-milk L-coffee (L-honey)"},  // milk secondary, base differs
        {I::coffee, I::honey, I::tea, "L-honey L-coffee"},                    // secondary allowed, not milk
    };
    for (const Case& c : cases) EXPECT_EQ(QL_DrinkManager::GenerateDrinkName(L(c.b, c.p, c.s)), c.name);
    EXPECT_EQ(QL_DrinkManager::GenerateDrinkName({r[I::tea]}), "Tea");  // one ingredient: authored name
    // Two ingredients fit no rule: the result is an empty name and a logged error, not a partial
    // name.
    EXPECT_EQ(QL_DrinkManager::GenerateDrinkName({r[I::tea], r[I::milk]}), "");
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Error, "GenerateDrinkName"));
}

TEST_F(DrinkFixture, ColourRules) {
    // A single ingredient keeps its colour exactly, with no weight applied.
    EXPECT_EQ(QL_DrinkManager::GenerateColorDrink({r[I::lemon]}), r[I::lemon]->drinkColor);
    // A milk base is the milk colour whatever follows.
    EXPECT_EQ(QL_DrinkManager::GenerateColorDrink(L(I::milk, I::honey, I::lemon)), r[I::milk]->drinkColor);

    // Three colours weighted 2.0, 0.3, 0.1 and averaged; alpha is the largest.
    Color c = QL_DrinkManager::GenerateColorDrink(L(I::tea, I::honey, I::lemon));
    // Red is (1.6 + 0.27 + 0.1) / 3, about 0.657. The sum is divided by the number of colours, not
    // by the total weight of 2.4.
    EXPECT_NEAR(c.r, (2.0f * 0.8f + 0.3f * 0.9f + 0.1f * 1) / 3, 1e-5);
    EXPECT_NEAR(c.b, (2.0f * 0.2f + 0.3f * 0.1f + 0.1f * 0) / 3, 1e-5);
    EXPECT_FLOAT_EQ(c.a, 0.8f);

    // A decoration gives no colour and leaves the other two unweighted.
    Color d = QL_DrinkManager::GenerateColorDrink(L(I::tea, I::cinnamon, I::honey));
    // Red is (0.8 + 0.9) / 2 = 0.85. Cinnamon's alpha of 1 is left out too, otherwise the largest
    // alpha would be 1 and not 0.8.
    EXPECT_NEAR(d.r, (0.8f + 0.9f) / 2, 1e-5);
    EXPECT_NEAR(d.g, (0.5f + 0.7f) / 2, 1e-5);
    EXPECT_FLOAT_EQ(d.a, 0.8f);

    // With no colours there is nothing to divide by, so the result is the clear colour.
    EXPECT_EQ(QL_DrinkManager::CombineColors({}), Color::clear());
}

// A matching recipe decides the latte art offer by its own flag. Without one, milk after a
// non-milk base decides.
TEST_F(DrinkFixture, RecipeIdentityAndLatteArtOffer) {
    Recipe("mocha", I::coffee, I::milk, I::honey, false);
    Recipe("milkTea", I::tea, I::milk, I::milk, true);
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::coffee, I::milk, I::honey})->drinkID, "mocha");
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::coffee, I::honey, I::milk}), nullptr);  // order counts
    EXPECT_EQ(QL_Static::GetPredefinedDrinkScriptableOject({I::coffee, I::milk}), nullptr);

    EXPECT_FALSE(QL_DrinkManager::OffersLatteArt({I::coffee, I::milk, I::honey}));  // recipe says no
    EXPECT_TRUE(QL_DrinkManager::OffersLatteArt({I::tea, I::milk, I::milk}));
    EXPECT_TRUE(QL_DrinkManager::OffersLatteArt({I::coffee, I::honey, I::milk}));  // milk secondary
    EXPECT_FALSE(QL_DrinkManager::OffersLatteArt({I::milk, I::milk, I::honey}));   // milk first is the base
    EXPECT_FALSE(QL_DrinkManager::OffersLatteArt({I::coffee, I::honey, I::lemon}));
}

// Non-owning pointers to the parts a test inspects. The two images show the same decoration, one
// for an opaque drink and one for a translucent drink.
struct StationModel {
    QL_DrinkManager* dm;
    engine::ui::Image* deco;
    engine::ui::Image* decoClear;
};

// Wires by hand just the widgets that the preview tests look at.
StationModel MakeStation() {
    auto* go = engine::GameObject::Create("station");
    auto* dm = go->AddComponent<QL_DrinkManager>();
    dm->drink = engine::ui::CreateUIObject("drink", go)->AddComponent<engine::ui::Image>();
    dm->drinkNameText = engine::ui::CreateUIObject("name", go)->AddComponent<engine::ui::Text>();
    dm->latteArtButton = engine::ui::CreateUIObject("latte", go);
    dm->drinkColorDefaultSprite = engine::Sprite::Get("drink_default");
    auto* deco = engine::ui::CreateUIObject("cin", go)->AddComponent<engine::ui::Image>();
    auto* clear = engine::ui::CreateUIObject("cinClear", go)->AddComponent<engine::ui::Image>();
    // The odd case is deliberate: the ingredient is called "Cinnamon", and the preview must still
    // find this entry.
    dm->drinkDecoration.push_back({"cINNAMON", deco, clear});
    engine::Engine::FlushCreation();
    return {dm, deco, clear};
}

TEST_F(DrinkFixture, StationPreviewWithAndWithoutRecipe) {
    StationModel s = MakeStation();
    Recipe("milkTea", I::tea, I::milk, I::milk, true);
    s.dm->GetDrinkNameAndColor({I::tea, I::milk, I::milk});
    EXPECT_EQ(s.dm->drinkNameText->text, "Authored milkTea");  // no localised name
    EXPECT_TRUE(s.dm->latteArtButton->activeSelf());
    EXPECT_EQ(s.dm->drink->rectTransform()->anchoredPosition(), (engine::Vector2{0, 0}));

    // A localised name stored under the recipe id takes precedence over the authored name.
    QL_DrinkManager::predifiendDrinkLocList["milkTea"] = "Royal milk tea";
    s.dm->GetDrinkNameAndColor({I::tea, I::milk, I::milk});
    EXPECT_EQ(s.dm->drinkName, "Royal milk tea");

    // No recipe: generated name lower-cased then title-cased, decoration by name, latte art by milk.
    QL_DrinkManager::GENERAL_DRINKNAMEFORMULA = "[PRIMARY] and [SECONDARY] [BASE]";
    s.dm->brewList.clear();
    s.dm->GetDrinkNameAndColor({I::coffee, I::cinnamon, I::milk});
    // The generated text is "L-cinnamon and L-milk L-coffee". The letter after a hyphen is raised
    // as well, so both parts of "L-Cinnamon" start with a capital.
    EXPECT_EQ(s.dm->drinkName, "L-Cinnamon And L-Milk L-Coffee");
    EXPECT_TRUE(s.dm->latteArtButton->activeSelf());
    EXPECT_TRUE(s.deco->gameObject()->activeSelf());  // opaque drink: the plain decoration
    EXPECT_FALSE(s.decoClear->gameObject()->activeSelf());
    EXPECT_EQ(s.dm->drink->rectTransform()->anchoredPosition(), (engine::Vector2{0, -10}));
    EXPECT_EQ(s.dm->latteArtFluidColor, s.dm->drink->color);

    s.dm->brewList.clear();
    // Tea has alpha 0.5 and honey 0.8, and cinnamon does not count, so the drink stays below alpha
    // 1 and takes the clear decoration.
    s.dm->GetDrinkNameAndColor({I::tea, I::cinnamon, I::honey});  // translucent tea
    EXPECT_TRUE(s.decoClear->gameObject()->activeSelf());
    EXPECT_FALSE(s.deco->gameObject()->activeSelf());
    EXPECT_FALSE(s.dm->latteArtButton->activeSelf());
}

TEST_F(DrinkFixture, EachPreviewIsNamedAndColouredFromItsOwnIngredients) {
    StationModel s = MakeStation();
    QL_DrinkManager::GENERAL_DRINKNAMEFORMULA = "[PRIMARY] [SECONDARY] [BASE]";
    s.dm->GetDrinkNameAndColor({I::coffee, I::honey, I::lemon});
    EXPECT_EQ(s.dm->drinkName, "L-Honey L-Lemon L-Coffee");
    Color coffeeColour = s.dm->drink->color;
    // The brew list is deliberately not cleared before this call. Both lists have three entries,
    // so a check on size alone would keep the coffee drink's name and colour.
    s.dm->GetDrinkNameAndColor({I::tea, I::honey, I::lemon});  // same size, other base
    EXPECT_EQ(s.dm->drinkName, "L-Honey L-Lemon L-Tea");
    EXPECT_NE(s.dm->drink->color, coffeeColour);
    EXPECT_EQ(s.dm->brewList, L(I::tea, I::honey, I::lemon));
}

// Decoration image 0 belongs to the primary ingredient and image 1 to the secondary, so cinnamon
// moves from one to the other when its place in the list changes.
TEST_F(DrinkFixture, PictureWidgetDecorationsAndRecipePicture) {
    auto* go = engine::GameObject::Create("picture");
    auto* ui = go->AddComponent<QL_DrinkImageUI>();
    ui->drinkBaseImage = engine::ui::CreateUIObject("base", go)->AddComponent<engine::ui::Image>();
    for (int i = 0; i < 2; ++i)
        ui->decorationImage.push_back(engine::ui::CreateUIObject("d" + std::to_string(i), go)->AddComponent<engine::ui::Image>());
    ui->drinkColorDefaultSprite = engine::Sprite::Get("cup");
    engine::Engine::FlushCreation();

    ui->SetDrinkImage(L(I::tea, I::honey, I::cinnamon));  // no recipe; translucent
    EXPECT_EQ(ui->drinkBaseImage->sprite->name, "cup");
    EXPECT_FALSE(ui->decorationImage[0]->gameObject()->activeSelf());
    EXPECT_TRUE(ui->decorationImage[1]->gameObject()->activeSelf());
    EXPECT_EQ(ui->decorationImage[1]->sprite->name, "cinnamon_deco_clear");

    auto recipe = Recipe("special", I::coffee, I::cinnamon, I::honey, false);
    ui->SetDrinkImage(L(I::coffee, I::cinnamon, I::honey));
    EXPECT_EQ(ui->decorationImage[0]->sprite->name, "cinnamon_deco");  // opaque coffee
    EXPECT_FALSE(ui->decorationImage[1]->gameObject()->activeSelf());

    recipe->drinkColorImage = "special_full";
    // The black tint makes the reset visible: a full recipe picture must be drawn in white, or the
    // last mixed colour would tint it.
    ui->drinkBaseImage->color = {0, 0, 0, 1};
    ui->SetPredifinedDrink(recipe);
    EXPECT_EQ(ui->drinkBaseImage->sprite->name, "special_full");
    EXPECT_EQ(ui->drinkBaseImage->color, Color::white());
    EXPECT_FALSE(ui->decorationImage[0]->gameObject()->activeSelf());

    auto* info = go->AddComponent<QL_DrinkInfoUI>();
    info->drinkNameText = engine::ui::CreateUIObject("n", go)->AddComponent<engine::ui::Text>();
    info->drinkDescriptionText = engine::ui::CreateUIObject("t", go)->AddComponent<engine::ui::Text>();
    // The description is stored with its markup untouched.
    info->SetDrinkInformationtext("Mocha", "<i>sweet</i>");
    EXPECT_EQ(info->drinkDescriptionText->text, "<i>sweet</i>");
}

}  // namespace

namespace {

// Each row feeds parts in mixed case and expects title case by the rules of that language. In
// Turkish the small dotted i becomes a dotted capital, so "iNCE" gives "İnce". A hyphen starts a
// new word, as in "De-Lait", but an apostrophe does not, as in "O'lemon".
TEST_F(DrinkFixture, GeneratedNamesAreCasedByTheCurrentLanguage) {
    StationModel s = MakeStation();
    QL_DrinkManager::GENERAL_DRINKNAMEFORMULA = "[PRIMARY] [SECONDARY] [BASE]";
    struct Case {
        const char* language;
        const char* base;
        const char* primary;
        const char* secondary;
        const char* shown;
    } cases[] = {
        {"French", "au CAFÉ", "éclair", "de-lait", "Éclair De-Lait Au Café"},
        {"Russian", "КОФЕ", "медовый", "лимонный", "Медовый Лимонный Кофе"},
        {"Turkish", "kahve", "iNCE", "limonlu", "İnce Limonlu Kahve"},
        {"English", "COFFEE", "HONEY", "o'LEMON", "Honey O'lemon Coffee"},
    };
    for (const auto& c : cases) {
        engine::Localization::SetCurrentLanguage(c.language);
        QL_DrinkManager::ingredientsLocList["coffee"] = c.base;
        QL_DrinkManager::ingredientsLocList["honey"] = c.primary;
        QL_DrinkManager::ingredientsLocList["lemon"] = c.secondary;
        s.dm->brewList.clear();
        s.dm->GetDrinkNameAndColor({I::coffee, I::honey, I::lemon});
        EXPECT_EQ(s.dm->drinkName, c.shown) << c.language;
        EXPECT_EQ(s.dm->drinkNameText->text, c.shown);
    }
    // The language is global, so it is put back for the tests that follow. The checks above do not
    // return early, so this line is reached even when one fails.
    engine::Localization::SetCurrentLanguage("English");
}

}  // namespace
