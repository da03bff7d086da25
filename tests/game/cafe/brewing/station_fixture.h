/*
 * Loads the content into the static tables, builds a station on a canvas and drives it by clicking
 * its real buttons. A test opens the station, then fills or brews, and reads the result from the
 * station, the recording link or the profile.
 */
#pragma once
// The brewing station as the cafe scene builds it, over the shipped content, with a recording
// stand-in for the controllers, the judge, the phone, the camera and the chat log.
#include <gtest/gtest.h>

#include "engine/ui/UITestDriver.h"
#include "game/cafe/brewing/QL_BrewingStationUI.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/persistence/QL_ProfileData.h"
#include "scenes/BrewingStation.h"
#include "tests/game/core/widgets_fixture.h"
#include "tests/support/BrewingLinkRecorder.h"

namespace nc::test {

using I = QL_Static::Ingredients;

struct StationScene : ::testing::Test {
    WidgetScene scene;
    QL_DrinkManager* station = nullptr;
    BrewingLinkRecorder link;

    // Built once, on the first call, and shared by the tests of the program. The static tables
    // point at these same records, so a test that changes one changes it for later tests too.
    static const QL_ContentLibrary& Content() {
        static const QL_ContentLibrary lib = QL_BuildContentLibrary();
        return lib;
    }

    // The tables and the profile are filled before the station is built and initialised. A derived
    // fixture that overrides this must call it first, since the station pointer is null until
    // then.
    void SetUp() override {
        const auto& lib = Content();
        for (const auto& r : lib.ingredients) QL_Static::ingredientList[r->ingredientType] = r;
        for (const auto& d : lib.predefinedDrinks) QL_Static::allPredefinedDrinkList[d->drinkID] = d;
        for (const auto& e : lib.brewEvents) QL_Static::brewLibrary[e->id] = e;
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        // The profile keeps counts only for statistics it holds a record of.
        for (auto t : {QL_GameStatisticType::SERVE_DRINK, QL_GameStatisticType::SERVE_DRINK_NORMAL,
                       QL_GameStatisticType::SERVE_DRINK_LATTEART, QL_GameStatisticType::TRASH_DRINK})
            QL_Static::profileData->gameStatisticSaveDataDictionary.Add(QL_GameStatisticData::ConvertToKey(t, ""),
                                                                        std::make_shared<QL_GameStatisticSaveData>());
        station = scenes::BuildBrewingStation(scene.canvas);
        link.station = station;
        scene.world.Step();
        station->Init();
        station->InitPositionBrewingCanvas();
        scene.input->ChangeStateController(QL_ControllerInputManager::State::IN_DIALOGUE);
    }
    // Empties the static state, including the localised names, so that nothing carries over into
    // the next test.
    void TearDown() override {
        QL_Static::ingredientList.clear();
        QL_Static::allPredefinedDrinkList.clear();
        QL_Static::brewLibrary.clear();
        QL_Static::profileData.reset();
        QL_DrinkManager::predifiendDrinkLocList.clear();
        QL_DrinkManager::ingredientsLocList.clear();
    }

    // Opens the station as a story order does and waits until it is in.
    void Open(const std::string& brewId = "Brew1-1") {
        // The id must be in the brew library, because the entry is dereferenced at once.
        link.RequestDrink2(nullptr, QL_Static::brewLibrary.Get(brewId)->branchingRules, "Odalys", brewId);
        scene.world.RunFor(1.0);
    }
    engine::ui::Button* ButtonOf(I kind) const {
        for (auto* b : station->ingredientsButtons)
            if (b->GetComponent<QL_IngredientButton>()->value == kind) return b;
        // Null means the station has no button for this kind. Click does not check for it, so pass
        // it only kinds that have a button.
        return nullptr;
    }
    void Click(I kind) { engine::ui::driver::Click(ButtonOf(kind)->gameObject()); }
    void Fill(std::initializer_list<I> kinds) {
        // The click order matters: the first kind is the base.
        for (I k : kinds) Click(k);
    }
    // Fills, brews and waits for the glass options.
    void Brew(std::initializer_list<I> kinds) {
        Fill(kinds);
        engine::ui::driver::Click(station->brewingButton->gameObject());
        // A timeout ends just this helper. The calling test goes on with its next line.
        ASSERT_TRUE(scene.world.RunUntil([&] {
            return !link.states.empty() && link.states.back() == GameState::SERVE_OPTIONS_BREW_MODE;
        }));
    }
    // An ingredient's values depend on its slot: for coffee, milk, milk the sums take coffee at
    // index 0 and milk at 1 and 2. The result is ordered warmth, coolness, sweetness, bitterness.
    std::vector<int> Totals(std::initializer_list<I> kinds) const {
        int w = 0, c = 0, s = 0, b = 0, slot = 0;
        for (I k : kinds) {
            auto r = QL_Static::GetIngredientScriptableObject(k);
            w += r->warmth[slot];
            c += r->coolness[slot];
            s += r->sweetness[slot];
            b += r->bitterness[slot];
            ++slot;
        }
        return {w, c, s, b};
    }
    // Returns the recorded progress, not the key. SetUp adds records for four statistics, and the
    // profile counts only those it has a record of.
    float StatKey(QL_GameStatisticType type) const {
        return QL_Static::profileData->GetGameStatisticProgress(QL_GameStatisticData::ConvertToKey(type, ""));
    }
};

}  // namespace nc::test
