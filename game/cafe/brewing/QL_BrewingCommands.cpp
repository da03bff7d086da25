/*
 * Story commands for the café: one hands a drink order to the brewing station, one plays the
 * overlay that follows a served drink, and one adds recipes to the player's profile. Orders and
 * recipes are resolved from their ids while the parameters are read, so that validation and the
 * summaries can use them, and looked up again on entry if that found nothing. A command that
 * cannot do its work logs the problem and lets the block go on. The cut-in runs as a coroutine on
 * the overlay, so the command guards itself against a callback that arrives after its own end.
 */
#include "game/cafe/brewing/QL_BrewingCommands.h"

#include "engine/narrative/Block.h"
#include "engine/narrative/CommandFactory.h"
#include "engine/core/NearName.h"
#include "engine/narrative/Flowchart.h"
#include "engine/tween/Shortcuts.h"
#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/content/QL_OrderData.h"
#include "game/core/records/QL_ScriptableCharacterData.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {
engine::narrative::RegisterCommand<QL_BrewingCommand> regBrewing("QL_BrewingCommand");
engine::narrative::RegisterCommand<QL_CutInDrinkCommand> regCutIn("QL_CutInDrinkCommand");
engine::narrative::RegisterCommand<QL_UnlockDrinkCommand> regUnlock("QL_UnlockDrinkCommand");

const QL_ContentLibrary& CheckContent() { return QL_ShippedContent(); }

std::shared_ptr<QL_BrewEventScriptableObject> FindBrewEvent(const std::string& id) {
    if (id.empty()) return nullptr;
    // Once the loaded library has entries its answer is final: an id missing there is not sought
    // in the shipped content, which serves only while the library is empty. FindRecipe works the
    // same way.
    if (!QL_Static::brewLibrary.empty()) return QL_Static::brewLibrary.Get(id);
    return CheckContent().FindBrewEvent(id);
}

std::shared_ptr<QL_ScriptablePredefinedDrink> FindRecipe(const std::string& id) {
    if (id.empty()) return nullptr;
    if (!QL_Static::allPredefinedDrinkList.empty()) return QL_Static::allPredefinedDrinkList.Get(id);
    return CheckContent().FindDrink(id);
}

std::string BlockName(const engine::narrative::Command& c) {
    // A command without a block gives an empty name, which the error text and ChooseCutIn both
    // accept.
    return c.ParentBlock() ? c.ParentBlock()->blockName : std::string();
}
}  // namespace

// ---------------------------------------------------------------- cut-in overlay

void QL_CutInAnimationUI::ResetUI() {
    if (canvasGroup) {
        // A fade left over from an earlier cut-in would go on pulling the alpha down, so it is
        // ended before the alpha is set back to 1.
        engine::tween::TweenManager::KillTarget(canvasGroup);
        canvasGroup->alpha = 1;
    }
    if (backgroundImagePanel) backgroundImagePanel->gameObject()->SetActive(true);
    // The character's picture shows only once its camera has something to show; an empty one
    // would be a blank square over the bar.
    if (characterImage) characterImage->gameObject()->SetActive(characterImage->texture != nullptr);
    if (cutIncamera) cutIncamera->SetEnabled(true);
}

// Shows the overlay, holds it, fades it and hides it, and only then calls back, so the story moves
// on with the bar in view again. The callback is taken by value because the coroutine outlives the
// call that made it. Stopped part-way, it neither hides the overlay nor calls back; the next
// ResetUI puts the overlay in order.
engine::Routine QL_CutInAnimationUI::Play(float fadeTime, std::function<void()> onComplete) {
    ResetUI();
    co_await engine::WaitForSeconds{HOLD_TIME};
    if (canvasGroup) co_await engine::tween::DOFade(canvasGroup, 0, fadeTime).WaitForCompletion();
    if (backgroundImagePanel) backgroundImagePanel->gameObject()->SetActive(false);
    if (cutIncamera) cutIncamera->SetEnabled(false);
    if (onComplete) onComplete();
}

engine::Routine QL_CutInAnimationUI::DoPerfectDrinkAnimation(const QL_ScriptableCharacterData*,
                                                             std::function<void()> onComplete) {
    // The character is not used by any of the three animations; they differ only in the fade time,
    // and the normal and wrong ones share theirs.
    return Play(PERFECT_FADE_TIME, std::move(onComplete));
}
engine::Routine QL_CutInAnimationUI::DoNormalDrinkAnimation(const QL_ScriptableCharacterData*,
                                                            std::function<void()> onComplete) {
    return Play(FADE_TIME, std::move(onComplete));
}
engine::Routine QL_CutInAnimationUI::DoWrongDrinkAnimation(const QL_ScriptableCharacterData*,
                                                           std::function<void()> onComplete) {
    return Play(FADE_TIME, std::move(onComplete));
}

// ---------------------------------------------------------------- brewing command

void QL_CheckBrewingCommand(const std::string& brewEventName, const QL_BrewEventScriptableObject* event,
                            const std::function<void(const std::string&)>& report) {
    // Reports at most one problem, the first that applies. An event set directly, without a name,
    // passes as long as it has rules. Validate turns the message into a script error, OnEnter into
    // a log line.
    if (brewEventName.empty() && !event) report("names no brew event (set 'brewEventSO')");
    else if (!event)
        report("unknown brew event '" + brewEventName + "'" +
               engine::DidYouMean(brewEventName, nc::content::QL_KnownBrewEvents(QL_ShippedContent())));
    else if (event->branchingRules.empty()) report("brew event '" + event->id + "' has no outcome rules");
}

const std::shared_ptr<QL_BrewEventScriptableObject>& QL_BrewingCommand::Event() {
    // A failed lookup leaves the pointer null and is tried again at the next call, so an order
    // that was unknown while the script was read can still be found when the block runs.
    if (!brewEventSO) brewEventSO = FindBrewEvent(brewEventName);
    return brewEventSO;
}

void QL_BrewingCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    brewEventName = args.String("brewEventSO");
    brewId = args.String("brewId");
    description = args.String("description");
    brewEventSO = FindBrewEvent(brewEventName);
}

void QL_BrewingCommand::Validate(engine::narrative::CommandArgs& args) const {
    QL_CheckBrewingCommand(brewEventName, brewEventSO.get(), [&](const std::string& m) { args.Error(m); });
}

void QL_BrewingCommand::GetReferencedBlockNames(std::vector<std::string>& names) const {
    // Needs no flowchart, so it also names blocks that do not exist; a block used by two rules is
    // listed twice.
    if (!brewEventSO) return;
    for (const auto& rule : brewEventSO->branchingRules)
        if (!rule.targetBlock.empty()) names.push_back(rule.targetBlock);
}

void QL_BrewingCommand::OnEnter() {
    const auto& event = Event();
    std::string problem;
    // The check reports once at most, so a single string is enough to hold the message.
    QL_CheckBrewingCommand(brewEventName, event.get(), [&](const std::string& m) { problem = m; });
    if (!problem.empty()) {
        // An order nobody can serve would hold the story for ever: say so and go on.
        engine::Log::Error("QL_BrewingCommand in block '" + BlockName(*this) + "' " + problem + "; the block goes on");
        Continue();
        return;
    }
    if (auto* station = engine::FindFirstObjectByType<QL_DrinkManager>()) {
        // Null stands for the default hand, so an order without a barista still makes this call.
        station->SetBaristaHandSprite(event->theBarista ? event->theBarista->baristaHandSprite : nullptr);
        station->SetDiableIngredientList(event->disableIngredientsList);
    } else {
        engine::Log::Warning("QL_BrewingCommand: no brewing station in the scene");
    }
    // On this path Continue is not called here: the order goes to the link with its flowchart and
    // rules, and the block waits on this command.
    if (QL_BrewingStationLink* link = QL_BrewingStationLink::current)
        link->RequestDrink2(GetFlowchart(), event->branchingRules, event->targetCharacterBrew, event->id);
}

void QL_BrewingCommand::GetConnectedBlocks(std::vector<engine::narrative::Block*>& connected) const {
    engine::narrative::Flowchart* fc = GetFlowchart();
    if (!brewEventSO || !fc) return;
    for (const auto& rule : brewEventSO->branchingRules)
        if (auto* block = fc->FindBlock(rule.targetBlock)) connected.push_back(block);
}

std::string QL_BrewingCommand::GetSummary() const {
    // Writes to members from a const method: asking for the summary replaces the id and
    // description read from the script, and empties both when the event is unresolved.
    brewId = brewEventSO ? brewEventSO->id : std::string();
    description = brewId;
    return brewId;
}

// ---------------------------------------------------------------- drink cut-in

QL_CutInDrinkCommand::~QL_CutInDrinkCommand() {
    *alive_ = false;
    // The flag is cleared first, so even a callback that fires while the routine is being stopped
    // finds the command gone.
    running_.Stop();
}

// Searches for the markers anywhere in the block name, with case counting, and the order of tests
// decides: a name holding both SPECIFICORDER and CORRECTORDER is Perfect. A name with none of
// them, the empty one included, is Wrong.
QL_CutInDrinkCommand::CutIn QL_CutInDrinkCommand::ChooseCutIn(const std::string& blockName) {
    if (blockName.find(SPECIFICORDER) != std::string::npos) return CutIn::Perfect;
    if (blockName.find(CORRECTORDER) != std::string::npos || blockName.find(NOTSOCORRECTORDER) != std::string::npos)
        return CutIn::Normal;
    return CutIn::Wrong;
}

// Without this the overlay would finish its fade and call Continue on a block that had been
// stopped.
void QL_CutInDrinkCommand::OnStopExecuting() { running_.Stop(); }

void QL_CutInDrinkCommand::CutAnimationUI() {
    // The overlay of the current station link comes first; the scene search covers a scene without
    // a link, or a link without an overlay.
    QL_CutInAnimationUI* ui = QL_BrewingStationLink::current ? QL_BrewingStationLink::current->cutInAnimationUI() : nullptr;
    if (!ui) ui = engine::FindFirstObjectByType<QL_CutInAnimationUI>();
    if (!ui) {
        engine::Log::Warning("QL_CutInDrinkCommand: no cut-in overlay in the scene; the block goes on");
        Continue();
        return;
    }
    // The overlay's coroutine holds the callback and may outlive this command, when `this` no
    // longer points to anything. The flag is therefore checked before `this` is touched.
    std::weak_ptr<bool> alive = alive_;
    auto done = [this, alive] {
        if (auto a = alive.lock(); a && *a) Continue();
    };
    // An earlier run still under way would call Continue a second time.
    running_.Stop();
    switch (ChooseCutIn(BlockName(*this))) {
        case CutIn::Perfect: running_ = ui->StartCoroutine(ui->DoPerfectDrinkAnimation(nullptr, done)); break;
        case CutIn::Normal: running_ = ui->StartCoroutine(ui->DoNormalDrinkAnimation(nullptr, done)); break;
        case CutIn::Wrong: running_ = ui->StartCoroutine(ui->DoWrongDrinkAnimation(nullptr, done)); break;
    }
}

// ---------------------------------------------------------------- unlock drink

void QL_UnlockDrinkCommand::ReadParameters(engine::narrative::CommandArgs& args) {
    drinkIds = args.StringList("drinkToUnlock");
    description = args.String("description");
    drinkToUnlock.clear();
    // An unknown id still pushes a null, which keeps both lists in step: Validate and OnEnter pair
    // entry i of one with entry i of the other.
    for (const auto& id : drinkIds) drinkToUnlock.push_back(FindRecipe(id));
}

void QL_UnlockDrinkCommand::Validate(engine::narrative::CommandArgs& args) const {
    for (size_t i = 0; i < drinkIds.size(); ++i)
        if (i >= drinkToUnlock.size() || !drinkToUnlock[i])
            args.Error("unknown recipe '" + drinkIds[i] + "'" +
                       engine::DidYouMean(drinkIds[i], nc::content::QL_KnownDrinks(QL_ShippedContent())));
}

void QL_UnlockDrinkCommand::OnEnter() {
    auto profile = QL_Static::profileData;
    bool added = false;
    // Without a profile the loop does not run at all: nothing is unlocked or saved, but the block
    // still goes on.
    for (size_t i = 0; profile && i < drinkToUnlock.size(); ++i) {
        // An entry that was null when the script was read gets a second lookup by its id; if that
        // fails too, it is skipped and the rest are still unlocked.
        auto recipe = drinkToUnlock[i] ? drinkToUnlock[i] : FindRecipe(i < drinkIds.size() ? drinkIds[i] : "");
        // The profile is asked again for each entry and by the recipe's own drinkID, so a drink
        // unlocked earlier causes neither a second entry nor a save.
        if (!recipe || profile->CheckDrinkUnlockedContain(recipe->drinkID)) continue;
        profile->AddDrinkUnlocked(recipe->drinkID);
        added = true;
    }
    // Once, and only when something changed: the unlock must survive a quit before the next save.
    if (added) QL_SaveLoadManager::SaveProfileData();
    Continue();
}

void QL_UnlockDrinkCommand::OnExit() {
    // Runs on leaving the command, when the profile already holds the new drinks.
    if (QL_BrewingStationLink* link = QL_BrewingStationLink::current) link->RefreshSmartPhoneNotification();
}

std::string QL_UnlockDrinkCommand::GetSummary() const {
    std::string summary;
    for (const auto& recipe : drinkToUnlock)
        if (recipe) summary += recipe->name + " ";
    description = summary;
    return summary;
}
