/*
 * Turns a running game into a text log by polling: each Sample call reads the scene, input state,
 * flowcharts, managers and save data, compares them with what the previous call remembered, and
 * adds a line where something differs. Nothing is pushed from the game, so a change that comes and
 * goes between two calls leaves no trace. The remembered values are shared by the Sample helpers,
 * and a scene change clears a good part of them before the helpers run. Lines collect in memory,
 * optionally echoed as they come, until Write puts them out as one file.
 */
#include "app/nightcafe/Transcript.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Say.h"
#include "engine/platform/Files.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeDialogManager.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/cutscene/QL_CutSceneAnimationManager.h"
#include "game/story/cutscene/QL_CutsceneManager.h"

namespace nightcafe {

const char* GameStateName(GameState s) {
    // Indexed by the enum's numeric value, so the order here must follow GameState: an enumerator
    // inserted in the middle shifts each later name without a compile error. Value 2 gives
    // "BREW_MODE".
    static const char* const names[] = {
        "LOAD_GAME_STATE", "DIALOGUE_INGAME", "BREW_MODE", "SERVE_OPTIONS_BREW_MODE", "FINISH_BREW_MODE",
        "SMART_PHONE", "SMART_PHONE_HOME", "SMART_PHONE_SOCMED", "SMART_PHONE_SOCMED_ACCOUNT",
        "SMART_PHONE_RECIPES", "SMART_PHONE_MUSIC", "SMART_PHONE_NEWS", "SMART_PHONE_NEWS_DETAIL",
        "CLOSE_SMART_PHONE", "MENU_IN_GAME", "RESUME_GAME", "OPEN_SAVE_LOAD_IN_GAME", "CLOSE_SAVE_LOAD_IN_GAME",
        "OPEN_CHAT_LOG", "CLOSE_CHAT_LOG", "OPTIONS_INGAME", "CLOSE_OPTIONS_INGAME", "LATTEART", "QUITGAME",
        "ENDLESS_MODE_OPENINGDIALOGUE", "ENDLESS_MODE_INGAME", "ENDLESS_MODE_ENDINGDIALOGUE", "ENDLESS_MODE_END",
        "ENDLESS_MODE_MENU", "ENDLESS_MODE_OPTION", "ENDLESS_MODE_ENDRUN", "ENDLESS_MODE_SELECTMODE",
        "ENDLESS_MODE_RESUME_END_GAME", "TWINNING",
    };
    const int i = static_cast<int>(s);
    // A value outside the table, negative ones included, gives "?" instead of reading past the
    // array.
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "?";
}

namespace {

std::string IngredientName(QL_Static::Ingredients i) { return QL_DrinkRecipesApp::IngredientMemberName(i); }

std::string Join(const std::vector<QL_Static::Ingredients>& kinds) {
    std::string s;
    for (auto k : kinds) s += (s.empty() ? "" : ",") + IngredientName(k);
    return s;
}

std::string Join(const std::vector<std::shared_ptr<QL_ScriptableIngredient>>& records) {
    std::string s;
    // A null record still takes its place as "?", so the number of entries in the line stays true.
    for (const auto& r : records) s += (s.empty() ? "" : ",") + (r ? IngredientName(r->ingredientType) : "?");
    return s;
}

// The drink in the glass: its ingredients, name and the four stats.
std::string Glass(const QL_DrinkManager& d) {
    return Join(d.arrIngredient) + " | " + d.drinkName + " | warmth " + std::to_string(d.warmth) + " coolness " +
           std::to_string(d.coolness) + " sweetness " + std::to_string(d.sweetness) + " bitterness " +
           std::to_string(d.bitterness);
}

}  // namespace

void Transcript::Add(const std::string& line) {
    lines_.push_back(line);
    if (echo) echo(line);
}

// The scene check comes first because it resets what the later checks compare against.
void Transcript::Sample() {
    if (std::string scene = engine::SceneManager::ActiveSceneName(); scene != scene_) {
        // The day's cutscene types its date line out: it shows whole by the time the scene ends.
        if (!dateLine_.empty()) {
            // Newlines become spaces first, so that the next step can fold a break and the spaces
            // around it into one: "Monday \n June" ends as "Monday June".
            std::replace(dateLine_.begin(), dateLine_.end(), '\n', ' ');
            dateLine_.erase(std::unique(dateLine_.begin(), dateLine_.end(),
                                        [](char a, char b) { return a == ' ' && b == ' '; }),
                            dateLine_.end());
            Add("date: " + dateLine_);
        }
        // Cleared so that the date is written once, at the first scene change after it was read.
        dateLine_.clear();
        scene_ = scene;
        // The day line that follows counts from one while the stored days count from zero: a
        // calendar load of day index 4 reads "day 5", and a fresh start with inGameDay 0 reads
        // "day 1".
        Add("scene " + scene);
        // How the story scene starts its day.
        if (scene == QL_Static::SCENE_INGAME)
            Add("day " +
                std::to_string((QL_Static::isLoadGame == -1 || QL_Static::isLoadGame == QL_Static::QUICKSAVE_IDX
                                    ? QL_Static::inGameDay
                                    : QL_Static::isLoadGame) +
                               1) +
                (!QL_Static::startBlockName.empty() ? " at block " + QL_Static::startBlockName
                 : QL_Static::isLoadGame == QL_Static::QUICKSAVE_IDX ? " from the quick save"
                 : QL_Static::isLoadGame == -1                     ? " from its beginning"
                                                                   : " from the calendar"));
        // Forget the old scene, so that whatever runs or shows in the new one is written even if
        // it equals the last value. The input state, the slots, the pending serve and the save
        // values are kept across scenes.
        running_.clear();
        lastSay_.clear();
        score_.clear();
        gameState_ = -1;
        brewId_.clear();
        request_.clear();
        slide_.clear();
        monologue_.clear();
    }
    if (auto* input = QL_ControllerInputManager::Instance()) {
        if (std::string s = QL_ControllerInputManager::StateName(input->currentState); s != input_) {
            input_ = s;
            Add("input " + s);
            // The glass comes up: what was brewed.
            if (input->currentState == QL_ControllerInputManager::State::VIEWING_GLASS) {
                // The story's station is preferred; the endless one is looked at only when there
                // is no story manager.
                const QL_DrinkManager* station = nullptr;
                if (auto* game = QL_GameManager::Instance()) station = game->drinkManager;
                else if (auto* endless = QL_EndlessModeManager::Instance()) station = endless->drinkManager;
                if (station) Add("brewed " + Glass(*station));
                // Remembered until an outcome block starts in SampleFlowcharts, which may be many
                // samples later.
                served_ = true;
            }
            if (input->currentState == QL_ControllerInputManager::State::CHAT_LOG)
                if (auto* game = QL_GameManager::Instance())
                    Add("chat log of " + std::to_string(game->chatLogList().size()) + " lines");
        }
    }
    // The day's cutscene object lives in its own scene: elsewhere no frame walks the tree for it.
    if (auto* day = scene_ == "DailyCutScene" ? engine::FindGameObject("DailyCutScene") : nullptr) {
        auto* cut = day->GetComponent<QL_CutSceneAnimationManager>();
        // Overwritten on each sample while the text grows; the last value read is what the scene
        // change writes.
        if (cut && cut->dialogueText) dateLine_ = cut->dialogueText->text;
    }
    if (auto* slides = QL_CutsceneManager::Instance(); slides && slides->currentWholeText != slide_) {
        slide_ = slides->currentWholeText;
        if (!slide_.empty()) Add("slide " + std::to_string(slides->index + 1) + ": " + slide_);
    }
    // Runs after the input check, so a glass that came up in this same sample already counts as
    // served and its "brewed" line precedes the "judged" one.
    SampleFlowcharts();
    SampleStory();
    SampleEndless();
    SampleSaves();
}

void Transcript::SampleFlowcharts() {
    // The blocks executing in this sample; one that is missing from running_, the set of the
    // sample before, has just started.
    std::set<const void*> now;
    for (engine::narrative::Flowchart* fc : engine::narrative::Flowchart::CachedFlowcharts()) {
        if (!fc) continue;
        for (engine::narrative::Block* b : fc->GetExecutingBlocks()) {
            now.insert(b);
            if (!running_.count(b)) {
                Add("block " + fc->GetName() + "/" + b->blockName);
                // An outcome block starts after a serve: how the drink was judged.
                auto* game = QL_GameManager::Instance();
                // Only the first outcome block after a glass gets a "judged" line, since it takes
                // the flag down; other blocks have an empty order word and leave the flag up.
                if (game && game->dialogueManager && served_ && !QL_DialogueManager::OrderWord(b->blockName).empty()) {
                    served_ = false;
                    const QL_DialogueManager& judge = *game->dialogueManager;
                    const auto profile = QL_Static::profileData;
                    Add("judged " + b->blockName + " | " + judge._affectedCharacterKey + " affection " +
                        std::to_string(QL_Static::GetCharacterAffection(QL_Static::inGameDay, judge._affectedCharacterKey,
                                                                        judge.affectionCalculationBoundKey, true)) +
                        " | barista points " + std::to_string(profile ? profile->baristaPoint : 0));
                }
            }
            auto* say = dynamic_cast<engine::narrative::Say*>(b->ActiveCommand());
            // A line stays active over many samples, so it is written only when the block's Say
            // differs from its last one. A new block's entry starts as null and so always differs.
            if (say && lastSay_[b] != say) {
                lastSay_[b] = say;
                const auto* speaker = say->GetCharacter();
                Add("say " + (speaker ? speaker->nameText : std::string("-")) + ": " +
                    fc->SubstituteVariables(say->GetStandardText()));
            }
        }
    }
    // Blocks that stopped are dropped, so one that runs again writes its first line again. Erasing
    // returns the next iterator, which keeps the loop valid.
    for (auto it = lastSay_.begin(); it != lastSay_.end();)
        it = now.count(it->first) ? std::next(it) : lastSay_.erase(it);
    // Moved only here, because the loop above still reads now.
    running_ = std::move(now);
}

void Transcript::SampleStory() {
    auto* game = QL_GameManager::Instance();
    if (!game) return;
    if (const int s = static_cast<int>(game->GetGameState()); s != gameState_) {
        gameState_ = s;
        Add(std::string("game ") + GameStateName(game->GetGameState()));
    }
    if (game->drinkManager) SampleStation(*game->drinkManager);
    // An empty id is remembered without a line, so the same order placed again after a gap is
    // written again.
    if (game->dialogueManager && game->dialogueManager->_brewId != brewId_) {
        brewId_ = game->dialogueManager->_brewId;
        if (!brewId_.empty()) Add("order " + brewId_ + " from " + game->dialogueManager->_targetCharacterBrewKey);
    }
}

void Transcript::SampleEndless() {
    auto* endless = QL_EndlessModeManager::Instance();
    if (!endless) return;
    // gameState_ is the same field SampleStory uses; the reset to -1 at a scene change makes the
    // first state seen there count as new.
    if (const int s = static_cast<int>(endless->GetCurrentGameState()); s != gameState_) {
        gameState_ = s;
        Add(std::string("game ") + GameStateName(endless->GetCurrentGameState()));
        if (endless->GetCurrentGameState() == GameState::ENDLESS_MODE_END)
            Add("result correct " + std::to_string(endless->correctOrder) + " wrong " +
                std::to_string(endless->wrongOrder) + " level " + std::to_string(endless->endlessModeLevel));
    }
    if (auto* d = endless->drinkManager) {
        SampleStation(*d);
        std::string request;
        // The first of the three forms that is filled wins; stat rules are added to whichever it
        // was, or stand alone.
        if (!d->randomRequestDrink.empty()) request = "ingredients " + Join(d->randomRequestDrink);
        else if (d->predefiendRequestDrink) request = "drink " + d->predefiendRequestDrink->drinkName;
        else if (!d->drinkNameRequestDrink.empty()) request = "named " + d->drinkNameRequestDrink;
        // With rules A of tier 2 and B of tier 1, a request for Mocha reads "drink Mocha, A 2, B
        // 1", and one with rules alone reads "stats A 2, B 1".
        for (const auto& rule : d->statsRequestDrink)
            request += std::string(request.empty() ? "stats" : ",") + " " + DrinkStatRules::TypeName(rule.statsType) +
                       " " + std::to_string(rule.valueTier);
        if (request != request_) {
            request_ = request;
            if (!request.empty()) Add("request " + request);
        }
    }
    // The barista's monologue: the line just said, from the list the game state names.
    if (auto* talk = endless->endlessModeDialogManager) {
        const bool closing = endless->GetCurrentGameState() == GameState::ENDLESS_MODE_ENDINGDIALOGUE;
        const auto& list = closing ? talk->closingDialog : talk->openingDialog;
        // currentIndex is taken to point past the line just said, so 0 gives -1, which the range
        // check below turns away.
        const int said = talk->currentIndex - 1;
        // The leading 0 or 1 tells the two lists apart: the third opening line is "0:2", the third
        // closing line "1:2".
        const std::string key = std::to_string(closing) + ":" + std::to_string(said);
        if (key != monologue_) {
            monologue_ = key;
            if (said >= 0 && said < static_cast<int>(list.size())) Add("say " + list[static_cast<size_t>(said)]);
        }
    }
    const std::string score = "correct " + std::to_string(endless->correctOrder) + " wrong " +
                              std::to_string(endless->wrongOrder) + " level " + std::to_string(endless->endlessModeLevel);
    if (score != score_) {
        // The first score after a scene change is only a baseline; later changes, a level change
        // alone included, are written.
        if (!score_.empty()) Add("served | " + score);
        score_ = score;
    }
}

void Transcript::SampleStation(const QL_DrinkManager& d) {
    // The fill count is part of the key, so a change in it counts even when the ingredients stay
    // the same.
    const std::string slots = std::to_string(d.glass_value) + ":" + Join(d.arrIngredient);
    if (slots == slots_) return;
    slots_ = slots;
    // Only the first glass_value ingredients are listed, capped at the list's size: 2 of 3 entries
    // show when the value is 2. A value of 0 writes nothing but is remembered, so refilling with
    // the same ingredient is written again.
    if (d.glass_value > 0) Add("slots " + Join(std::vector<QL_Static::Ingredients>(
                                   d.arrIngredient.begin(), d.arrIngredient.begin() + std::min<size_t>(
                                                                 d.arrIngredient.size(), static_cast<size_t>(d.glass_value)))));
}

void Transcript::SampleSaves() {
    // The frame a save sent its file to the disk: when the disk has it depends on the disk, and
    // a transcript plays the same on any machine.
    const int writes = QL_SaveLoadManager::ProfileFilesSent();
    // A negative count means no earlier sample to compare with, so files sent before the first one
    // give no line. Several sent between two samples give a single line.
    if (profileWrites_ >= 0 && writes != profileWrites_) Add("profile written");
    profileWrites_ = writes;
    std::string quick;
    if (auto profile = QL_Static::profileData; profile && profile->quickSaveData) {
        const QL_SaveStateData& q = *profile->quickSaveData;
        quick = "day " + std::to_string(q.currentDay) + " | " + q.runningFlowchartLocID.value_or("-") + "/" +
                q.runningBlockName.value_or("-") + " command " + std::to_string(q.runningCommandIdx) +
                (q.isBrewingDrink ? " | brewing" : "") + " | " + q.saveTime.value_or("");
    }
    // The save time only tells one save from the next; it never shows.
    if (quick != quickSave_) {
        // Cuts at the last separator, which is always the one before the time: "day 3 |
        // Chart/Start command 7 | 10:15" shows as "day 3 | Chart/Start command 7". The full text
        // is what gets compared, so two saves at the same spot with different times give two
        // lines.
        if (!quick.empty()) Add("quick save " + quick.substr(0, quick.rfind(" | ")));
        quickSave_ = quick;
    }
}

// Leaves the collected lines as they are, so it can be called more than once; the result and any
// error text come from the file call.
bool Transcript::Write(const std::string& path, std::string& error) const {
    std::string text;
    for (const auto& l : lines_) text += l + "\n";
    return engine::platform::WriteAllTextAtomic(path, text, &error);
}

}  // namespace nightcafe
