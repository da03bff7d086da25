/*
 * Answers the brewing station's calls to its scene and keeps the arguments in lists that a test
 * can read afterwards. Constructing a recorder makes it the current link, and from then on most
 * actions go through Record, which appends a name to calls and then runs spy. The actions that
 * move the flow on also switch the input state and call back into the station, so a serve runs
 * from CheckDrink through EndDrinkMix to a closed canvas without a story controller. The queries
 * return public fields that the test sets beforehand.
 */
#pragma once
// A recording stand-in for the scene around the brewing station: it logs every call in order
// and plays the story controller's few entry actions the station relies on (open the station
// on BREW_MODE, slide it out when the judge ends the mix).
#include <map>
#include <string>
#include <vector>

#include "game/cafe/links/QL_BrewingStationLink.h"
#include "game/cafe/brewing/QL_DrinkManager.h"

namespace nc::test {

class BrewingLinkRecorder : public QL_BrewingStationLink {
public:
    explicit BrewingLinkRecorder(QL_DrinkManager* s = nullptr) : station(s) { current = this; }
    // Gives up the current link only while this recorder still holds it; if a later recorder has
    // taken over, that one stays installed.
    ~BrewingLinkRecorder() override {
        if (current == this) current = nullptr;
    }

    // Borrowed, not owned. With null the recorder still logs and switches the input state, but
    // opens and closes no canvas.
    QL_DrinkManager* station;
    bool storyController = true;
    bool endlessController = false;
    std::vector<std::string> calls;
    std::vector<GameState> states, endlessStates;
    std::vector<std::vector<int>> tiers;
    struct Saved {
        std::vector<Ingredients> ingredients;
        bool latteArt;
        std::string drinkName;
    };
    std::vector<Saved> saved;
    std::vector<std::pair<std::vector<Ingredients>, bool>> judged;
    std::vector<std::string> requestedBrewIds;
    InputState phoneLastActiveState = InputState::TWEENING;
    std::vector<QL_ChatLogEntry> chatLog;
    std::map<std::string, std::string> storyTexts;
    QL_CutInAnimationUI* cutIn = nullptr;
    // Runs at every recorded call (tests look at the world as the call sees it).
    std::function<void(const std::string&)> spy;

    bool HasGameManager() const override { return storyController; }
    bool HasEndlessModeManager() const override { return endlessController; }
    // The state is stored before Record, so a spy already finds it at the back of states, while
    // the station and the input state are still as they were before the call.
    void ChangeGameState(GameState s) override {
        states.push_back(s);
        Record("ChangeGameState");
        // With no station, BREW_MODE matches none of the later branches either, so the input state
        // stays where it was.
        if (s == GameState::BREW_MODE && station) {
            station->SetactiveCanvasBrew(true);
            Input(InputState::BREWING);
            station->ResetIngredients(true);
        } else if (s == GameState::SERVE_OPTIONS_BREW_MODE) {
            Input(InputState::VIEWING_GLASS);
        } else if (s == GameState::DIALOGUE_INGAME) {
            Input(InputState::IN_DIALOGUE);
        } else if (s == GameState::TWINNING) {
            Input(InputState::TWEENING);
        }
    }
    // Goes to its own list and skips Record, so neither calls nor spy learns of an endless-mode
    // state change.
    void ChangeInGameState(GameState s) override { endlessStates.push_back(s); }
    void RequestDrink2(engine::narrative::Flowchart*, const std::vector<QL_DrinkBranchingRule>&, const std::string&,
                       const std::string& brewID) override {
        Record("RequestDrink2");
        requestedBrewIds.push_back(brewID);
        Input(InputState::TWEENING);
        if (station) station->ToggleBrewCanvas(true, false, "Right", nullptr);
    }
    void SetActualTierList(const std::vector<int>& list) override {
        Record("SetActualTierList");
        tiers.push_back(list);
    }
    // No verdict is worked out here. The mix ends at once, so one serve leaves "CheckDrink"
    // followed by "EndDrinkMix" in calls, and the spy for "CheckDrink" runs before the drink is in
    // judged.
    void CheckDrink(const std::vector<Ingredients>& arr, bool latteart) override {
        Record("CheckDrink");
        judged.emplace_back(arr, latteart);
        EndDrinkMix();
    }
    void SaveBrewedDrink(const std::vector<Ingredients>& arr, bool latteArtMade, const std::string& drinkName) override {
        Record("SaveBrewedDrink");
        saved.push_back({arr, latteArtMade, drinkName});
    }
    void EndDrinkMix() override {
        Record("EndDrinkMix");
        Input(InputState::TWEENING);
        if (station) station->ToggleBrewCanvas(false, false, "", nullptr);
    }
    InputState lastActiveState() const override { return phoneLastActiveState; }
    void CloseSmartPhoneBrewMode(bool) override { Record("CloseSmartPhoneBrewMode"); }
    void RefreshSmartPhoneNotification() override { Record("RefreshSmartPhoneNotification"); }
    // The direction becomes part of the logged name, and the completion callback is dropped
    // without being run.
    void MoveCameraBrewMode(bool isBrewMode, const std::string&, std::function<void()>) override {
        Record(isBrewMode ? "MoveCameraBrewMode(in)" : "MoveCameraBrewMode(out)");
    }
    const std::vector<QL_ChatLogEntry>& chatLogList() const override { return chatLog; }
    // An entry without a string id is looked up under the empty key, and an id with no text gives
    // an empty string.
    std::string GetStoryText(const QL_ChatLogEntry& e) const override {
        auto it = storyTexts.find(e.stringId.value_or(""));
        return it == storyTexts.end() ? std::string() : it->second;
    }
    void ActivateLatteArt() override { Record("ActivateLatteArt"); }
    QL_CutInAnimationUI* cutInAnimationUI() const override { return cutIn; }

    // Compares whole names: "MoveCameraBrewMode" counts nothing, while "MoveCameraBrewMode(in)"
    // counts the moves in.
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

private:
    // The name is appended first, so a spy that reads calls.back() finds the call it is being told
    // about.
    void Record(const std::string& call) {
        calls.push_back(call);
        if (spy) spy(call);
    }
    // Without an input manager the state change is dropped, which lets a test run the link alone.
    static void Input(InputState s) {
        if (auto* input = QL_ControllerInputManager::Instance()) input->ChangeStateController(s);
    }
};

}  // namespace nc::test
