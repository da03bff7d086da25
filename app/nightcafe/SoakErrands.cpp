#include "app/nightcafe/SoakErrands.h"

#include <cstdio>
#include <span>

#include "engine/core/Engine.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/cafe/endless/QL_SelectModeEndlessModeButton.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/calendar/QL_CalendarLoadUI.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuButton.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_ProfileData.h"

namespace nightcafe {
namespace {

using K = SoakErrands::Kind;

// An errand not done in this long is given up: the wandering took the game elsewhere.
constexpr double kErrandSeconds = 45;
// The player settles in first (and the first minute and a half of every seed plays as before).
constexpr double kFirstErrandAt = 90;

std::string SceneNow() { return engine::SceneManager::ActiveSceneName(); }
bool BeginsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

template <class T>
T* Alive(T* p) {
    return p && p->IsAlive() ? p : nullptr;
}

engine::GameObject* Usable(engine::ui::Selectable* s) {
    return s && s->IsAlive() && s->IsInteractable() && s->gameObject()->activeInHierarchy() ? s->gameObject() : nullptr;
}
engine::GameObject* Usable(QL_Button* b) { return b && b->IsAlive() ? Usable(b->button) : nullptr; }

bool InStoryScene() { return SceneNow() == QL_Static::SCENE_INGAME; }
bool InEndless() { return SceneNow() == QL_Static::SCENE_ENDLESSMODE; }
bool AtTitle() { return SceneNow() == QL_Static::SCENE_MAIN_MENU; }

// The cafe at rest, where a pause menu opens: the story's lines and station, an endless run.
bool AtRest(const std::string& state) {
    if (InStoryScene()) return state == "IN_DIALOGUE" || state == "BREWING";
    if (InEndless()) return state == "BREWING";
    return false;
}

QL_ProfileSlotFlipUI* Card(int slot) {
    auto* profiles = Alive(QL_ProfileUIManager::Instance());
    if (!profiles || slot < 0 || slot >= static_cast<int>(profiles->profileSlotUIList.size())) return nullptr;
    return Alive(profiles->profileSlotUIList[static_cast<size_t>(slot)]);
}

int ActiveSlot() {
    auto profile = QL_Static::profileData;
    const std::string id = profile ? profile->idProfileData.value_or("") : "";
    return id.size() == 1 && id[0] >= '0' && id[0] <= '2' ? id[0] - '0' : -1;
}

// The errands set out on from the title, from the story at rest and from an endless run, and
// how often each is picked there.
struct Weighted {
    K kind;
    int weight;
};
constexpr Weighted kAtTitle[] = {{K::Continue, 4},      {K::LoadDay, 2},   {K::LoadProfile, 2}, {K::NewProfile, 2},
                                 {K::DeleteProfile, 1}, {K::ToEndless, 1}, {K::QuitGame, 1}};
constexpr Weighted kInStory[] = {{K::ToTitle, 3}, {K::SaveGame, 3}};
constexpr Weighted kInEndless[] = {{K::EndlessResume, 3}, {K::ToTitle, 2}};
// Started again after a quit: profile selection, where the cards are held against the files.
constexpr Weighted kAfterQuit[] = {{K::LoadProfile, 2}, {K::NewProfile, 2}, {K::DeleteProfile, 1}};

K Pick(std::span<const Weighted> options, std::mt19937& rng) {
    int total = 0;
    for (const auto& o : options) total += o.weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const auto& o : options) {
        if (roll < o.weight) return o.kind;
        roll -= o.weight;
    }
    return options.front().kind;
}

bool StartsAtTitle(K kind) {
    for (const auto& o : kAtTitle)
        if (o.kind == kind) return true;
    return false;
}

}  // namespace

SoakErrands::SoakErrands(uint32_t seed) : rng_(seed ^ 0x5eed0e11u) {}

const char* SoakErrands::Name(Kind kind) {
    switch (kind) {
        case K::None: return "none";
        case K::ToTitle: return "quit-to-title";
        case K::Continue: return "continue";
        case K::LoadDay: return "title-load-day";
        case K::LoadProfile: return "profile-load";
        case K::DeleteProfile: return "profile-delete";
        case K::NewProfile: return "profile-new";
        case K::SaveGame: return "calendar-save";
        case K::EndlessResume: return "endless-resume";
        case K::ToEndless: return "endless-run";
        case K::QuitGame: return "quit-game";
    }
    return "none";
}

void SoakErrands::Begin(Kind kind, double seconds) {
    std::printf("errand: %s at %.1f s\n", Name(kind), seconds);
    kind_ = kind;
    since_ = seconds;
    slot_ = -1;
    pressed_ = false;
    leftStart_ = false;
}

void SoakErrands::Finish(const char* what) {
    std::printf("errand: %s done\n", what);
    done_.insert(what);
    kind_ = K::None;
}

bool SoakErrands::TakeTurn() { return std::uniform_int_distribution<int>(0, 3)(rng_) != 0; }

std::optional<SoakErrands::Kind> SoakErrands::Named(std::string_view name) {
    for (int k = static_cast<int>(K::ToTitle); k <= static_cast<int>(K::QuitGame); ++k)
        if (name == Name(static_cast<K>(k))) return static_cast<K>(k);
    return std::nullopt;
}

std::string SoakErrands::AllNames() {
    std::string out;
    for (int k = static_cast<int>(K::ToTitle); k <= static_cast<int>(K::QuitGame); ++k)
        out += (out.empty() ? "" : ", ") + std::string(Name(static_cast<K>(k)));
    return out;
}

// From where the game is, the errand that is `kind` or leads towards it: the story's and an
// endless run's own errands start at rest there, the title's at the title, and the way between
// is a quit to the title, into the story by Continue or a loaded day, or into an endless run.
SoakErrands::Kind SoakErrands::Towards(Kind kind) {
    if (AtTitle()) {
        if (StartsAtTitle(kind)) return kind;
        if (kind == K::EndlessResume) return K::ToEndless;
        return std::uniform_int_distribution<int>(0, 1)(rng_) ? K::Continue : K::LoadDay;
    }
    if (kind == K::ToTitle) return kind;
    if (InStoryScene()) return kind == K::SaveGame ? kind : K::ToTitle;
    return kind == K::EndlessResume ? kind : K::ToTitle;
}

void SoakErrands::StartedAgain() {
    kind_ = K::None;
    afterQuit_ = true;
}

void SoakErrands::MaybeStart(const std::string& state, double seconds) {
    if (Active()) return;
    const bool atTitle = AtTitle() && state == "MAIN_MENU";
    if (afterQuit_ && atTitle) {
        afterQuit_ = false;
        Begin(Pick(kAfterQuit, rng_), seconds);
        return;
    }
    if (seconds < kFirstErrandAt) return;
    // About one errand every minute and a half of play; one aimed at goes on at once until it is
    // done the first time.
    const bool hurry = aim_ != K::None && !done_.count(Name(aim_));
    if (!hurry && std::uniform_int_distribution<int>(0, 249)(rng_) != 0) return;
    if (!atTitle && !AtRest(state)) return;
    if (aim_ != K::None) Begin(Towards(aim_), seconds);
    else if (atTitle) Begin(Pick(kAtTitle, rng_), seconds);
    else if (InStoryScene()) Begin(Pick(kInStory, rng_), seconds);
    else Begin(Pick(kInEndless, rng_), seconds);
}

SoakErrands::Aim SoakErrands::Pause(const std::string& state) {
    // Back out of the phone or the chat log first; then the pause button of the pad or the keys.
    if (BeginsWith(state, "PHONE_") || state == "CHAT_LOG") return {nullptr, "press pad B"};
    if (!AtRest(state)) return {};
    return {nullptr, std::uniform_int_distribution<int>(0, 1)(rng_) ? "press pad Start" : "press Escape"};
}

SoakErrands::Aim SoakErrands::TitleEntry(int index) {
    auto* title = Alive(QL_MainMenuManager::Instance());
    if (!title || !title->mainMenuGamePanel) return {};
    const auto& list = title->mainMenuGamePanel->buttonList;
    const size_t i = index < 0 ? list.size() - 1 : static_cast<size_t>(index);
    if (list.empty() || i >= list.size() || !list[i] || !list[i]->IsAlive()) return {};
    engine::GameObject* go = list[i]->gameObject();
    return {go && go->activeInHierarchy() ? go : nullptr, ""};
}

SoakErrands::Aim SoakErrands::Profiles(const std::string& state) {
    auto* profiles = Alive(QL_ProfileUIManager::Instance());
    auto* popUps = Alive(QL_PopUpManager::Instance());
    if (state == "MAIN_MENU") {
        if (leftStart_) {
            // Back at the title from the profiles: a load or a new profile is done; a delete
            // that came back without deleting is given up.
            if (kind_ == K::LoadProfile && ActiveSlot() == slot_) Finish(Name(kind_));
            else if (kind_ == K::NewProfile && pressed_) Finish(Name(kind_));
            else kind_ = K::None;
            return {};
        }
        return {profiles && profiles->changeProfileButton ? Usable(profiles->changeProfileButton) : nullptr, ""};
    }
    if (state == "SELECT_PROFILE" && profiles) {
        leftStart_ = true;
        if (slot_ < 0) {
            // The card this errand is for: a stored one to load or delete, an empty one to fill.
            std::vector<int> fits;
            for (int s = 0; s < static_cast<int>(profiles->profileSlotUIList.size()); ++s)
                if (auto* card = Card(s); card && card->isEmpty == (kind_ == K::NewProfile)) fits.push_back(s);
            if (fits.empty()) {
                kind_ = K::None;
                return {};
            }
            slot_ = fits[std::uniform_int_distribution<size_t>(0, fits.size() - 1)(rng_)];
        }
        auto* card = Card(slot_);
        if (!card) return {};
        if (kind_ == K::DeleteProfile && pressed_ && card->isEmpty) {
            Finish(Name(kind_));
            return {};
        }
        if (card->isAnimating) return {};
        if (kind_ == K::NewProfile || !card->isOpen) return {Usable(card->button), ""};
        return {Usable(kind_ == K::LoadProfile ? card->loadProfileButton : card->deleteProfileButton), ""};
    }
    if (state == "POP_UP_CONFIRMATION" && popUps && popUps->popUpConfirmationUI) {
        pressed_ = true;
        return {Usable(popUps->popUpConfirmationUI->yesButton), ""};
    }
    if (state == "INPUT_NAME") {
        auto* names = Alive(QL_NameKeys::Instance());
        if (!names || !names->playerNameInput) return {};
        pressed_ = true;
        if (names->playerNameInput->text().empty()) return {nullptr, "type Ren"};
        return {Usable(names->submitNameButton), ""};
    }
    return {};
}

// A day of the open calendar that takes a press, the same one for the whole errand.
SoakErrands::Aim SoakErrands::CalendarDay() {
    auto* calendar = Alive(QL_SaveMenuManager::Instance());
    if (!calendar) return {};
    std::vector<engine::GameObject*> days;
    for (auto* cell : calendar->calendarLoadContent)
        if (auto* go = cell && cell->IsAlive() ? Usable(cell->button) : nullptr) days.push_back(go);
    if (days.empty()) return {};
    if (slot_ < 0 || slot_ >= static_cast<int>(days.size()))
        slot_ = std::uniform_int_distribution<int>(0, static_cast<int>(days.size()) - 1)(rng_);
    return {days[static_cast<size_t>(slot_)], ""};
}

SoakErrands::Aim SoakErrands::StayInTheGame(const std::string& state) {
    if (state != "TWEENING" && !BeginsWith(state, "POP_UP_")) steadyState_ = state;
    if (kind_ == K::QuitGame || !AtTitle() || state != "POP_UP_CONFIRMATION" || steadyState_ != "MAIN_MENU")
        return {};
    auto* popUps = Alive(QL_PopUpManager::Instance());
    if (!popUps || !popUps->popUpConfirmationUI || std::uniform_int_distribution<int>(0, 9)(rng_) == 0) return {};
    return {Usable(popUps->popUpConfirmationUI->noButton), ""};
}

SoakErrands::Aim SoakErrands::Next(const std::string& state, double seconds) {
    if (!Active()) return {};
    if (seconds - since_ > kErrandSeconds) {
        kind_ = K::None;
        return {};
    }
    auto* popUps = Alive(QL_PopUpManager::Instance());
    auto* pause = Alive(QL_OptionsUIManager::Instance());
    auto yes = [&](bool load) -> Aim {
        if (!popUps) return {};
        QL_PopUpUI* view = load ? popUps->popUpLoadUI : popUps->popUpConfirmationUI;
        pressed_ = true;
        return {view ? Usable(view->yesButton) : nullptr, ""};
    };
    switch (kind_) {
        case K::None: return {};
        case K::ToTitle:
            if (AtTitle()) {
                if (state != "MAIN_MENU") return {};
                Finish(Name(K::ToTitle));
                // At the title the player sets out at once on what it does there (most often
                // straight back in), or on the way to the errand it heads for.
                const Kind next = aim_ != K::None ? Towards(aim_) : Pick(kAtTitle, rng_);
                Begin(next, seconds);
                return {};
            }
            if (state == "MENU_IN_GAME" && pause) return {Usable(pause->quitGameButton), ""};
            if (state == "POP_UP_CONFIRMATION") return yes(false);
            return Pause(state);
        case K::SaveGame:
            if (!InStoryScene()) {
                kind_ = K::None;
                return {};
            }
            if (pressed_ && AtRest(state)) {
                Finish(Name(K::SaveGame));
                // Now and then straight on to the title, with the save still on its way.
                if (std::uniform_int_distribution<int>(0, 9)(rng_) < 4) Begin(K::ToTitle, seconds);
                return {};
            }
            if (state == "MENU_IN_GAME" && pause) return {Usable(pause->saveGameButton), ""};
            if (state == "CALENDAR_LOAD_GAME") return CalendarDay();
            if (state == "POP_UP_LOAD" || state == "CONFIRMATION_LOAD_GAME") return yes(true);
            return Pause(state);
        case K::EndlessResume:
            if (!InEndless()) {
                kind_ = K::None;
                return {};
            }
            if (state == "MENU_IN_GAME" && pause) {
                leftStart_ = true;
                return {Usable(pause->resumeGameButton), ""};
            }
            if (leftStart_ && state == "BREWING") {
                Finish(Name(K::EndlessResume));
                return {};
            }
            return Pause(state);
        case K::Continue:
            if (!AtTitle()) {
                if (InStoryScene()) Finish(Name(K::Continue));
                else kind_ = K::None;
                return {};
            }
            if (state != "MAIN_MENU") return {};
            return TitleEntry(-1);
        case K::LoadDay:
            if (!AtTitle()) {
                if (SceneNow() == QL_Static::SCENE_DAILYCUTSCENE_SCENE || InStoryScene()) Finish(Name(K::LoadDay));
                else kind_ = K::None;
                return {};
            }
            if (state == "MAIN_MENU") return TitleEntry(0);
            if (state == "CALENDAR_LOAD_GAME") return CalendarDay();
            if (state == "POP_UP_LOAD" || state == "CONFIRMATION_LOAD_GAME") return yes(true);
            return {};
        case K::LoadProfile:
        case K::DeleteProfile:
        case K::NewProfile:
            if (!AtTitle()) {
                kind_ = K::None;
                return {};
            }
            return Profiles(state);
        case K::ToEndless:
            if (InEndless()) {
                if (state == "BREWING") {
                    Finish(Name(K::ToEndless));
                    return {};
                }
                auto* endless = Alive(QL_EndlessModeManager::Instance());
                QL_EndlessModeUIManager* ui = endless ? endless->endlessModeUIManager : nullptr;
                if (state == "POP_UP_CONFIRMATION") return yes(false);
                if (state != "ENDLESS_START_MENU" || !ui) return {};
                const bool free = std::uniform_int_distribution<int>(0, 1)(rng_) != 0;
                return {Usable(free ? ui->freeBrewModeButton : ui->challengeModeButton), ""};
            }
            if (!AtTitle()) {
                kind_ = K::None;
                return {};
            }
            if (state == "MAIN_MENU") return TitleEntry(1);
            return {};
        case K::QuitGame:
            if (!AtTitle()) {
                kind_ = K::None;
                return {};
            }
            if (state == "POP_UP_CONFIRMATION") {
                done_.insert(Name(K::QuitGame));
                return yes(false);
            }
            if (state == "MAIN_MENU") {
                auto* title = Alive(QL_MainMenuManager::Instance());
                return {title ? Usable(title->closeGameButton) : nullptr, ""};
            }
            return {};
    }
    return {};
}

}  // namespace nightcafe
