#pragma once
// The endless generator: the pool of customers, the customer on stage, random drinks, requested
// recipes and stat requirements. Every draw is bounded: it picks among candidates it has listed,
// and logs an error and yields nothing when there are none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/cafe/brewing/QL_ScriptablePredefinedDrink.h"
#include "game/cafe/endless/DrinkStatRules.h"
#include "game/cafe/endless/QL_EndlessModeCustomerLink.h"
#include "game/core/records/QL_ScriptableCharacterData.h"

class QL_EndlessModeRequestDrinkManager : public engine::Behaviour {
public:
    using IngredientPtr = std::shared_ptr<QL_ScriptableIngredient>;
    using CharacterPtr = std::shared_ptr<QL_ScriptableCharacterData>;
    using DrinkPtr = std::shared_ptr<QL_ScriptablePredefinedDrink>;

    // ---- editor-set
    CharacterPtr freeBrewCharacterData;
    std::vector<CharacterPtr> characterDataList;
    std::vector<IngredientPtr> baseIngredients;
    std::vector<IngredientPtr> ingredients;
    std::vector<DrinkPtr> predefinedDrinks;
    QL_EndlessModeCustomerLink* customer = nullptr;  // none: a stand-in that only remembers

    // ---- run-time
    CharacterPtr previousCharacter;
    std::vector<CharacterPtr> randomCharacterPool;
    int randomCharacterCount = 0;
    // The drink the last stat requirements were read from: proof that the request can be brewed.
    std::vector<IngredientPtr> lastStatsDrink;

    void Initialize();
    void RandomCharacter();
    void CreatePortraitSpineObject(const CharacterPtr& character, float fadeDuration);
    void SetFreeBrewModeCharacter() { CreatePortraitSpineObject(freeBrewCharacterData, 0); }
    void ClearCharacter();
    void SetCameraPositionToBoneFaceSpine(engine::Camera* camera, const std::string& position);

    // Base, primary, secondary; empty (with a logged error) when the lists allow no drink.
    std::vector<IngredientPtr> GenerateRandomDrink();
    // A random drink whose triple is no recipe; empty when every possible triple is one.
    std::vector<IngredientPtr> GenerateNonRecipeDrink();
    DrinkPtr GeneratePredifinedDrink();
    // showStats outside 1..4 draws a count.
    std::vector<DrinkStatRules> GenerateStatsDrink(int showStats);

    void CharacterResponseDrink(bool result);
    void ChangeAnimationCharacter(const std::string& animationName, const std::string& facing, bool loop);
    float ChangeAnimationCharacterNGetTimeLength(const std::string& animationName, const std::string& facing, bool loop);
    void ChangeAnimationCharacter1(const std::string& animationName, bool loop);
    // lower-cased key + "-look_" + facing + "_" + animation.
    static std::string AnimationName(const std::string& characterKey, const std::string& facing,
                                     const std::string& animation);

    // An index from a draw in 0..999 modulo the size (size > 0).
    static size_t Draw(size_t size);
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (size_t i = 0; i < list.size(); ++i) std::swap(list[i], list[Draw(list.size())]);
    }

    QL_EndlessModeCustomerLink& Customer() { return customer ? *customer : defaultCustomer_; }

private:
    std::vector<IngredientPtr> MixCandidates(const IngredientPtr& base) const;
    QL_EndlessModeCustomerLink defaultCustomer_;
};
