// Content sheet "AchievementDatabase": literal rows in authoring order.
#include "engine/core/Log.h"
#include "game/content/QL_AchievementRows.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/persistence/QL_AchievementData.h"

namespace nc::content {

namespace {
using Stat = QL_GameStatisticType;
using Act = QL_AchievementConditionUnlockData::ActivationType;
}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A row reads: id, stats id, one-run flag, conditions, dependencies. Row order
// matters, because a dependency is looked up among the rows already loaded:
// ACH_25_DRINK_CHALLENGEMODE has to stand below ACH_10_DRINK_CHALLENGEMODE. Ids are matched letter
// for letter, so a spelling such as ACH_UNLOCK_ALL_CHARCTER_MAX must be changed in its own row and
// in the lists that name it together.
const std::vector<AchievementRow>& AchievementRows() {
    // The last row has no conditions and names the 23 rows above it as dependencies. A new
    // achievement that should count towards it has to be added to that list by hand, and its row
    // placed above.
    static const std::vector<AchievementRow> rows = {
        {"ACH_NEW_GAME_FIRST_TIME", "", false, {{Stat::PLAY_NEW_GAME, "", false, "1", Act::EQUAL}}, {}},
        {"ACH_TRASH_FIRST_TIME", "", false, {{Stat::TRASH_DRINK, "", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_BREW_FIRST_TIME", "", false, {{Stat::SERVE_DRINK, "", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_BREW_LATTEART_FIRST_TIME", "", false, {{Stat::SERVE_DRINK_LATTEART, "", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_LISETTE_UNLOCKED", "", false, {{Stat::FINISH_DAY, "LISETTE", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_WRONG_BREW_FIRST_TIME", "", false, {{Stat::SERVE_DRINK, "WrongOrder", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_UNLOCK_ALL_CHARACTER", "", false, {{Stat::UNLOCK_ALL_FRIEND, "", false, "1", Act::EQUAL}}, {}},
        {"ACH_TRASH_25_DRINKS", "stat_trash", false, {{Stat::TRASH_DRINK, "", false, "25", Act::MORE_EQUAL}}, {}},
        {"ACH_LISTEN_ALL_SONG", "stat_played_song", false, {{Stat::PLAY_ALL_MUSIC, "", false, "1", Act::EQUAL}}, {}},
        {"ACH_FINISH_ONCE", "", false, {{Stat::FINISH_ALL_DAY, "", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_TIME_SPENT_LATTEART", "", false, {{Stat::LATTE_ART, "Time", false, "3600", Act::MORE_EQUAL}}, {}},
        {"ACH_10_DRINK_CHALLENGEMODE", "stat_challenge_mode_correct", true, {{Stat::SERVE_DRINK, "SurvivalCorrect", true, "10", Act::MORE_EQUAL}}, {}},
        {"ACH_ZEPHAN_BARISTA", "", false, {{Stat::FINISH_DAY, "ZEPHAN", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_25_DRINK_CHALLENGEMODE", "stat_challenge_mode_correct", true, {{Stat::SERVE_DRINK, "SurvivalCorrect", true, "25", Act::MORE_EQUAL}}, {"ACH_10_DRINK_CHALLENGEMODE"}},
        {"ACH_FINISH_BRANNOC_OSRIC_ARC", "", false, {{Stat::FINISH_DAY, "BRANNOC_OSRIC", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_FINISH_MIREL_CORRIN_ARC", "", false, {{Stat::FINISH_DAY, "MIREL_CORRIN", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_FINISH_LISETTE_ANSELM_ARC", "", false, {{Stat::FINISH_DAY, "LISETTE_ANSELM", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_SERVE_BRANNOCHAD_WEREWOLF", "", false, {{Stat::FINISH_DAY, "10", false, "1", Act::MORE_EQUAL}, {Stat::SERVE_DRINK, "Brew10-3 Brannoc Had", false, "1", Act::MORE_EQUAL}}, {}},
        {"ACH_SECRET_STORY", "", false, {{Stat::FINISH_DAY, "Secret", false, "1", Act::MORE_EQUAL}}, {"ACH_NEW_GAME_FIRST_TIME"}},
        {"ACH_UNLOCK_ALL_DRINK", "stat_drink_unlock", false, {{Stat::UNLOCK_ALL_DRINK, "", false, "1", Act::EQUAL}}, {}},
        {"ACH_UNLOCK_ALL_CHARCTER_MAX", "", false, {{Stat::UNLOCK_ALL_FRIEND, "Max", false, "1", Act::MORE_EQUAL}}, {"ACH_UNLOCK_ALL_CHARACTER"}},
        {"ACH_50_DRINK_CHALLENGEMODE", "stat_challenge_mode_correct", true, {{Stat::SERVE_DRINK, "SurvivalCorrect", true, "50", Act::MORE_EQUAL}}, {"ACH_10_DRINK_CHALLENGEMODE", "ACH_25_DRINK_CHALLENGEMODE"}},
        {"ACH_UNLOCK_GALLERY", "", false, {{Stat::UNLOCK_ALL_GALLERY, "", false, "1", Act::EQUAL}}, {}},
        {"ACH_UNLOCK_ALL", "", false, {}, {"ACH_NEW_GAME_FIRST_TIME", "ACH_TRASH_FIRST_TIME", "ACH_BREW_FIRST_TIME", "ACH_BREW_LATTEART_FIRST_TIME", "ACH_LISETTE_UNLOCKED", "ACH_WRONG_BREW_FIRST_TIME", "ACH_UNLOCK_ALL_CHARACTER", "ACH_TRASH_25_DRINKS", "ACH_LISTEN_ALL_SONG", "ACH_FINISH_ONCE", "ACH_TIME_SPENT_LATTEART", "ACH_10_DRINK_CHALLENGEMODE", "ACH_ZEPHAN_BARISTA", "ACH_25_DRINK_CHALLENGEMODE", "ACH_FINISH_BRANNOC_OSRIC_ARC", "ACH_FINISH_MIREL_CORRIN_ARC", "ACH_FINISH_LISETTE_ANSELM_ARC", "ACH_SERVE_BRANNOCHAD_WEREWOLF", "ACH_SECRET_STORY", "ACH_UNLOCK_ALL_DRINK", "ACH_UNLOCK_ALL_CHARCTER_MAX", "ACH_50_DRINK_CHALLENGEMODE", "ACH_UNLOCK_GALLERY"}},
    };
    return rows;
}

}  // namespace nc::content

// Appends one shared object per row to lib.achievements, in table order, and does not clear the
// list first. A second call on the same library would add every achievement again, and
// FindAchievement would go on returning the first set.
void QL_FillAchievements(QL_ContentLibrary& lib) {
    using namespace nc::content;
    for (const auto& row : AchievementRows()) {
        auto r = std::make_shared<QL_AchievementData>();
        r->achievementId = row.id;
        r->statsID = row.statsId;
        r->isOneRun = row.oneRun;
        // Conditions keep the order of the row. The target is passed on as text, such as "3600"
        // for ACH_TIME_SPENT_LATTEART. The one-run flag here belongs to the condition and is
        // separate from the row's own flag; the three challenge-mode rows set both.
        for (const auto& c : row.conditions)
            r->unlockCondition.emplace_back(c.type, c.additionalKey, c.oneRun, c.target, c.activation);
        // Dependencies point backwards, so each one is already in the list.
        for (const char* dep : row.dependencies) {
            // The library's list and the dependent achievement share the same object, not a copy.
            // An id that is not found is logged and left out, and the achievement is still added
            // with the dependencies that did resolve, so a misspelt id shortens the list instead
            // of stopping the load.
            if (auto d = lib.FindAchievement(dep))
                r->dependencies.push_back(std::move(d));
            else
                engine::Log::Error("content AchievementDatabase \"" + std::string(row.id) + "\": achievement \"" +
                                   dep + "\" resolves to nothing");
        }
        // Added only after its dependencies are resolved, so on a first fill a row that named
        // itself would find nothing and be logged. The pointer is moved, which leaves r empty from
        // here on.
        lib.achievements.push_back(std::move(r));
    }
}

// Scans from the front and compares the whole id, so the earliest entry wins when an id occurs
// twice. Null entries are skipped.
std::shared_ptr<QL_AchievementData> QL_ContentLibrary::FindAchievement(std::string_view id) const {
    for (const auto& a : achievements)
        if (a && a->achievementId == id) return a;
    // An unknown id gives an empty pointer, which callers must test, as the dependency loop above
    // does.
    return nullptr;
}
