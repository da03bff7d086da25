/*
 * Implements the story's flowchart commands: ending a day or the game, saving, branching,
 * affection, unlocks and the counter newspaper. ReadParameters turns the names in a flowchart into
 * content records and reports bad ones; OnEnter later acts on the records it holds. Effects go
 * through the static profile state and the scene's singletons, which are looked up when a command
 * runs because they may be absent. A command that does its work at once ends with Continue so the
 * block moves on, while the ending commands and a successful custom branch leave the block
 * standing and pass control to a manager.
 */
#include "game/story/controller/QL_StoryCommands.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/narrative/Flowchart.h"
#include "engine/platform/JsonRead.h"
#include "engine/core/NearName.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_OrderData.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/core/records/QL_ScriptableGalleryData.h"
#include "game/core/records/QL_ScriptableStoryArcData.h"
#include "game/persistence/QL_AchievementData.h"
#include "game/persistence/QL_AchievementManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/controller/QL_CustomBranchingEventScriptableObject.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"

namespace {

// Constructing these objects during static initialisation ties a command class to the name
// flowcharts use for it. The quoted name is therefore data: changing it breaks flowcharts that
// still hold the old one, even if the class keeps its name.
engine::narrative::RegisterCommand<QL_EndDay> regEndDay("QL_EndDay");
engine::narrative::RegisterCommand<QL_EndGame> regEndGame("QL_EndGame");
engine::narrative::RegisterCommand<QL_ShowEndingNotifCommand> regNotif("QL_ShowEndingNotifCommand");
engine::narrative::RegisterCommand<QL_BadEndingCommand> regBadEnding("QL_BadEndingCommand");
engine::narrative::RegisterCommand<QL_AutoSaveCommand> regAutoSave("QL_AutoSaveCommand");
engine::narrative::RegisterCommand<QL_ToggleSaveGameCommand> regToggleSave("QL_ToggleSaveGameCommand");
engine::narrative::RegisterCommand<QL_CustomBranchingCommand> regBranch("QL_CustomBranchingCommand");
engine::narrative::RegisterCommand<QL_RaiseAffectionCommand> regRaise("QL_RaiseAffectionCommand");
engine::narrative::RegisterCommand<QL_ReadAffectionCommand> regRead("QL_ReadAffectionCommand");
engine::narrative::RegisterCommand<QL_StoryArcFlagCommand> regArc("QL_StoryArcFlagCommand");
engine::narrative::RegisterCommand<QL_UnlockCharacterCommand> regUnlockChar("QL_UnlockCharacterCommand");
engine::narrative::RegisterCommand<QL_UnlockGalleryCommand> regUnlockGallery("QL_UnlockGalleryCommand");
engine::narrative::RegisterCommand<QL_ChangePhotoProfileCharacterCommand> regPhoto("QL_ChangePhotoProfileCharacterCommand");
// The counter newspaper's own screen may register its command under this name too; the first
// registration wins, so either serves the flowcharts.
engine::narrative::RegisterCommand<QL_StoryNewspaperCommand> regNewspaper("QL_NewspaperCommand");

// The static character data is asked first and the shipped content only when that has no match, so
// the first source wins for a key present in both. An empty key gives null without a lookup.
std::shared_ptr<QL_ScriptableCharacterData> FindCharacter(const std::string& key) {
    if (key.empty()) return nullptr;
    if (auto c = QL_Static::GetCharacterDataScriptableObject(key)) return c;
    return QL_ShippedContent().FindCharacter(key);
}

// Shared by the commands that name a character. The result can be null, so callers test it before
// use.
std::shared_ptr<QL_ScriptableCharacterData> ReadCharacter(engine::narrative::CommandArgs& args, const char* key) {
    const std::string name = args.String(key);
    auto c = FindCharacter(name);
    // Only a name that was given and not found is an error; an empty one passes silently and
    // leaves the command without a character.
    if (!name.empty() && !c)
        args.Error("unknown character '" + name + "'" +
                   engine::DidYouMean(name, nc::content::QL_KnownCharacters(QL_ShippedContent())));
    return c;
}

}  // namespace

void QL_HandOverCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    // The description keeps the value it already had when the flowchart gives none.
    if (args.Has("description")) description = args.String("description");
}

// There is no Continue on either path: the controller decides what follows the day, and the
// commands after this one in the block are not run from here. The same holds for the three
// commands below.
void QL_EndDay::OnEnter() {
    if (auto* game = QL_GameManager::Instance()) game->SetEndOfDayFlowChart();
    else engine::Log::Warning("QL_EndDay: no story controller in the scene");
}

void QL_EndGame::OnEnter() {
    if (auto* game = QL_GameManager::Instance()) game->ShowEndGame();
    else engine::Log::Warning("QL_EndGame: no story controller in the scene");
}

void QL_ShowEndingNotifCommand::OnEnter() {
    if (auto* game = QL_GameManager::Instance()) game->ShownewGamePlusNotifAndBackToMainMenu();
    else engine::Log::Warning("QL_ShowEndingNotifCommand: no story controller in the scene");
}

void QL_BadEndingCommand::OnEnter() {
    if (auto* game = QL_GameManager::Instance()) game->ShowCredits();
    else engine::Log::Warning("QL_BadEndingCommand: no story controller in the scene");
}

// ---------------------------------------------------------------- saving

void QL_AutoSaveCommand::ReadParameters(engine::narrative::CommandArgs& args) { description = args.String("description"); }

// The save is requested before Continue, while this command is still the current one. Its result
// is not looked at, so the story goes on whether or not a record was taken.
void QL_AutoSaveCommand::OnEnter() {
    if (QL_SaveLoadManager::SaveLoadAllowed())
        if (auto* save = QL_SaveLoadInGameManager::Instance()) save->AutoSaveGame();
    Continue();
}

void QL_ToggleSaveGameCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    // A flowchart that leaves the flag out turns saving on.
    enableSave = args.Bool("enableSave", true);
}

void QL_ToggleSaveGameCommand::OnEnter() {
    if (auto* game = QL_GameManager::Instance()) {
        if (enableSave) {
            game->PauseMenu().ActivateNormalBuildPause();
        } else {
            // Running the command again replaces a wait that is still pending, so at most one
            // delayed switch is outstanding.
            delay_.Stop();
            // The controller may go away during the wait, so the coroutine holds a Ref and asks it
            // again afterwards instead of keeping the raw pointer.
            engine::Ref<QL_GameManager> ref(game);
            // The Ref is passed as a parameter, not captured: parameters are copied into the
            // coroutine's frame, whereas captures would live in this temporary lambda and be gone
            // once the statement ends.
            delay_ = StartFlowchartCoroutine([](engine::Ref<QL_GameManager> g) -> engine::Routine {
                co_await engine::WaitForSecondsRealtime{0.03f};
                if (auto* gm = g.get()) gm->PauseMenu().ActivateDemoBuildPause();
            }(ref));
        }
    }
    // The block does not wait for the delayed switch; the next command may run before the pause
    // menu has changed.
    Continue();
}

// ---------------------------------------------------------------- branching and affection

void QL_CustomBranchingCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    customBranchId = args.RequireString("customBranchSO");
    // An unknown id leaves a null here without a message; Validate reports it, and the other
    // methods treat null as having no rules.
    customBranchSO = QL_ShippedContent().FindCustomBranch(customBranchId);
}

// Two separate errors: an id that matches nothing, with the known ids offered as near names, and a
// branch that exists but has no rule to choose from.
void QL_CustomBranchingCommand::Validate(engine::narrative::CommandArgs& args) const {
    if (!customBranchSO) {
        std::vector<std::string> ids;
        for (const auto& b : QL_ShippedContent().customBranches)
            if (b) ids.push_back(b->id);
        args.Error("unknown custom branch '" + customBranchId + "'" + engine::DidYouMean(customBranchId, ids));
    }
    else if (customBranchSO->branchingRules.empty()) args.Error("custom branch '" + customBranchId + "' has no rules");
}

std::string QL_CustomBranchingCommand::GetSummary() const { return customBranchSO ? customBranchSO->id : std::string(); }

// Gives the target names as written, whether or not such a block exists. GetConnectedBlocks
// resolves the same names and leaves out those the flowchart does not have.
void QL_CustomBranchingCommand::GetReferencedBlockNames(std::vector<std::string>& names) const {
    if (!customBranchSO) return;
    for (const auto& r : customBranchSO->branchingRules)
        if (!r.targetBlock.empty()) names.push_back(r.targetBlock);
}

void QL_CustomBranchingCommand::GetConnectedBlocks(std::vector<engine::narrative::Block*>& connected) const {
    auto* fc = GetFlowchart();
    if (!customBranchSO || !fc) return;
    for (const auto& r : customBranchSO->branchingRules)
        if (auto* b = fc->FindBlock(r.targetBlock)) connected.push_back(b);
}

void QL_CustomBranchingCommand::OnEnter() {
    auto* dialogue = QL_DialogueManager::Instance();
    if (!dialogue || !customBranchSO) {
        engine::Log::Error("QL_CustomBranchingCommand: no dialogue manager or no branch '" + customBranchId +
                           "'; the block goes on");
        // Without a manager to pick a target the block would stay on this command, so it falls
        // through to the next one.
        Continue();
        return;
    }
    // No Continue follows: the dialogue manager receives the flowchart and the rules and takes
    // over the choice of where the story goes.
    dialogue->CustomBranchSetup(GetFlowchart(), customBranchSO->branchingRules);
}

void QL_RaiseAffectionCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    character = ReadCharacter(args, "character");
    raiseBy = args.RequireInt("raiseBy");
}

// The raise is recorded under the day and a key made from the current affection bound and the
// flowchart's name. Without a dialogue manager the beginning-of-day bound stands in, the same
// fallback QL_ReadAffectionCommand uses, so the two stay in step.
void QL_RaiseAffectionCommand::OnEnter() {
    auto* dialogue = QL_DialogueManager::Instance();
    const std::string bound =
        dialogue ? dialogue->affectionCalculationBoundKey : std::string(QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY);
    auto* fc = GetFlowchart();
    // With bound "B" in a flowchart named "Day3" the key is "B_Day3Raise"; with no flowchart it is
    // "B_Raise". Two raises in one flowchart under the same bound build the same key.
    const std::string key = bound + "_" + (fc ? fc->GetName() : std::string()) + "Raise";
    if (character) QL_Static::RaiseCharacterAffection(QL_Static::inGameDay, key, character->characterNameKey, raiseBy);
    Continue();
}

void QL_ReadAffectionCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    character = ReadCharacter(args, "character");
}

std::string QL_ReadAffectionCommand::GetSummary() const {
    return "Get Affection " + (character ? character->characterNameKey : std::string());
}

// Puts the character's affection, taken for the current day and bound, into an integer variable of
// this flowchart, where later commands can test it. The variable is shared by all reads in the
// flowchart, so a second read overwrites the first. With no character it keeps its old value.
void QL_ReadAffectionCommand::OnEnter() {
    auto* dialogue = QL_DialogueManager::Instance();
    const std::string bound =
        dialogue ? dialogue->affectionCalculationBoundKey : std::string(QL_Static::AFFECTION_BIGININGDAY_BOUNDKEY);
    if (auto* fc = GetFlowchart(); fc && character)
        fc->SetIntegerVariable(QL_Static::AFFECTION_VAR_FLOWCHART,
                               QL_Static::GetCharacterAffection(QL_Static::inGameDay, character->characterNameKey, bound, true));
    Continue();
}

// ---------------------------------------------------------------- arcs and unlocks

void QL_StoryArcFlagCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    const std::string name = args.RequireString("storyArc");
    storyArc = QL_ShippedContent().FindStoryArcEnding(name);
    if (!storyArc) {
        std::vector<std::string> names;
        for (const auto& e : QL_ShippedContent().storyArcEndings)
            if (e) names.push_back(e->name);
        args.Error("unknown story-arc ending '" + name + "'" + engine::DidYouMean(name, names));
    }
}

std::string QL_StoryArcFlagCommand::GetSummary() const {
    if (!storyArc) return description;
    // The summary is also stored in description, replacing the text read from the flowchart. Any
    // flag other than GOOD is shown as NORMAL.
    description = "mark " + (storyArc->storyArcData ? storyArc->storyArcData->arcKey : std::string()) + " as " +
                  (storyArc->flag == ArcEndingStatus::GOOD ? "GOOD" : "NORMAL");
    return description;
}

// Sets the arc's ending in the profile, then grants the gallery items and achievements the ending
// lists, each group only if its own switch is on.
void QL_StoryArcFlagCommand::OnEnter() {
    if (storyArc) {
        auto profile = QL_Static::profileData;
        // An arc the profile has no entry for is passed over; the unlocks below still run.
        if (profile && storyArc->storyArcData)
            if (auto data = profile->GetStoryArcData(storyArc->storyArcData->arcKey)) data->endingStatus = storyArc->flag;
        if (storyArc->executeUnlockGalleryWhenRun)
            for (const auto& g : storyArc->unlockGallerySOList)
                if (g) QL_Static::UnlockGallery(g->galleryItemKey);
        if (storyArc->executeUnlockAchievementWhenRun)
            for (const auto& a : storyArc->unlockAchivementSOList)
                if (a) QL_AchievementManager::UnlockAchievment(*a);
        // Saving comes last so that the ending status and the unlocks are already made when the
        // profile is written.
        QL_SaveLoadManager::SaveProfileData();
    }
    Continue();
}

void QL_UnlockCharacterCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    characterToUnlock = ReadCharacter(args, "character");
    // The list is optional; without it the character is unlocked with no description lines.
    if (const auto* keys = args.Raw("descriptionKeys")) {
        if (!keys->IsArray()) {
            args.Error("'descriptionKeys' must be a list of whole numbers");
            return;
        }
        for (const auto& v : keys->GetArray()) {
            int key = 0;
            if (!engine::platform::JsonToInt(v, key)) {
                args.Error("'descriptionKeys' holds " + engine::platform::JsonDescribe(v) + ", not a whole number");
                // One bad entry is reported and skipped, the rest are kept: [0, "x", 2] gives an
                // error for "x" and the keys 0 and 2.
                continue;
            }
            unlockedDescriptionKey.push_back({key, true, {}});
        }
    }
}

std::string QL_UnlockCharacterCommand::GetSummary() const {
    if (characterToUnlock) description = characterToUnlock->characterName;
    return description;
}

void QL_UnlockCharacterCommand::OnEnter() {
    if (characterToUnlock) {
        std::vector<int> keys;
        // Only entries marked as unlocked are passed on; those read from a flowchart are marked
        // so.
        for (const auto& d : unlockedDescriptionKey)
            if (d.statusUnlock) keys.push_back(d.key);
        QL_Static::UnlockCharacter(characterToUnlock->characterNameKey, keys, true);
    }
    Continue();
}

// The phone's notification is refreshed on leaving, after OnEnter has made the unlock it should
// reflect.
void QL_UnlockCharacterCommand::OnExit() {
    if (auto* game = QL_GameManager::Instance()) game->Phone().RefreshSmartPhoneNotification();
}

void QL_UnlockGalleryCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    unlockKey = args.RequireString("unlockKey");
    description = args.String("description");
}

void QL_UnlockCharacterCommand::CheckContent(std::vector<ContentNote>& notes) const {
    if (!characterToUnlock) return;
    // A description line is unlocked by its place in the character's list: one past the list
    // unlocks nothing the profile can show.
    const int lines = static_cast<int>(characterToUnlock->description.size());
    // Keys count from zero: with three description lines, 0 to 2 pass while 3 and -1 are noted. A
    // note does not remove the key, and OnEnter still hands it on.
    for (const auto& d : unlockedDescriptionKey)
        if (d.key < 0 || d.key >= lines)
            notes.push_back({"description line " + std::to_string(d.key) + " is past the " + std::to_string(lines) +
                                 " description lines of '" + characterToUnlock->characterNameKey + "' (0 to " +
                                 std::to_string(lines - 1) + ")",
                             false});
}

// The key is kept as plain text when read, so this is where a misspelt one shows up, with near
// names suggested.
void QL_UnlockGalleryCommand::CheckContent(std::vector<ContentNote>& notes) const {
    const std::vector<std::string> keys = nc::content::QL_KnownGalleryItems(QL_ShippedContent());
    if (std::find(keys.begin(), keys.end(), unlockKey) == keys.end())
        notes.push_back({"gallery item '" + unlockKey + "' is no gallery picture; nothing unlocks" +
                             engine::DidYouMean(unlockKey, keys),
                         false});
}

void QL_UnlockGalleryCommand::OnEnter() {
    QL_Static::UnlockGallery(unlockKey);
    Continue();
}

void QL_ChangePhotoProfileCharacterCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    character = ReadCharacter(args, "character");
    photoProfieIndex = args.Int("photoProfieIndex");
}

std::string QL_ChangePhotoProfileCharacterCommand::GetSummary() const {
    return character ? character->characterNameKey + " " : std::string();
}

void QL_ChangePhotoProfileCharacterCommand::OnEnter() {
    // The index is passed on as read, with no range check here.
    if (character) QL_Static::SetPhotoProfileSocialMediaCharacter(character->characterNameKey, photoProfieIndex);
    Continue();
}

// ---------------------------------------------------------------- the counter newspaper

void QL_StoryNewspaperCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    description = args.String("description");
    // Leaving the mode out means display. An unknown word is reported and displayMode keeps the
    // value it had.
    const std::string mode = args.String("displayMode", "display");
    if (mode == "display") displayMode = Mode::display;
    else if (mode == "hide") displayMode = Mode::hide;
    else args.Error("'displayMode' must be display or hide, not '" + mode + "'");
}

void QL_StoryNewspaperCommand::OnEnter() {
    auto* game = QL_GameManager::Instance();
    if (game) {
        if (displayMode == Mode::hide) {
            game->Newspaper().HideAllNewspapers();
        } else {
            // The paper's click leaves it for the day's chapter.
            game->Newspaper().GenerateNewspaper([] {
                // The manager is looked up at the click, not when the paper is made, so a click
                // after it has gone does nothing.
                if (auto* save = QL_SaveLoadInGameManager::Instance()) save->HideNewspaper();
            });
        }
    }
    // Reached in both modes and without a controller. The block does not wait for the click, which
    // acts later through the callback.
    Continue();
}
