#pragma once
// The soak player's errands. Wandering, the player seldom strings together what a player does
// on purpose now and then: quitting to the title and continuing, loading a day, loading,
// creating and deleting profiles, saving over the quick save (and quitting while that save is
// on its way to the disk), pausing an endless run and resuming it, quitting the game (which
// then starts again on the same folder). Now and then, from a seeded choice, the player sets out
// on one of these and steers there through the screens on the way, by the pointer or by the pad
// and keys, with the wandering still mixed in.
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace nightcafe {

class SoakErrands {
public:
    enum class Kind {
        None,
        ToTitle,        // pause, quit to the title, yes
        Continue,       // the title's Continue
        LoadDay,        // the title's load entry, a day of the calendar, yes
        LoadProfile,    // the profile badge, a stored profile's card, load
        DeleteProfile,  // the profile badge, a stored profile's card, delete, yes
        NewProfile,     // the profile badge, an empty card, a name, submit
        SaveGame,       // pause, save, a day of the calendar, yes
        EndlessResume,  // pause an endless run, resume
        ToEndless,      // the title's endless entry and a mode
        QuitGame,       // the title's quit, yes
    };
    // What to do now towards the errand: a button to press, or a command; neither, and the
    // player wanders this time.
    struct Aim {
        engine::GameObject* target = nullptr;
        std::string command;
    };

    explicit SoakErrands(uint32_t seed);
    // Every errand set out on heads for `kind`: from where the game is, that errand itself or
    // the one that leads towards it (to the title, into the story, into an endless run), so
    // that a seeded run reaches it whatever the story's content. None: the seeded choice.
    void HeadFor(Kind kind) { aim_ = kind; }
    // Now and then (none running, the game at rest in the story, an endless run or the title)
    // sets out on an errand.
    void MaybeStart(const std::string& state, double seconds);
    // The game quit and started again: once the title is up the player opens profile selection,
    // where the cards are held against the files the quit left.
    void StartedAgain();
    bool Active() const { return kind_ != Kind::None; }
    // Whether this turn goes to the errand (most do) or to wandering.
    bool TakeTurn();
    // The next step from where the game is; ends the errand when it is done or overdue.
    Aim Next(const std::string& state, double seconds);
    // The quit question at the title, asked by a stray Escape or click: mostly answered No, so
    // that the game starts again no more often than the errand quits it (the answer, or nothing).
    Aim StayInTheGame(const std::string& state);
    // The errands done so far, for the coverage line.
    const std::set<std::string>& Done() const { return done_; }
    std::mt19937& Rng() { return rng_; }
    static const char* Name(Kind kind);
    // The errand of that name ("continue", "quit-game"), if there is one; and all the names.
    static std::optional<Kind> Named(std::string_view name);
    static std::string AllNames();

private:
    void Begin(Kind kind, double seconds);
    void Finish(const char* what);
    // From where the game is, the errand that is `kind` or the one that leads towards it.
    Kind Towards(Kind kind);
    Aim Pause(const std::string& state);
    Aim TitleEntry(int index);
    Aim Profiles(const std::string& state);
    Aim CalendarDay();

    std::mt19937 rng_;
    Kind kind_ = Kind::None;
    double since_ = 0;
    int slot_ = -1;              // the profile card, or the calendar day, the errand picked
    bool pressed_ = false;       // the errand's last button was pressed (a question may follow)
    bool leftStart_ = false;     // the errand has left the screen it began on
    std::string steadyState_;    // the last state other than a screen change or a question
    Kind aim_ = Kind::None;      // the errand every start heads for (none: the seeded choice)
    bool afterQuit_ = false;     // started again: to profile selection once the title is up
    std::set<std::string> done_;
};

}  // namespace nightcafe
