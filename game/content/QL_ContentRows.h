#pragma once
// The authored content as literal rows, one array per table in authoring order. Kinds and
// statuses are enumerations, so a mistyped kind does not compile; keys that name other records
// (characters, arcs, gallery items, achievements) are checked by the content integrity tests.
// The drinks, drink orders, custom branches, story arcs, arc endings and each night's cast are
// data files instead (see QL_OrderData.h and QL_DataManifest.cpp).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/records/ArcEndingStatus.h"
#include "game/core/registry/QL_Static.h"

namespace nc::content {

using Ing = QL_Static::Ingredients;
using DrinkRule = QL_Static::DrinkRulesets;

// Member name of an ingredient kind ("coffee"); the ingredient ids equal these names.
std::string_view IngredientName(Ing kind);
// The kind whose member name equals the text; none when no member has that name.
Ing IngredientFromName(std::string_view name);
std::string_view ArcEndingStatusName(ArcEndingStatus status);

struct IngredientRow {
    Ing id;
    const char* name;
    std::array<int, 3> warmth, coolness, sweetness, bitterness;  // base, primary, secondary slot
    int baseAllow, mixAllow;
    const char* description;
};

struct CharacterRow {
    const char* key;
    const char* generalInfoKey;
    const char* descriptionKey;
    const char* correctAnimation;
    const char* wrongAnimation;
    int baseAffection;
    bool unlock;
};

// A story night; who comes in is the night's "charactersAppearing" in the data files.
struct DailyCastRow {
    int day;
};

struct ComicLayoutRow {
    const char* id;
    const char* layoutTemplate;
    std::vector<const char*> positions;
};

const std::vector<IngredientRow>& IngredientRows();
const std::vector<CharacterRow>& CharacterRows();
const std::vector<DailyCastRow>& DailyCastRows();
const std::vector<ComicLayoutRow>& ComicLayoutRows();

}  // namespace nc::content
