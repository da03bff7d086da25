/*
 * Supplies the endless mode with customers and drink requests. Initialize fills the customer pool,
 * RandomCharacter draws from it, and CreatePortraitSpineObject spawns the pick and keeps it in
 * previousCharacter, which the animation calls then read to find their names. On the drink side a
 * base is drawn first, then two mixers from the list that fits that base; stat requests are totals
 * taken from such a drink, so they can be brewed.
 */
#include "game/cafe/endless/QL_EndlessModeRequestDrinkManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"

namespace {
// Compares pointers, not contents: two separate records with equal fields count as different
// ingredients.
bool Contains(const std::vector<QL_EndlessModeRequestDrinkManager::IngredientPtr>& list,
              const QL_EndlessModeRequestDrinkManager::IngredientPtr& x) {
    return std::find(list.begin(), list.end(), x) != list.end();
}
// One kind for each slot, in slot order. A null entry becomes none instead of being dropped, so
// later slots do not shift in the recipe lookup.
std::vector<QL_Static::Ingredients> Kinds(const std::vector<QL_EndlessModeRequestDrinkManager::IngredientPtr>& drink) {
    std::vector<QL_Static::Ingredients> kinds;
    for (const auto& r : drink) kinds.push_back(r ? r->ingredientType : QL_Static::Ingredients::none);
    return kinds;
}
}  // namespace

size_t QL_EndlessModeRequestDrinkManager::Draw(size_t size) {
    // With size 4, a draw of 998 gives index 2. Size 0 would divide by zero, so callers rule out
    // empty lists first.
    return static_cast<size_t>(engine::Random::Range(0, 1000)) % size;
}

// ---------------------------------------------------------------- customers

void QL_EndlessModeRequestDrinkManager::Initialize() {
    // Emptied first, so a second call rebuilds the pool instead of doubling it.
    randomCharacterPool.clear();
    if (!QL_Static::profileData) {
        engine::Log::Warning("profile data null, using 3 characters on first list");
        if (freeBrewCharacterData) randomCharacterPool.push_back(freeBrewCharacterData);
        return;
    }
    // A character listed twice enters the pool twice and so has twice the chance of being drawn.
    for (const auto& c : characterDataList)
        if (c && QL_Static::CheckContainsUnlockedCharacterDataIdx(c->characterNameKey) > 0) randomCharacterPool.push_back(c);
    randomCharacterCount = static_cast<int>(randomCharacterPool.size());
}

void QL_EndlessModeRequestDrinkManager::RandomCharacter() {
    // Stays the pick when the pool has fewer than two entries.
    CharacterPtr pick = freeBrewCharacterData;
    if (randomCharacterPool.size() > 1) {
        // Draw among the entries that differ from the customer now on stage; a pool of one
        // character listed twice has none, and keeps that character.
        std::vector<CharacterPtr> others;
        for (const auto& c : randomCharacterPool)
            if (c != previousCharacter) others.push_back(c);
        pick = others.empty() ? randomCharacterPool.front() : others[static_cast<size_t>(
                                                                  engine::Random::Range(0, static_cast<int>(others.size())))];
    }
    CreatePortraitSpineObject(pick, 0);
}

void QL_EndlessModeRequestDrinkManager::CreatePortraitSpineObject(const CharacterPtr& character, float) {
    // Leaves before the spawn, so both the customer on stage and previousCharacter stay as they
    // were.
    if (!character) {
        engine::Log::Error("endless mode: no customer to spawn");
        return;
    }
    Customer().Spawn(*character);
    previousCharacter = character;
    const std::string idle = AnimationName(character->characterNameKey, "front", "idle");
    if (!Customer().RunAnimation(idle, true, true))
        engine::Log::Warning("endless mode: the customer has no animation " + idle);
}

void QL_EndlessModeRequestDrinkManager::ClearCharacter() {
    if (!Customer().Exists()) return;
    Customer().Destroy();
    // Forgetting the customer also lifts the no-repeat rule in RandomCharacter, so the same
    // character may come next.
    previousCharacter.reset();
}

void QL_EndlessModeRequestDrinkManager::SetCameraPositionToBoneFaceSpine(engine::Camera* camera, const std::string& position) {
    if (!camera) return;
    engine::Vector3 at{};
    if (Customer().Exists()) {
        auto bone = Customer().FaceBonePosition();
        engine::Vector3 obj = Customer().ObjectPosition();
        // Without a face bone the camera takes the customer's x at height 0; with nobody on stage
        // it takes the x of the named stage point.
        at = bone ? *bone : engine::Vector3{obj.x, 0, 0};
    } else {
        at = {Customer().StagePointX(position), 0, 0};
    }
    at.z = -10;
    camera->transform().SetPosition(at);
}

// ---------------------------------------------------------------- animations

std::string QL_EndlessModeRequestDrinkManager::AnimationName(const std::string& characterKey, const std::string& facing,
                                                             const std::string& animation) {
    std::string key = characterKey;
    // The cast to unsigned char matters because std::tolower is undefined for negative values.
    // "Mirel", "front" and "idle" give "mirel-look_front_idle".
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key + "-look_" + facing + "_" + animation;
}

float QL_EndlessModeRequestDrinkManager::ChangeAnimationCharacterNGetTimeLength(const std::string& animationName,
                                                                               const std::string& facing, bool loop) {
    const std::string key = previousCharacter ? previousCharacter->characterNameKey : std::string();
    const std::string name = AnimationName(key, facing, animationName);
    // A missing customer and an unknown animation both end as an empty duration, which is logged
    // and returned as length 0.
    auto duration = Customer().Exists() ? Customer().RunAnimation(name, loop, false) : std::nullopt;
    if (!duration) {
        engine::Log::Warning("endless mode: the customer has no animation " + name);
        return 0;
    }
    return *duration;
}

void QL_EndlessModeRequestDrinkManager::ChangeAnimationCharacter(const std::string& animationName,
                                                                 const std::string& facing, bool loop) {
    ChangeAnimationCharacterNGetTimeLength(animationName, facing, loop);
}

// The name as the records hold it ("mirel-look_front_HP_smile"): played as given, not built again
// from the character and a facing.
void QL_EndlessModeRequestDrinkManager::ChangeAnimationCharacter1(const std::string& animationName, bool loop) {
    if (!Customer().Exists() || !Customer().RunAnimation(animationName, loop, false))
        engine::Log::Warning("endless mode: the customer has no animation " + animationName);
}

void QL_EndlessModeRequestDrinkManager::CharacterResponseDrink(bool result) {
    if (!previousCharacter) return;
    // These records hold complete animation names, so they go to ChangeAnimationCharacter1 and not
    // through AnimationName.
    const std::string& anim = result ? previousCharacter->correctAnimation : previousCharacter->wrongAnimation;
    ChangeAnimationCharacter1(anim, true);
}

// ---------------------------------------------------------------- drinks

std::vector<QL_EndlessModeRequestDrinkManager::IngredientPtr> QL_EndlessModeRequestDrinkManager::MixCandidates(
    const IngredientPtr& base) const {
    // Leaves out every base but the chosen one, so a drink never mixes two different bases. With
    // bases A and B and ingredients A, B and C, base A allows A and C.
    std::vector<IngredientPtr> out;
    for (const auto& x : ingredients)
        if (x && (!Contains(baseIngredients, x) || x == base)) out.push_back(x);
    return out;
}

std::vector<QL_EndlessModeRequestDrinkManager::IngredientPtr> QL_EndlessModeRequestDrinkManager::GenerateRandomDrink() {
    if (baseIngredients.empty()) {
        engine::Log::Error("endless mode: no base ingredients to draw a drink from");
        return {};
    }
    IngredientPtr base = baseIngredients[Draw(baseIngredients.size())];
    auto mix = MixCandidates(base);
    // A null base is harmless to MixCandidates, which skips null ingredients, so one check here
    // covers both failures.
    if (!base || mix.empty()) {
        engine::Log::Error("endless mode: no mix ingredient fits the base " + (base ? base->ingredientID : std::string("none")));
        return {};
    }
    // The two draws are independent: the same ingredient may fill both slots.
    IngredientPtr primary = mix[Draw(mix.size())];
    IngredientPtr secondary = mix[Draw(mix.size())];
    return {base, primary, secondary};
}

std::vector<QL_EndlessModeRequestDrinkManager::IngredientPtr> QL_EndlessModeRequestDrinkManager::GenerateNonRecipeDrink() {
    // Lists every allowed triple that is no recipe and draws once, so there is no retry loop that
    // might not end. Three bases with 6 mixers each cost 3 * 6 * 6 = 108 lookups.
    std::vector<std::vector<IngredientPtr>> triples;
    for (const auto& base : baseIngredients) {
        if (!base) continue;
        auto mix = MixCandidates(base);
        for (const auto& p : mix)
            for (const auto& s : mix) {
                std::vector<IngredientPtr> t{base, p, s};
                if (!QL_Static::GetPredefinedDrinkScriptableOject(Kinds(t))) triples.push_back(std::move(t));
            }
    }
    if (triples.empty()) {
        engine::Log::Error("endless mode: every drink the lists allow is a recipe; no drink-name request");
        return {};
    }
    // Draws over the full list size, because Draw reaches only the first 1000 indices and the
    // triples can outnumber that.
    return triples[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(triples.size())))];
}

QL_EndlessModeRequestDrinkManager::DrinkPtr QL_EndlessModeRequestDrinkManager::GeneratePredifinedDrink() {
    if (predefinedDrinks.empty()) {
        engine::Log::Error("endless mode: no recipes to request");
        return nullptr;
    }
    return predefinedDrinks[Draw(predefinedDrinks.size())];
}

std::vector<DrinkStatRules> QL_EndlessModeRequestDrinkManager::GenerateStatsDrink(int showStats) {
    auto drink = GenerateRandomDrink();
    // Stored before the size check, so a failed draw empties it and no earlier drink is taken for
    // the current one.
    lastStatsDrink = drink;
    if (drink.size() != 3) return {};
    int totals[4] = {0, 0, 0, 0};
    // Each stat is read at the ingredient's slot, so one ingredient can count differently as base,
    // primary or secondary. Warmth is base warmth[0] + primary warmth[1] + secondary warmth[2].
    for (size_t slot = 0; slot < 3; ++slot) {
        totals[0] += drink[slot]->warmth[slot];
        totals[1] += drink[slot]->coolness[slot];
        totals[2] += drink[slot]->sweetness[slot];
        totals[3] += drink[slot]->bitterness[slot];
    }
    std::vector<int> types{0, 1, 2, 3};
    // Taking the first showStats entries of a shuffled list gives stats without repeats.
    ShuffleList(types);
    if (showStats < 1 || showStats > 4) showStats = static_cast<int>(Draw(4)) + 1;
    std::vector<DrinkStatRules> rules;
    for (int i = 0; i < showStats; ++i) {
        DrinkStatRules r;
        // The same number indexes totals and is cast to StatsType, so the order of totals above
        // must match that enum.
        r.statsType = static_cast<DrinkStatRules::StatsType>(types[static_cast<size_t>(i)]);
        r.valueTier = QL_DrinkManager::GetTier(static_cast<float>(totals[types[static_cast<size_t>(i)]]));
        rules.push_back(r);
    }
    return rules;
}
