/*
 * Stands up a playable brewing station for each test and keeps the customer's side observable.
 * SetUp fills the static game tables from one shared content library, builds the station, wires
 * the generator to it and to the recorder, then steps a frame before initialising. Tests place
 * drinks through Fill, compare them through Kinds and read the recorder's lists. Because the
 * tables are static, TearDown has to empty them for the next test.
 */
#pragma once
// The endless station as the endless scene builds it, over the shipped content and term tables,
// with its generator, a recording customer and (for the controller's tests) the controller.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeRequestDrinkManager.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_ProfileRecords.h"
#include "scenes/BrewingStation.h"
#include "tests/game/core/widgets_fixture.h"

namespace nc::test {

using I = QL_Static::Ingredients;

// The customer on stage as a list of what it was asked to do.
class RecordingCustomer : public QL_EndlessModeCustomerLink {
public:
    std::vector<std::string> spawned, animations;
    int destroyed = 0;
    float animationLength = 0.5f;
    std::vector<std::string> missing;  // animations the skeleton lacks
    void Spawn(const QL_ScriptableCharacterData& c) override {
        exists = true;
        spawned.push_back(c.characterNameKey);
    }
    void Destroy() override {
        exists = false;
        ++destroyed;
    }
    std::optional<float> RunAnimation(const std::string& name, bool, bool) override {
        // Logged before the lookup, so a request for a missing animation still shows up: with
        // "sad" in missing, asking for it appends "sad" and returns nullopt, while "happy" returns
        // 0.5.
        animations.push_back(name);
        for (const auto& m : missing)
            if (m == name) return std::nullopt;
        return animationLength;
    }
};

inline std::shared_ptr<QL_ScriptableCharacterData> Character(const std::string& key) {
    auto c = std::make_shared<QL_ScriptableCharacterData>();
    c->name = c->characterNameKey = key;
    c->characterName = key;
    c->correctAnimation = "happy";
    c->wrongAnimation = "sad";
    return c;
}

struct EndlessStationScene : ::testing::Test {
    WidgetScene scene;
    QL_EndlessModeDrinkManager* station = nullptr;
    QL_EndlessModeRequestDrinkManager* generator = nullptr;
    RecordingCustomer customer;

    // Built on the first call and kept for the whole process, so later tests get the same records.
    static const QL_ContentLibrary& Content() {
        static const QL_ContentLibrary lib = QL_BuildContentLibrary();
        return lib;
    }

    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run; an added draw shifts those
        // after it.
        engine::Random::InitState(20261229);
        engine::Localization::EnsureLoaded();
        engine::Localization::SetCurrentLanguage("English");
        QL_Static::localizer = std::make_shared<QL_Localizer>();
        const auto& lib = Content();
        for (const auto& r : lib.ingredients) QL_Static::ingredientList[r->ingredientType] = r;
        for (const auto& d : lib.predefinedDrinks) QL_Static::allPredefinedDrinkList[d->drinkID] = d;
        QL_Static::profileData = std::make_shared<QL_ProfileData>();
        // The cast is unchecked: it holds only because the callback adds this very component type.
        station = static_cast<QL_EndlessModeDrinkManager*>(scenes::BuildBrewingStation(
            scene.canvas, [](engine::GameObject* go) { return go->AddComponent<QL_EndlessModeDrinkManager>(); }));
        generator = station->gameObject()->AddComponent<QL_EndlessModeRequestDrinkManager>();
        generator->customer = &customer;
        generator->freeBrewCharacterData = Character("Barista");
        for (const auto& r : lib.ingredients) {
            // The two flags are tested independently, so an ingredient with both set to 1 enters
            // both lists.
            if (r->base_allow == 1) generator->baseIngredients.push_back(r);
            if (r->mix_allow == 1) generator->ingredients.push_back(r);
        }
        generator->predefinedDrinks = lib.predefinedDrinks;
        station->requestDrinkManager = generator;
        scene.world.Step();
        station->Init();
        station->InitPositionBrewingCanvas();
    }
    // Runs before the scene member is destroyed, so component cleanup there finds these tables
    // empty and profileData null.
    void TearDown() override {
        QL_Static::ingredientList.clear();
        QL_Static::allPredefinedDrinkList.clear();
        QL_Static::profileData.reset();
        QL_Static::localizer.reset();
        QL_Static::statsLocalization.clear();
        QL_DrinkManager::predifiendDrinkLocList.clear();
        QL_DrinkManager::ingredientsLocList.clear();
    }

    // Needs the profile made in SetUp. Keys are appended unchecked, so a repeated key gives two
    // entries.
    void UnlockCharacters(std::initializer_list<const char*> keys) {
        for (const char* k : keys) {
            auto d = std::make_shared<QL_CharacterUnlockedData>();
            d->key = std::string(k);
            QL_Static::profileData->unlockedCharacterDataList.push_back(d);
        }
    }
    // Fills the slots with the triple as the player would and names the drink.
    void Fill(const std::vector<QL_Static::Ingredients>& kinds) {
        scene.world.Step();  // killed button fades leave the tween list at the frame's end
        station->ResetIngredients(true);
        // A failed assertion returns from Fill alone, leaving the slots partly filled and the
        // drink unnamed; the calling test runs on unless it checks for fatal failures.
        for (auto k : kinds) ASSERT_EQ(station->AddIngredient(k, nullptr), 1) << static_cast<int>(k);
        station->GetDrinkNameAndColor(station->arrIngredient);
    }
    // Keeps order and repeats, so coffee, milk, milk comes back as those three. Entries must not
    // be null.
    static std::vector<QL_Static::Ingredients> Kinds(const std::vector<QL_DrinkManager::IngredientPtr>& drink) {
        std::vector<QL_Static::Ingredients> out;
        for (const auto& r : drink) out.push_back(r->ingredientType);
        return out;
    }
};

}  // namespace nc::test
