/*
 * Gives each content sheet a typed form: a row class with one member per column, and a table class
 * with the row ids known at compile time. A table's rows start as text cells in column order; the
 * row constructor passes them to Fill, and Columns() says which member belongs to each position.
 * Cell order and Columns() therefore have to change together. The four tables filled from the data
 * files also declare RowKey, which reads a key back from a row, because their fixed id lists
 * cannot vouch for what the files contain.
 */
#pragma once
// The generated content tables whose cells the sheets give, with their rows as text cells.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/QL_GeneratedTable.h"

// The class passes itself to its base as template argument, so the base can work with this row
// type without virtual calls. The sheet rows below follow the same pattern.
class QL_IngredientDetailNewRow : public QL_GeneratedRow<QL_IngredientDetailNewRow> {
public:
    std::string _ingredientID;
    std::string _ingredientName;
    // The numbers are grouped by slot: four for base, four for primary, four for secondary.
    // IngredientRow groups them by property instead, so its warmth array {base, primary,
    // secondary} corresponds to _warmthBase, _warmthPrimary and _warmthSecondary, which lie four
    // columns apart. Copying the arrays straight through in sequence would mix up properties and
    // slots.
    int _warmthBase = 0;
    int _coolnessBase = 0;
    int _sweetnessBase = 0;
    int _bitternessBase = 0;
    int _warmthPrimary = 0;
    int _coolnessPrimary = 0;
    int _sweetnessPrimary = 0;
    int _bitternessPrimary = 0;
    int _warmthSecondary = 0;
    int _coolnessSecondary = 0;
    int _sweetnessSecondary = 0;
    int _bitternessSecondary = 0;
    int _base_allow = 0;
    int _mix_allow = 0;
    std::string _description;

    // The row key is not stored; cells come as text in column order.
    QL_IngredientDetailNewRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        // Fill has to be called from this constructor body, not from the base constructor: the
        // member initialisers such as "= 0" run after the base is built and would overwrite the
        // parsed values.
        Fill(cells);
    }
    // Returns a view without ownership, so the definition must point it at static storage.
    static std::span<const QL_TableColumn<QL_IngredientDetailNewRow>> Columns();
};

class QL_IngredientDetailNew : public QL_GeneratedTable<QL_IngredientDetailNew, QL_IngredientDetailNewRow> {
public:
    // Enumerators count from 0 in the order of rowNames, so an id cast to an integer indexes its
    // name: ginger is 5 and rowNames[5] is "ginger". Insert a new id at the same position in both
    // lists.
    enum class rowIds {
        coffee, tea, milk, greentea, chocolate, ginger, cinnamon, lemon, mint, honey,
    };
    // The size is written out by hand. One name too many fails to compile, but one too few
    // compiles and leaves an empty name at the end, so change the number along with the list.
    static constexpr std::array<std::string_view, 10> rowNames = {
        "coffee", "tea", "milk", "greentea",
        "chocolate", "ginger", "cinnamon", "lemon",
        "mint", "honey",
    };
    QL_IngredientDetailNew();
};

// The three ingredient columns are plain strings, not vectors as in the list columns further down,
// so a reader gets the cell text whole and has to split it itself.
class QL_DrinkListRow : public QL_GeneratedRow<QL_DrinkListRow> {
public:
    std::string _idDrink;
    std::string _drinkName;
    std::string _baseIngredients;
    std::string _primaryIngredients;
    std::string _secondaryIngredients;
    bool _latteArt = false;
    bool _unlock = false;
    std::string _description;

    // The row key is not stored; cells come as text in column order.
    QL_DrinkListRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_DrinkListRow>> Columns();
};

class QL_DrinkList : public QL_GeneratedTable<QL_DrinkList, QL_DrinkListRow> {
public:
    // Not quite alphabetical: BrannocHad sits at 10, between Espresso and GingerbreadCoffee, so a
    // binary search over the names would miss entries. Do not use an id as a row index either,
    // because the data files decide which rows exist and in what order; find a drink by its key.
    enum class rowIds {
        Bedchamber, BitterHeart, BlackLemon, BlackMagic, CaffLatte, Cappuccino, ChocobeeMiruku, CoughSyrup, DarkChocolate, Espresso, BrannocHad, GingerbreadCoffee, GingerLatte, GreenTeaLatte, JaheTubruk, LeMenthol, LemonySnippet, Marrakech, MasalaChai, MidsummerNightsDream, MilkyWay, RussianTea, ShaiAdeni, ShinGenmaicha, SpanishSahara, SpicedLady, STMJ, SugarandSpice, TehTarik, TheGrinch,
    };
    static constexpr std::array<std::string_view, 30> rowNames = {
        "Bedchamber", "BitterHeart", "BlackLemon", "BlackMagic",
        "CaffLatte", "Cappuccino", "ChocobeeMiruku", "CoughSyrup",
        "DarkChocolate", "Espresso", "BrannocHad", "GingerbreadCoffee",
        "GingerLatte", "GreenTeaLatte", "JaheTubruk", "LeMenthol",
        "LemonySnippet", "Marrakech", "MasalaChai", "MidsummerNightsDream",
        "MilkyWay", "RussianTea", "ShaiAdeni", "ShinGenmaicha",
        "SpanishSahara", "SpicedLady", "STMJ", "SugarandSpice",
        "TehTarik", "TheGrinch",
    };
    // The rows are the drinks of the data files (the ids above are the shipped ones).
    QL_DrinkList();
    // The reference points into the row, so it is valid only as long as that row stays alive and
    // in place. Copy the string if the table may change.
    static const std::string& RowKey(const QL_DrinkListRow& row) { return row._idDrink; }
};

// Carries the branch id alone; the branch records themselves are in the library's customBranches
// list.
class QL_CustomBranchingRow : public QL_GeneratedRow<QL_CustomBranchingRow> {
public:
    std::string _customBranchCommandID;

    // The row key is not stored; cells come as text in column order.
    QL_CustomBranchingRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_CustomBranchingRow>> Columns();
};

class QL_CustomBranching : public QL_GeneratedTable<QL_CustomBranching, QL_CustomBranchingRow> {
public:
    // The numbers inside the names follow no order (11, 11, 8, 12, ...), so work with the
    // enumerator or the full name and derive nothing from the digits.
    enum class rowIds {
        CustomBranch11Odalys, CustomBranch11MirelCorrin, CustomBranch8Zephan, CustomBranch12Odalys, CustomBranch12Brannoc, CustomBranch13BrannocAnselm, CustomBranch7BrannocTest1, CustomBranch8BrannocTest2, CustomBranch14BrannocOsric, CustomBranch14BrannocHad, CustomBranchBrannocAch, CustomBranchCorMirelEnd, CustomBranchHoNerine, CustomBranchOdalysPub, CustomBranchOdalysArc, CustomBranchBaristaArc1, CustomBranchBaristaArc2, CustomBranchBaristaArc3, CustomBranchBaristaArc4, CustomBranchBaristaArc5,
    };
    static constexpr std::array<std::string_view, 20> rowNames = {
        "CustomBranch11Odalys", "CustomBranch11MirelCorrin", "CustomBranch8Zephan", "CustomBranch12Odalys",
        "CustomBranch12Brannoc", "CustomBranch13BrannocAnselm", "CustomBranch7BrannocTest1", "CustomBranch8BrannocTest2",
        "CustomBranch14BrannocOsric", "CustomBranch14BrannocHad", "CustomBranchBrannocAch", "CustomBranchCorMirelEnd",
        "CustomBranchHoNerine", "CustomBranchOdalysPub", "CustomBranchOdalysArc", "CustomBranchBaristaArc1",
        "CustomBranchBaristaArc2", "CustomBranchBaristaArc3", "CustomBranchBaristaArc4", "CustomBranchBaristaArc5",
    };
    // The rows are the custom branches of the data files (the ids above are the shipped ones).
    QL_CustomBranching();
    // Returns a string by value, unlike the other RowKey functions, so the result stays valid
    // after the row is gone.
    static std::string RowKey(const QL_CustomBranchingRow& row);
};

class QL_CharacterDataKeyRow : public QL_GeneratedRow<QL_CharacterDataKeyRow> {
public:
    std::string _characterKey;
    std::string _generalInfoKey;
    std::string _descriptionKey;
    std::string _drinkCutInCorrect;
    std::string _drinkCutInWrong;
    // Filled from baseAffection in CharacterRow, the sixth cell. The member and its column heading
    // share this spelling, so rename them together.
    int _basseAffection = 0;
    bool _unlock = false;

    // The row key is not stored; cells come as text in column order.
    QL_CharacterDataKeyRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_CharacterDataKeyRow>> Columns();
};

class QL_CharacterDataKey : public QL_GeneratedTable<QL_CharacterDataKey, QL_CharacterDataKeyRow> {
public:
    enum class rowIds {
        // NekoAnselm has no id here: the library adds that character in code, not from
        // CharacterRows. This table thus has 12 rows, while the library's character list has 13
        // once its tables are filled.
        Mirel, Corrin, Odalys, Kessa, Brannoc, Osric, Lisette, Hollis, Zephan, Nerine, Anselm, Werebrannoc,
    };
    static constexpr std::array<std::string_view, 12> rowNames = {
        "Mirel", "Corrin", "Odalys", "Kessa",
        "Brannoc", "Osric", "Lisette", "Hollis",
        "Zephan", "Nerine", "Anselm", "Werebrannoc",
    };
    QL_CharacterDataKey();
};

class QL_DailyAppearingCharacterDatabaseRow : public QL_GeneratedRow<QL_DailyAppearingCharacterDatabaseRow> {
public:
    int _day = 0;
    // One text cell holds the whole list of names, so the number of columns does not depend on how
    // many characters come in.
    std::vector<std::string> _appearingCharacters;

    // The row key is not stored; cells come as text in column order.
    QL_DailyAppearingCharacterDatabaseRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_DailyAppearingCharacterDatabaseRow>> Columns();
};

class QL_DailyAppearingCharacterDatabase : public QL_GeneratedTable<QL_DailyAppearingCharacterDatabase, QL_DailyAppearingCharacterDatabaseRow> {
public:
    enum class rowIds {
        // The value is one less than the number in the name: Day1 is 0 and Day13 is 12. Add 1
        // before comparing an id with a story day. The names have the same form as the "Day" plus
        // number that FillTables gives its daily records.
        Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10, Day11, Day12, Day13,
    };
    static constexpr std::array<std::string_view, 13> rowNames = {
        "Day1", "Day2", "Day3", "Day4",
        "Day5", "Day6", "Day7", "Day8",
        "Day9", "Day10", "Day11", "Day12",
        "Day13",
    };
    QL_DailyAppearingCharacterDatabase();
};

class QL_ComicPanelDatabaseRow : public QL_GeneratedRow<QL_ComicPanelDatabaseRow> {
public:
    std::string _comicPanelID;
    std::string _comicPanelLayoutUI;
    std::vector<std::string> _positionLayout;

    // The row key is not stored; cells come as text in column order.
    QL_ComicPanelDatabaseRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_ComicPanelDatabaseRow>> Columns();
};

class QL_ComicPanelDatabase : public QL_GeneratedTable<QL_ComicPanelDatabase, QL_ComicPanelDatabaseRow> {
public:
    enum class rowIds {
        // Same order as ComicLayoutRows(), whose ids these names repeat exactly, uneven spelling
        // included; correcting a name in one place alone would break the match.
        comicPanleLayout2Default, comicPanleLayout3Default, comicPanleLayout4Default, comicPanleLayoutMirelCorrinMaxAll, comicPanleLayoutMirelCorrin, comicPanelLayoutOsricOdalysMirel, comicPanelLayoutBrannoc, comicPanelLayoutBrannocAngry, comicPanelLayoutLisetteAnselm, comicPanelLayoutNekoAnselm,
    };
    static constexpr std::array<std::string_view, 10> rowNames = {
        "comicPanleLayout2Default", "comicPanleLayout3Default", "comicPanleLayout4Default", "comicPanleLayoutMirelCorrinMaxAll",
        "comicPanleLayoutMirelCorrin", "comicPanelLayoutOsricOdalysMirel", "comicPanelLayoutBrannoc", "comicPanelLayoutBrannocAngry",
        "comicPanelLayoutLisetteAnselm", "comicPanelLayoutNekoAnselm",
    };
    QL_ComicPanelDatabase();
};

// Key and name are separate columns, and RowKey below uses the key, so the name can be reworded
// without affecting it.
class QL_StoryArcDatabaseRow : public QL_GeneratedRow<QL_StoryArcDatabaseRow> {
public:
    std::string _storyArcKey;
    std::string _storyArcName;

    // The row key is not stored; cells come as text in column order.
    QL_StoryArcDatabaseRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_StoryArcDatabaseRow>> Columns();
};

class QL_StoryArcDatabase : public QL_GeneratedTable<QL_StoryArcDatabase, QL_StoryArcDatabaseRow> {
public:
    enum class rowIds {
        // The first barista arc has no number while the next ones run from 2 to 5, so a key built
        // as "baristaSecretArc" plus 1 matches nothing.
        nerineHollisArc, odalysArc, osricBrannocArc, mirelCorrinArc, zephanArc, lisetteAnselmArc, baristaSecretArc, baristaSecretArc2, baristaSecretArc3, baristaSecretArc4, baristaSecretArc5,
    };
    static constexpr std::array<std::string_view, 11> rowNames = {
        "nerineHollisArc", "odalysArc", "osricBrannocArc", "mirelCorrinArc",
        "zephanArc", "lisetteAnselmArc", "baristaSecretArc", "baristaSecretArc2",
        "baristaSecretArc3", "baristaSecretArc4", "baristaSecretArc5",
    };
    // The rows are the story arcs of the data files (the keys above are the shipped ones).
    QL_StoryArcDatabase();
    static const std::string& RowKey(const QL_StoryArcDatabaseRow& row) { return row._storyArcKey; }
};

// The arc, gallery items and achievements are held as text keys, not as links to records, so
// filling a row does not prove that what it names exists.
class QL_StoryArcCommandDataRow : public QL_GeneratedRow<QL_StoryArcCommandDataRow> {
public:
    std::string _id;
    std::string _flag;
    std::string _arcStory;
    std::vector<std::string> _unlockGallery;
    std::vector<std::string> _unlockAchievement;
    // Both switches start false, and each belongs to its own list above: one for gallery items,
    // one for achievements.
    bool _executeUnlockGalleryWhenRun = false;
    bool _executeUnlockAchievementWhenRun = false;

    // The row key is not stored; cells come as text in column order.
    QL_StoryArcCommandDataRow(std::string_view rowKey, const std::vector<std::string>& cells) {
        (void)rowKey;
        Fill(cells);
    }
    static std::span<const QL_TableColumn<QL_StoryArcCommandDataRow>> Columns();
};

class QL_StoryArcCommandData : public QL_GeneratedTable<QL_StoryArcCommandData, QL_StoryArcCommandDataRow> {
public:
    enum class rowIds {
        // Ten of the eleven arcs have a good and a normal ending and zephanArc has a single one,
        // which makes 21. Code that adds "GoodEnding" or "NormalEnding" to an arc name fails for
        // ZephanArcEnding and for the barista endings, which end in a number, such as
        // BaristaSecretArcGood1.
        NerineHollisArcGoodEnding, NerineHollisArcNormalEnding, OdalysArcGoodEnding, OdalysArcNormalEnding, OsricBrannocArcGoodEnding, OsricBrannocArcNormalEnding, MirelCorrinArcGoodEnding, MirelCorrinArcNormalEnding, ZephanArcEnding, LisetteAnselmArcGoodEnding, LisetteAnselmArcNormalEnding, BaristaSecretArcGood1, BaristaSecretArcNormal1, BaristaSecretArcGood2, BaristaSecretArcNormal2, BaristaSecretArcGood3, BaristaSecretArcNormal3, BaristaSecretArcGood4, BaristaSecretArcNormal4, BaristaSecretArcGood5, BaristaSecretArcNormal5,
    };
    static constexpr std::array<std::string_view, 21> rowNames = {
        "NerineHollisArcGoodEnding", "NerineHollisArcNormalEnding", "OdalysArcGoodEnding", "OdalysArcNormalEnding",
        "OsricBrannocArcGoodEnding", "OsricBrannocArcNormalEnding", "MirelCorrinArcGoodEnding", "MirelCorrinArcNormalEnding",
        "ZephanArcEnding", "LisetteAnselmArcGoodEnding", "LisetteAnselmArcNormalEnding", "BaristaSecretArcGood1",
        "BaristaSecretArcNormal1", "BaristaSecretArcGood2", "BaristaSecretArcNormal2", "BaristaSecretArcGood3",
        "BaristaSecretArcNormal3", "BaristaSecretArcGood4", "BaristaSecretArcNormal4", "BaristaSecretArcGood5",
        "BaristaSecretArcNormal5",
    };
    // The rows are the arc endings of the data files (the ids above are the shipped ones).
    QL_StoryArcCommandData();
    // The key is the ending's own id, not its arc, since two endings can belong to one arc.
    static const std::string& RowKey(const QL_StoryArcCommandDataRow& row) { return row._id; }
};

