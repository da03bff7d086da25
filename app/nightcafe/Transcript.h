#pragma once
// A plain text log of a run, for comparing play-throughs: the scenes entered, input and game
// states, flowchart blocks and the lines said, the orders, the drinks brewed and how they were
// judged, profile writes and quick saves, and the endless mode's serves and results. It is read
// from the running game after every frame and holds no frame numbers, times or paths, so the
// same input gives the same text.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class GameState : int32_t;
class QL_DrinkManager;

namespace nightcafe {

// The scene controller's state as the enum writes it ("BREW_MODE"); "?" outside the list.
const char* GameStateName(GameState s);

class Transcript {
public:
    // Looks at the game after a frame and adds a line for each change it sees.
    void Sample();
    void Add(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    // The whole text, one line each; false with a reason when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;
    // Called with each new line (a verbose run prints them with the frame).
    std::function<void(const std::string&)> echo;

private:
    void SampleStory();
    void SampleEndless();
    void SampleFlowcharts();
    void SampleSaves();
    void SampleStation(const QL_DrinkManager& d);

    std::vector<std::string> lines_;
    std::string scene_, input_, score_, brewId_;
    int gameState_ = -1;
    bool served_ = false;  // a glass came up: the next outcome block is its judgement
    std::set<const void*> running_;
    std::map<const void*, const void*> lastSay_;  // block -> its last line seen
    int profileWrites_ = -1;
    std::string quickSave_;
    std::string request_;
    std::string slots_;
    std::string slide_;
    std::string monologue_;
    std::string dateLine_;
};

}  // namespace nightcafe
