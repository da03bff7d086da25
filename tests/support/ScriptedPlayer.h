#pragma once
// A headless player for the whole story: it starts a new game and plays it through the game's
// own operations (the story scene, its flowcharts, the brewing station), day by day, pressing on
// through every line and brewing each order by a policy, until the title, the to-be-continued
// screen or the bad ending. It writes a transcript of what happened.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nc::test {

class ScriptedPlayer {
public:
    enum class Policy {
        Ordered,  // the drink the first rule asks for
        Second,   // the drink of the second rule (the last when there are fewer)
        Third,
        Wrong,    // the drink of the order's last rule
        Random,   // any drink the shelf allows, seeded
    };
    struct Result {
        std::vector<std::string> transcript;  // one line per event
        std::set<std::string> blocksRun;      // "Flowchart/Block" of every block that ran
        std::set<std::string> outcomeBlocks;  // outcome blocks run
        std::set<std::string> commandsRun;    // type names of the commands some block entered
        int daysPlayed = 0;
        bool reachedEnding = false;      // the ending cutscene was asked for
        std::vector<std::string> endingArcs;  // "<arc key> normal|good" for each arc the ending showed
        bool reachedCredits = false;     // the ending's credits roll ran
        int creditCards = 0;             // end-game credit cards shown after the credits
        bool reachedBadEnding = false;
        bool reachedTitle = false;
        int baristaPoints = 0;
        std::map<std::string, std::string> arcEndings;  // arc key -> "NORMAL" or "GOOD" at the end
        long frames = 0;
    };

    ScriptedPlayer(Policy policy, uint32_t seed = 1) : policy_(policy), seed_(seed) {}
    // Fills the registry from the shipped content and makes a fresh profile named `name`.
    static void SetUpNewGame(const std::string& name);
    // Plays from day `firstDay` (0: a new game) until the story leaves the cafe or maxDays
    // days were played. `step` is the fixed frame step.
    Result Play(int firstDay = 0, int maxDays = 1000, float step = 1.0f / 30.0f);

    static const char* PolicyName(Policy p);
    // The outcome blocks some drink the shelf allows can reach (an earlier order never served).
    static std::set<std::string> ReachableOutcomes();

private:
    Policy policy_;
    uint32_t seed_;
};

}  // namespace nc::test
