/*
 * Plays the story from day to day without a person: it builds the in-game scene, ticks the engine
 * by a fixed step, presses on through the dialogue and brews each new order by the chosen policy.
 * Candidates lists the possible drinks with the rule each would win; Play picks from that list,
 * and ReachableOutcomes walks the same list without playing. SetUpNewGame has to come first, since
 * both read the registry tables it fills. What happens in a run is gathered in a Result, with a
 * transcript line per event, and the scene the game asks for next decides how Play goes on.
 */
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/narrative/DialogInput.h"
#include "engine/narrative/Flowchart.h"
#include "engine/narrative/Say.h"
#include "engine/narrative/SayDialog.h"
#include "engine/narrative/Writer.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/brewing/QL_ScriptableIngredient.h"
#include "game/content/QL_ContentLibrary.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/localization/QL_Localizer.h"
#include "game/core/registry/QL_Static.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/story/dialogue/QL_DialogueManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"
#include "game/story/ending/QL_CreditPanelUI.h"
#include "game/story/ending/QL_CreditsEndGameManager.h"
#include "game/story/ending/QL_EndingCutSceneManager.h"
#include "game/story/ending/QL_EndingCutsceneItem.h"
#include "scenes/EndingCutScene.h"
#include "scenes/InGameScene.h"

namespace nc::test {

using I = QL_Static::Ingredients;
using engine::narrative::Flowchart;

const char* ScriptedPlayer::PolicyName(Policy p) {
    switch (p) {
    case Policy::Ordered: return "ordered";
    case Policy::Second: return "second";
    case Policy::Third: return "third";
    case Policy::Wrong: return "wrong";
    case Policy::Random: return "random";
    }
    // A policy the switch does not name comes out as a question mark instead of failing.
    return "?";
}

// Fills the registry from the shipped content and starts an empty profile on day 0. The tables are
// cleared first, so entries from an earlier game cannot mix with the new ones.
void ScriptedPlayer::SetUpNewGame(const std::string& name) {
    const QL_ContentLibrary& lib = QL_ShippedContent();
    QL_Static::ingredientList.clear();
    QL_Static::allPredefinedDrinkList.clear();
    QL_Static::brewLibrary.clear();
    QL_Static::allCharacterDataList.clear();
    QL_Static::allStoryArcData.clear();
    QL_Static::allStoryArcKeyList.clear();
    QL_Static::allGalleryList.clear();
    for (const auto& r : lib.ingredients) QL_Static::ingredientList[r->ingredientType] = r;
    for (const auto& d : lib.predefinedDrinks) QL_Static::allPredefinedDrinkList[d->drinkID] = d;
    for (const auto& e : lib.brewEvents) QL_Static::brewLibrary[e->id] = e;
    for (const auto& c : lib.characters) QL_Static::allCharacterDataList[c->characterNameKey] = c;
    for (const auto& a : lib.storyArcs) {
        QL_Static::allStoryArcData[a->arcKey] = a;
        // The key list keeps the library's order of the arcs alongside the lookup by key.
        QL_Static::allStoryArcKeyList.push_back(a->arcKey);
    }
    // Here the first record for a key wins, whereas in the tables above a later record with the
    // same key replaces the earlier one.
    for (const auto& g : lib.galleryItems)
        if (!QL_Static::allGalleryList.contains(g->galleryItemKey)) QL_Static::allGalleryList[g->galleryItemKey] = g;
    QL_Static::dailyDataList = lib.dailyData;
    QL_Static::haveBeenInitialized = true;
    // The profile is published only once its name, id and arcs are set, and the arc tables are
    // already filled when InitStoryArcData runs.
    auto profile = std::make_shared<QL_ProfileData>();
    profile->profileName = name;
    profile->idProfileData = std::string("0");
    profile->InitStoryArcData();
    QL_Static::profileData = profile;
    QL_Static::stateData.reset();
    QL_Static::inGameDay = 0;
    QL_Static::isLoadGame = -1;
    // Play reads any other value as a run that is past the credits.
    QL_Static::showEnding = -1;
    QL_Static::ResetDate();
}

namespace {

// The enum's number is the index into the table, so the words must stand in enum order and a new
// ingredient needs one here too. Numbers 10, 5, 5 give "coffee,milk,milk".
std::string Names(const std::vector<I>& drink) {
    static const char* names[] = {"none", "sugar", "mint", "greentea", "chocolate", "milk",
                                  "tea", "ginger", "cinnamon", "lemon", "coffee", "honey"};
    std::string s;
    for (I i : drink) s += (s.empty() ? "" : ",") + std::string(names[static_cast<int>(i)]);
    return s;
}

struct Candidate {
    std::vector<I> drink;
    bool latteArt = false;
    int rule = 0;  // the rule the judge would pick
};

// Every drink the shelf allows for an order, with the rule it would win.
std::vector<Candidate> Candidates(QL_DialogueManager& judge, const std::vector<QL_DrinkBranchingRule>& rules,
                                  const std::vector<I>& disabled) {
    // Drinks come out in the order of ingredientList by base, then second, then third ingredient,
    // plain before latte art. Play settles ties by this order.
    std::vector<Candidate> out;
    std::vector<std::shared_ptr<QL_ScriptableIngredient>> shelf;
    for (const auto& [kind, record] : QL_Static::ingredientList)
        if (record && std::find(disabled.begin(), disabled.end(), kind) == disabled.end()) shelf.push_back(record);
    for (const auto& b : shelf) {
        if (b->base_allow != 1) continue;
        for (const auto& p : shelf) {
            // The base may be repeated as a mixer even when it is not allowed as one: with
            // mix_allow 0 it can still fill all three places of its own drink, but it cannot go
            // into a drink on another base.
            if (p->mix_allow != 1 && p != b) continue;
            for (const auto& s : shelf) {
                if (s->mix_allow != 1 && s != b) continue;
                std::vector<I> drink = {b->ingredientType, p->ingredientType, s->ingredientType};
                for (bool latte : {false, true}) {
                    // A drink is listed twice, without and with latte art, only if the station
                    // offers latte art for it.
                    if (latte && !QL_DrinkManager::OffersLatteArt(drink)) continue;
                    // The last rule is the fallback and the first match wins. With three rules, a
                    // drink that matches rules 1 and 2 gets 1, and one that matches none gets 2.
                    // An order therefore needs at least one rule; an empty list would leave -1.
                    int rule = static_cast<int>(rules.size()) - 1;
                    const auto tiers = QL_DialogueManager::TiersOf(drink);
                    for (size_t r = 0; r < rules.size(); ++r)
                        if (judge.SpecificDrinkChecking(rules[r].rules, drink, latte, tiers)) {
                            rule = static_cast<int>(r);
                            break;
                        }
                    out.push_back({drink, latte, rule});
                }
            }
        }
    }
    return out;
}

// The ending cutscene played through without a key: every arc, the roll, the closing card.
void PlayEnding(ScriptedPlayer::Result& res, std::string& pendingScene, float step) {
    // The string still names the ending scene that led here, and a non-empty value would stop the
    // loop below before its first frame.
    pendingScene.clear();
    // The shipped term tables from here on: the ending's lines and the credit cards read them
    // (the days before keep the speakers' own names in the transcripts).
    engine::Localization::LoadFolder(engine::Localization::DefaultFolder());
    QL_Static::localizer = std::make_shared<QL_Localizer>();
    QL_EndingCutSceneManager* ending = scenes::BuildEndingCutScene();
    size_t photos = 0;
    // The loop ends when the cutscene asks for its next scene. If the frames run out first, the
    // string stays empty and Play logs the run as stuck.
    for (int frame = 0; frame < 100000 && pendingScene.empty(); ++frame) {
        engine::Engine::Tick(step);
        ++res.frames;
        QL_EndingCutsceneItem* item = ending->endingCutsceneItem;
        // A longer image list marks the next arc, and keeping its last size means the arc is
        // logged once and not on every frame it stays up.
        if (item->endingCutsceneItemImage.size() > photos) {
            photos = item->endingCutsceneItemImage.size();
            const auto& arc = item->currentEndingCutsceneSO;
            const auto profile = QL_Static::profileData;
            // Any missing link in the chain gives a null record: an arc without data is logged as
            // "? normal", and one without a profile record as its key with "normal".
            const auto record = profile && arc && arc->storyArcData ? profile->GetStoryArcData(arc->storyArcData->arcKey) : nullptr;
            res.endingArcs.push_back((arc && arc->storyArcData ? arc->storyArcData->arcKey : std::string("?")) +
                                     (record && record->endingStatus == ArcEndingStatus::GOOD ? " good" : " normal"));
            res.transcript.push_back("ending | " + res.endingArcs.back());
        }
        // The flag makes this a single line, although the panel stays active for many frames.
        if (!res.reachedCredits && ending->creditPanelUI->canvasGroup->gameObject()->activeSelf()) {
            res.reachedCredits = true;
            res.transcript.push_back("ending | credits");
        }
    }
    // Clears away what the cutscene put up before Play builds the story scene again for the
    // after-credits.
    for (const char* name : {"EndingCutScene", "Main Camera"})
        if (auto* go = engine::FindGameObject(name)) engine::Destroy(go);
}

}  // namespace

// Collects the target blocks that at least one allowed drink leads to. No scene is built and no
// frame is ticked; a bare judge component is enough to check the rules, and targets shared by
// several drinks appear once.
std::set<std::string> ScriptedPlayer::ReachableOutcomes() {
    std::set<std::string> out;
    auto* go = engine::GameObject::Create("ReachJudge");
    auto* judge = go->AddComponent<QL_DialogueManager>();
    // Each brew event is judged with its own list of disabled ingredients, so a rule that needs a
    // disabled one is missing from the result unless its target block is also won another way.
    for (const auto& [id, event] : QL_Static::brewLibrary)
        for (const auto& c : Candidates(*judge, event->branchingRules, event->disableIngredientsList))
            out.insert(event->branchingRules[static_cast<size_t>(c.rule)].targetBlock);
    engine::DestroyImmediate(go);
    return out;
}

// firstDay counts from 0. maxDays limits the in-game scenes built, and the after-credits scene
// uses one of them too: with maxDays 1, a run that reaches the ending stops before the
// after-credits.
ScriptedPlayer::Result ScriptedPlayer::Play(int firstDay, int maxDays, float step) {
    Result res;
    // Drawn from only under the Random policy, so the same seed repeats the same choices as long
    // as the orders are the same.
    std::mt19937 rng(seed_);
    std::string pendingScene;
    const auto keepChangeScene = QL_GameManager::changeScene;
    // The handler only notes the requested scene; the loop below acts on it. It refers to a local
    // of this call, so it must be taken out again before Play returns.
    QL_GameManager::changeScene = [&](const QL_StorySceneChange& c) { pendingScene = c.scene; };
    // Presses submit only while a writer waits for input, so no press lands on a line that is
    // still being written.
    engine::narrative::DialogInput::inputSource = [] {
        engine::narrative::DialogInputSample s;
        for (auto* d : engine::narrative::SayDialog::ActiveSayDialogs())
            if (d->GetWriter() && d->GetWriter()->IsWaitingForInput()) s.submitPressed = true;
        return s;
    };
    // The blocked-phone check below uses the instance without testing it, so one has to exist
    // before the first frame.
    if (!QL_ControllerInputManager::Instance())
        engine::GameObject::Create("Input")->AddComponent<QL_ControllerInputManager>();
    QL_Static::inGameDay = firstDay;

    for (int day = 0; day < maxDays; ++day) {
        if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
        // One tick lies between destroying the old scene and building its successor, which carries
        // the same name and is looked up by that name just below.
        engine::Engine::Tick(step);
        QL_Static::currentScene = QL_Static::SCENE_INGAME;  // as the scene changer sets it on a load
        scenes::InGameScene scene = scenes::BuildInGameScene();
        // Waits skipped: lines appear whole, in the story's box and in every stage balloon.
        if (auto* root = engine::FindGameObject("InGameScene"))
            for (auto* balloon : root->GetComponentsInChildren<engine::narrative::SayDialog>(true))
                if (balloon->GetWriter()) balloon->GetWriter()->writingSpeed = 0;
        // Read once per scene. It chooses the transcript label and keeps the after-credits out of
        // the day count.
        const bool afterCredits = QL_Static::showEnding != -1;
        // Forgets the request that ended the previous day, which would otherwise end this one
        // after a single frame.
        pendingScene.clear();
        std::string lastBrew;
        std::map<const void*, int> lastSay;  // block -> item id of its last line seen
        std::set<const void*> running;
        // The registry counts from 0 and the transcript from 1, so inGameDay 0 is logged as "day
        // 1".
        const int dayNumber = QL_Static::inGameDay + 1;
        auto log = [&](const std::string& line) {
            res.transcript.push_back((afterCredits ? std::string("after") : "day " + std::to_string(dayNumber)) + " | " +
                                     line);
        };
        // Set by a serve and cleared by the first outcome block after it, so a block with an order
        // word in its name is not taken for a verdict when no drink was served.
        bool served = false;
        bool reachedForPhone = false;
        // Frames running out leaves no requested scene behind, and the day then ends as "stuck"
        // below.
        for (int frame = 0; frame < 200000; ++frame) {
            engine::Engine::Tick(step);
            ++res.frames;
            QL_SaveLoadInGameManager* save = scene.save;
            QL_GameManager* game = scene.game;
            // The day's newspaper: read it, then click it away.
            if (auto* input = QL_ControllerInputManager::Instance();
                input && input->currentState == QL_ControllerInputManager::State::READING_NEWSPAPER && scene.newspaper)
                if (auto* paper = scene.newspaper->newspaperObj.get(); paper && paper->newspaperButton)
                    paper->newspaperButton->onClick.Invoke();
            // Blocks that started and lines that show.
            std::set<const void*> now;
            // A copy, so the two extra flowcharts do not end up in the list the scene itself uses.
            std::vector<Flowchart*> charts = save->flowcharts;
            charts.push_back(save->afterCreditsFlowchart);
            charts.push_back(save->badEndingFlowchart);
            for (Flowchart* fc : charts) {
                if (!fc) continue;
                for (auto* b : fc->GetExecutingBlocks()) {
                    now.insert(b);
                    // A block counts as started when it was not running on the frame before.
                    if (!running.count(b)) {
                        res.blocksRun.insert(fc->GetName() + "/" + b->blockName);
                        log("block " + b->blockName);
                    }
                    auto* say = dynamic_cast<engine::narrative::Say*>(b->ActiveCommand());
                    // The line stays active over many frames; comparing item ids logs it once and
                    // picks up the next line of the same block.
                    if (say && lastSay[b] != say->itemId) {
                        lastSay[b] = say->itemId;
                        const auto* speaker = say->GetCharacter();
                        log("say " + (speaker ? speaker->nameText : std::string("-")) + " " + say->GetStringId());
                    }
                }
            }
            // An outcome block: the judge's last order.
            for (const void* b : now)
                if (!running.count(b)) {
                    auto* block = static_cast<const engine::narrative::Block*>(b);
                    // A block whose name yields no order word is ordinary story and leaves served
                    // set for the real outcome.
                    if (QL_DialogueManager::OrderWord(block->blockName).empty() || !served) continue;
                    served = false;
                    res.outcomeBlocks.insert(block->blockName);
                    auto* judge = scene.dialogue;
                    auto profile = QL_Static::profileData;
                    log("outcome " + block->blockName + " | affection " + judge->_affectedCharacterKey + "=" +
                        std::to_string(QL_Static::GetCharacterAffection(QL_Static::inGameDay, judge->_affectedCharacterKey,
                                                                        judge->affectionCalculationBoundKey, true)) +
                        " | points " + std::to_string(profile ? profile->baristaPoint : 0));
                }
            // Must come after the outcome check, which still needs the previous frame's set to
            // tell new blocks from old ones.
            running = std::move(now);
            // A phone the story has blocked: reach for it anyway (its on-screen button), once, to
            // see the reaction.
            if (auto* phone = scene.phone; phone && !phone->canOpenSmartPhone && !reachedForPhone &&
                QL_ControllerInputManager::Instance()->currentState == QL_ControllerInputManager::State::IN_DIALOGUE) {
                reachedForPhone = true;
                if (phone->openSmartPhoneButton) phone->openSmartPhoneButton->onClick.Invoke();
                log("reach for the blocked phone");
            }
            // Compares with the highest card seen so far in the whole run, so a card that stays up
            // is logged once.
            if (auto* cards = QL_CreditsEndGameManager::Instance(); cards && cards->creditIdx > res.creditCards) {
                res.creditCards = cards->creditIdx;
                log("credit card " + std::to_string(res.creditCards));
            }
            // An open order with an empty glass: brew by the policy.
            QL_DialogueManager* judge = scene.dialogue;
            // The brew id is compared with the last one handled, so an order still open on the
            // next frames is not brewed a second time.
            if (game->GetGameState() == GameState::BREW_MODE && judge->_brewId != lastBrew &&
                scene.station->glass_value == 0 && save->isBrewingDrink) {
                lastBrew = judge->_brewId;
                auto all = Candidates(*judge, judge->_ruleList, scene.station->ingredientsDisableList);
                // lastBrew is already set, so an order that no drink can fill is skipped once and
                // not listed again on each frame.
                if (all.empty()) continue;
                // Orders differ in their number of rules, so the wanted index is capped at the
                // last one: Third with two rules gives min(2, 1) = 1. The -1 of Random stands for
                // no wanted rule.
                const int last = static_cast<int>(judge->_ruleList.size()) - 1;
                int want = 0;
                switch (policy_) {
                case Policy::Ordered: want = 0; break;
                case Policy::Second: want = std::min(1, last); break;
                case Policy::Third: want = std::min(2, last); break;
                case Policy::Wrong: want = last; break;
                case Policy::Random: want = -1; break;
                }
                const Candidate* pick = nullptr;
                if (want < 0) {
                    // Both bounds are inclusive, hence the size minus one. The draw is over
                    // drinks, not rules, so a rule that many drinks win comes up more often.
                    pick = &all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
                } else {
                    // Takes the drink whose rule lies closest to the wanted one, the earliest on a
                    // tie. For rule 1 and candidates with rules 2, 0, 1, the first is taken, the
                    // second is no closer, and the third replaces it.
                    for (const auto& c : all)
                        if (!pick || std::abs(c.rule - want) < std::abs(pick->rule - want)) pick = &c;
                }
                log("order " + judge->_brewId + " " + judge->_targetCharacterBrewKey + " | drink " + Names(pick->drink) +
                    (pick->latteArt ? " +latte" : ""));
                for (I k : pick->drink) scene.station->AddIngredient(k, nullptr);
                scene.station->BrewDrink();
                const bool latte = pick->latteArt;
                // Serve when the glass is ready.
                for (int wait = 0; wait < 2000 && game->GetGameState() != GameState::SERVE_OPTIONS_BREW_MODE; ++wait) {
                    // These frames count in the result, but blocks and lines are not logged during
                    // them. After 2000 the drink is served whatever the state.
                    engine::Engine::Tick(step);
                    ++res.frames;
                }
                // Arms the outcome check, which runs on the frames after this one.
                served = true;
                if (latte) scene.station->ServeGlassDrinkLatteArt();
                else scene.station->ServeGlassDrink();
            }
            if (!pendingScene.empty() || game->thankYouShown || game->toBeContinuedShown) break;
        }
        {
            // Gathers the command types that ran while the scene still exists; the next day begins
            // by destroying it.
            std::vector<Flowchart*> charts = scene.save->flowcharts;
            charts.push_back(scene.save->afterCreditsFlowchart);
            charts.push_back(scene.save->badEndingFlowchart);
            for (Flowchart* fc : charts)
                if (fc)
                    for (const auto& b : fc->Blocks())
                        for (const auto& c : b->CommandList())
                            if (c->WasEntered()) res.commandsRun.insert(c->TypeName());
        }
        res.daysPlayed += afterCredits ? 0 : 1;
        auto profile = QL_Static::profileData;
        res.baristaPoints = profile ? profile->baristaPoint : 0;
        QL_SaveLoadManager::FlushPendingProfileWrite();
        // The same closing card can follow the credits, and then it does not count as the bad
        // ending.
        if (scene.game->thankYouShown) {
            res.reachedBadEnding = !afterCredits;
            log("the cafe closes for good | points " + std::to_string(res.baristaPoints));
            break;
        }
        if (scene.game->toBeContinuedShown) {
            log("to be continued");
            break;
        }
        if (pendingScene == QL_Static::SCENE_ENDING_SCENE) {
            res.reachedEnding = true;
            log("ending | points " + std::to_string(res.baristaPoints));
            // The story scene goes before the ending is built, and pendingScene is reused for the
            // scene the ending asks for.
            if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
            PlayEnding(res, pendingScene, step);
            if (pendingScene != QL_Static::SCENE_INGAME) {
                log("stuck in the ending");
                break;
            }
            continue;  // the ending cutscene hands back to the story scene for the after-credits
        }
        if (pendingScene == QL_Static::SCENE_MAIN_MENU) {
            res.reachedTitle = true;
            log("title");
            break;
        }
        // The daily cutscene is the normal end of a day. It is not played; the loop goes straight
        // on to the next in-game scene, and Play itself does not advance inGameDay.
        if (pendingScene != QL_Static::SCENE_DAILYCUTSCENE_SCENE) {
            log("stuck");
            break;
        }
    }
    // Any status other than GOOD is written as NORMAL, including that of arcs the run did not
    // finish.
    if (auto profile = QL_Static::profileData)
        for (const auto& [key, arc] : profile->storyArcList)
            if (arc) res.arcEndings[key] = arc->endingStatus == ArcEndingStatus::GOOD ? "GOOD" : "NORMAL";
    // The last scene is torn down and ticked while both hooks are still in place; they are taken
    // out only afterwards, before the locals behind them disappear.
    if (auto* old = engine::FindGameObject("InGameScene")) engine::Destroy(old);
    engine::Engine::Tick(step);
    engine::narrative::DialogInput::inputSource = nullptr;
    QL_GameManager::changeScene = keepChangeScene;
    return res;
}

}  // namespace nc::test
