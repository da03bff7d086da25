// The recipe book: tab filtering and order, locked rows, dots, tab wrapping, texts.
#include "game/persistence/QL_DrinkSaveData.h"
#include "tests/game/phone/phone_fixture.h"

namespace nc::test {
namespace {

using I = QL_Static::Ingredients;

// Sets up three recipes that cover the cases of the list: A is unlocked and new, C is unlocked and
// already seen, and B is in the recipe list but not in the profile, so it is locked.
class DrinkRecipesAppTest : public PhoneFixture {
protected:
    // CName exists with an empty text and B has no terms at all, so both have to fall back to the
    // name in their record. The long description of C is there to wrap over several lines.
    std::string Terms() const override {
        return PhoneFixture::Terms() +
               "appsUI/undiscoveredDrinkRecipes,Undiscovered recipe,\n"
               "drinkList/AName,Night latte,\n"
               "drinkList/CName,,\n"
               "drinkList/ADescription,Smooth.,\n"
               "drinkList/CDescription,A bright coffee with lemon peel and a spoon of honey stirred in "
               "slowly until the cup smells of a summer night.,\n"
               "drinkDescription/coffeeName,coffee,\n"
               "drinkDescription/milkName,steamed milk,\n"
               "drinkDescription/honeyName,XL honey,\n"
               "drinkDescription/teaName,tea,\n";
    }
    void BeforeInit() override {
        Drink("A", I::coffee, I::milk, I::honey);
        Drink("B", I::tea, I::milk, I::honey);
        Drink("C", I::coffee, I::lemon, I::honey);
        auto& unlocked = QL_Static::profileData->UnlockedDrinkList();
        // The second argument is the news flag that drives the dots, so only A starts with one.
        unlocked.push_back(std::make_shared<QL_DrinkSaveData>("A", true));
        unlocked.push_back(std::make_shared<QL_DrinkSaveData>("C", false));
    }
    static void Drink(const std::string& id, I base, I primary, I secondary) {
        auto d = std::make_shared<QL_ScriptablePredefinedDrink>();
        d->drinkID = id;
        // The suffix marks a name that came from the record, which lets a test tell the fallback
        // from a translated term.
        d->drinkName = id + " (record)";
        d->baseIngredient = base;
        d->primaryIngredient = primary;
        d->secondaryIngredient = secondary;
        QL_Static::allPredefinedDrinkList.insert(id, d);
    }
    QL_DrinkRecipesApp* app() const { return phone->recipesDrinkScreenpanel; }
    // Reads the shown texts in row order, so one comparison covers the filter, the sorting and the
    // names.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto* row : app()->combinedDrinkItemList) out.push_back(row->drinkName->text);
        return out;
    }
    QL_DrinkAppButton* Tab(I type) const { return app()->GetTabButtonByType(type); }
};

TEST_F(DrinkRecipesAppTest, AllRecipesListUnlockedFirstAndUnfoldingClearsTheNews) {
    Raise();
    EXPECT_TRUE(phone->recipesDrinkAppNotificationImage->gameObject()->activeSelf());
    OpenApp(phone->recipesDrinkAppButton);
    EXPECT_EQ(Input(), S::PHONE_DRINK);
    // B was added between A and C but comes last, because unlocked recipes go before locked ones.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Night latte", "C (record)", "Undiscovered recipe"}));
    auto* a = app()->combinedDrinkItemList[0];
    auto* locked = app()->combinedDrinkItemList[2];
    // Words get a capital first letter and keep the rest, so "steamed milk" becomes "Steamed Milk"
    // while "XL honey" keeps both capitals of XL.
    EXPECT_EQ(a->drinkIngredients->text, "Coffee, Steamed Milk, XL Honey");
    EXPECT_EQ(a->drinkDescription->text, "Smooth.");
    EXPECT_EQ(locked->drinkIngredients->text, "Undiscovered recipe");
    // A locked recipe shows its cup in plain black, so the drink stays unrecognisable.
    EXPECT_EQ(locked->drinkRecipeCupUI->cupImage->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(a->GetActiveNotification());
    // The tab of type none lists all recipes and shows a dot for any news. A is based on coffee,
    // so that tab has one too; the tea tab holds only the locked B and stays without.
    EXPECT_TRUE(Tab(I::none)->GetActiveNotification());
    EXPECT_TRUE(Tab(I::coffee)->GetActiveNotification());
    EXPECT_FALSE(Tab(I::tea)->GetActiveNotification());

    Click(locked->openDescButton);  // a locked recipe unfolds and clears nothing
    Click(a->openDescButton);
    RunFor(0.1);
    EXPECT_TRUE(a->drinkDescriptionObject->activeSelf());
    EXPECT_FALSE(a->GetActiveNotification());
    // The flag is cleared in the profile and not just on the row, so the dot does not return when
    // the list is rebuilt.
    EXPECT_FALSE(QL_Static::profileData->CheckAndGetDrinkUnlocked("A")->newDrink);
    EXPECT_FALSE(Tab(I::none)->GetActiveNotification());
    EXPECT_FALSE(Tab(I::coffee)->GetActiveNotification());
    EXPECT_FALSE(app()->CheckNotification());
    Click(a->openDescButton);
    EXPECT_FALSE(a->drinkDescriptionObject->activeSelf());
}

TEST_F(DrinkRecipesAppTest, PadTabsWrapAndAMouseClickLeavesThePadsTab) {
    Raise();
    OpenApp(phone->recipesDrinkAppButton);
    // Taken after the full list of three rows was built, so none of the tabs below should need
    // another row.
    const size_t pooled = app()->objectPoolingdrinkUI.size();
    struct Step {
        bool right;
        int tab;
        std::vector<std::string> names;
    };
    // Starts from tab 0: right goes to 1, left back to 0, left again wraps to the last tab, 5, and
    // right wraps to 0. The coffee tab leaves out B, because a locked recipe is still filtered by
    // its base ingredient.
    const Step steps[] = {{true, 1, {"Night latte", "C (record)"}},
                          {false, 0, {"Night latte", "C (record)", "Undiscovered recipe"}},
                          {false, 5, {}},  // chocolate: no recipe
                          {true, 0, {"Night latte", "C (record)", "Undiscovered recipe"}}};
    for (const Step& s : steps) {
        s.right ? app()->ButtonRight() : app()->ButtonLeft();
        EXPECT_EQ(app()->selectedTabIdx, s.tab);
        EXPECT_EQ(Names(), s.names) << s.tab;
    }
    EXPECT_EQ(app()->objectPoolingdrinkUI.size(), pooled);  // rows are reused
    Click(Tab(I::tea)->button);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Undiscovered recipe"}));
    // A mouse click changes the list but not the index the pad steps from, so the pad would go on
    // from tab 0.
    EXPECT_EQ(app()->selectedTabIdx, 0);

    // Reopening shows the tab shown last, rebuilt from the profile.
    QL_Static::profileData->UnlockedDrinkList().push_back(std::make_shared<QL_DrinkSaveData>("B", true));
    Click(phone->homeSmartPhoneButton);
    OpenApp(phone->recipesDrinkAppButton);
    // B was unlocked while the list was already built, so only the rebuild on opening shows it. It
    // has no name term and appears under its record's name.
    EXPECT_EQ(Names(), (std::vector<std::string>{"B (record)"}));
    EXPECT_TRUE(Tab(I::tea)->GetActiveNotification());
}

TEST_F(DrinkRecipesAppTest, WithoutTabsEveryRecipeShows) {
    app()->listTabButton.clear();
    // A remembered coffee tab would hide B. All three rows appear, so the filter is not applied
    // when there are no tabs.
    app()->lastOpenedList = I::coffee;
    Raise();
    OpenApp(phone->recipesDrinkAppButton);
    EXPECT_EQ(Names().size(), 3u);
    app()->ButtonLeft();  // nothing to step through
    EXPECT_EQ(app()->selectedTabIdx, 0);
}

TEST_F(DrinkRecipesAppTest, OpenDescriptionLinesSumTheUnfoldedRows) {
    Raise();
    OpenApp(phone->recipesDrinkAppButton);
    auto* a = app()->combinedDrinkItemList[0];
    auto* c = app()->combinedDrinkItemList[1];
    // All rows start folded, and a folded description adds no lines.
    EXPECT_EQ(app()->GetOpenDescriptionLines(), 0);
    Click(a->openDescButton);
    Click(c->openDescButton);
    RunFor(0.1);
    // The count is measured after unfolding instead of written down, because it depends on the
    // width and font of the layout.
    const int long_ = c->drinkDescription->lineCount();
    ASSERT_GT(long_, 1);  // the long description wraps
    // The 1 is the short description of A, which fits on one line.
    EXPECT_EQ(app()->GetOpenDescriptionLines(), 1 + long_);
    Click(a->openDescButton);  // folded rows no longer count
    EXPECT_EQ(app()->GetOpenDescriptionLines(), long_);
}

}  // namespace
}  // namespace nc::test
