#include "app/nightcafe/Soak.h"

#include "app/nightcafe/KnownFaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/nightcafe/Scenes.h"
#include "app/nightcafe/Transcript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/narrative/Block.h"
#include "engine/narrative/Flowchart.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Unicode.h"
#include "engine/store/GalaxyClient.h"
#include "engine/store/SteamClient.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/cafe/brewing/QL_DrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeDrinkManager.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/input/QL_InputRows.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_PopUpManager.h"
#include "game/frontend/calendar/QL_SaveMenuManager.h"
#include "game/frontend/extras/QL_AchievementMenuManager.h"
#include "game/frontend/extras/QL_ComicMenuManager.h"
#include "game/frontend/extras/QL_ExtrasMenuPanelUI.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/frontend/extras/QL_GalleryManager.h"
#include "game/frontend/nameentry/QL_NameKeys.h"
#include "game/frontend/pausemenu/QL_OptionsUIManager.h"
#include "game/frontend/profiles/QL_ProfileUIManager.h"
#include "game/frontend/title/QL_MainMenuButton.h"
#include "game/frontend/title/QL_MainMenuManager.h"
#include "game/persistence/QL_PersistenceJson.h"
#include "game/persistence/QL_ProfileData.h"
#include "game/persistence/QL_SaveLoadManager.h"
#include "game/persistence/QL_SaveStateData.h"
#include "game/persistence/QL_SettingData.h"
#include "game/cafe/endless/QL_EndlessModeUIManager.h"
#include "game/core/audio/QL_AudioManager.h"
#include "game/phone/QL_DrinkRecipesApp.h"
#include "game/phone/QL_MusicApp.h"
#include "game/phone/QL_NewspaperApp.h"
#include "game/phone/QL_NewspaperManager.h"
#include "game/phone/QL_SmartPhoneApps.h"
#include "game/phone/QL_SmartPhoneManager.h"
#include "game/phone/QL_SocialMediaApp.h"
#include "game/story/chatlog/QL_ChatLogManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/story/controller/QL_SaveLoadInGameManager.h"

namespace nightcafe {
namespace {

using State = QL_ControllerInputManager::State;
using P = QL_InputRows::PadButton;
using H = QL_InputRows::Hotkey;

int Pads() { return engine::Input::Headless().PadCount(); }

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string CurrentState() {
    auto* input = QL_ControllerInputManager::Instance();
    return input ? QL_ControllerInputManager::StateName(input->currentState) : "NONE";
}

std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

bool InStory() { return Scene() == QL_Static::SCENE_INGAME || Scene() == "InGameDemoScene"; }

bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

// A pop-up view up for the player: active, and past its invisible first frame.
bool Up(QL_PopUpUI* view) {
    return view && Shown(view->gameObject()) && (!view->popUpCanvasGroup || view->popUpCanvasGroup->alpha > 0);
}

// The screen an input state belongs to, where the scene has one with a clear shown test: its
// name, and whether it is shown. No name: the state has no such screen here (or the scene does
// not build it), and nothing is checked.
struct StateScreen {
    const char* name = nullptr;
    bool shown = false;
};

StateScreen ScreenOf(const std::string& state) {
    auto* popUps = QL_PopUpManager::Instance();
    if (popUps && !popUps->IsAlive()) popUps = nullptr;
    if (state == "POP_UP_CONFIRMATION" && popUps && popUps->popUpConfirmationUI)
        return {"confirmation pop-up", Up(popUps->popUpConfirmationUI)};
    if (state == "POP_UP_LOAD" && popUps && popUps->popUpLoadUI) return {"load pop-up", Up(popUps->popUpLoadUI)};
    if (state == "CHAT_LOG") {
        auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
        if (log && log->chatLogUI && log->chatLogUI->chatLogUIPanel) return {"chat log", Shown(log->chatLogUI->chatLogUIPanel)};
        return {};
    }
    if (state == "OPTION_IN_GAME") {
        auto* pause = QL_OptionsUIManager::Instance();
        if (pause && pause->IsAlive() && pause->optionsCanvasPanel) return {"options panel", Shown(pause->optionsCanvasPanel)};
        return {};
    }
    if (state == "CALENDAR_LOAD_GAME" || state == "CONFIRMATION_LOAD_GAME") {
        auto* calendar = QL_SaveMenuManager::Instance();
        if (calendar && calendar->IsAlive() && calendar->calendarCanvasPanel)
            return {"calendar", Shown(calendar->calendarCanvasPanel)};
        return {};
    }
    if (Starts(state, "PHONE_")) {
        // Only while the phone is up and still: a phone that is down is told of above, and a
        // page changes over under a sliding phone.
        auto* phone = QL_SmartPhoneManager::ScenePhone();
        if (!phone || !phone->IsAlive() || !phone->IsActive() || phone->isTweening) return {};
        if (state == "PHONE_HOME") return {"phone home screen", Shown(phone->homeScreenPanel)};
        const std::pair<const char*, QL_SmartPhoneApps*> apps[] = {
            {"PHONE_DRINK", phone->recipesDrinkScreenpanel},   {"PHONE_SOCMED", phone->socialMediaScreenPanel},
            {"PHONE_SOCMED_ACCOUNT", phone->socialMediaScreenPanel}, {"PHONE_MUSIC", phone->musicScreenPanel},
            {"PHONE_MUSIC_NOW_PLAYING", phone->musicScreenPanel}, {"PHONE_NEWSPAPER", phone->newsPaperScreenPanel},
            {"PHONE_NEWSPAPER_DETAIL", phone->newsPaperScreenPanel}};
        for (const auto& [name, app] : apps)
            if (state == name && app) return {"phone app page of its own", Shown(app->gameObject())};
        return {};
    }
    if (state == "READING_NEWSPAPER") {
        auto* papers = engine::FindFirstObjectByType<QL_NewspaperManager>();
        if (papers && papers->newspaperObj) return {"newspaper", Shown(papers->newspaperObj->gameObject())};
        return {};
    }
    if (state == "ENDLESS_START_MENU" || state == "ENDLESS_RESULT") {
        auto* endless = QL_EndlessModeManager::Instance();
        QL_EndlessModeUIManager* ui = endless && endless->IsAlive() ? endless->endlessModeUIManager : nullptr;
        if (!ui) return {};
        if (state == "ENDLESS_START_MENU" && ui->otptionsGameModePanel)
            return {"mode selection", Shown(ui->otptionsGameModePanel)};
        if (state == "ENDLESS_RESULT" && ui->resultPanel) return {"run's result", Shown(ui->resultPanel)};
        return {};
    }
    if (Scene() != QL_Static::SCENE_MAIN_MENU) return {};
    auto* title = QL_MainMenuManager::Instance();
    if (!title || !title->IsAlive()) return {};
    QL_ExtrasMenuPanelUI* extras = title->extrasMenuPanel;
    if (state == "OPTION_MAIN_MENU" && title->optionCanvasPanel) return {"options panel", Shown(title->optionCanvasPanel)};
    if (state == "EXTRAS_MAIN_MENU" && extras && extras->extrasPanelRect)
        return {"extras menu", Shown(extras->extrasPanelRect->gameObject())};
    if (state == "INPUT_NAME" && title->inputNameCanvasPanel) return {"name entry", Shown(title->inputNameCanvasPanel)};
    if (state == "SELECT_PROFILE") {
        auto* profiles = QL_ProfileUIManager::Instance();
        if (profiles && profiles->IsAlive() && profiles->profileSelectCanvasPanel)
            return {"profile selection", Shown(profiles->profileSelectCanvasPanel)};
        return {};
    }
    QL_GalleryManager* gallery = extras ? extras->galleryManager : nullptr;
    if (state == "GALLERY" && gallery && gallery->galleryCanvasPanel) return {"gallery", Shown(gallery->galleryCanvasPanel)};
    if (state == "GALLERY_BIG_IMAGE" && gallery && gallery->biggestImageCanvasPanel)
        return {"gallery's large picture", Shown(gallery->biggestImageCanvasPanel)};
    QL_ComicMenuManager* comics = extras ? extras->comicMenuManager : nullptr;
    if (state == "COMICMENU" && comics && comics->comicCanvasPanel) return {"comic list", Shown(comics->comicCanvasPanel)};
    if (state == "READCOMIC" && comics && comics->biggestImageCanvasPanel)
        return {"comic reader", Shown(comics->biggestImageCanvasPanel)};
    QL_AchievementMenuManager* achievements = extras ? extras->achievementMenuManager : nullptr;
    if (state == "ACHIEVEMENT" && achievements) return {"achievement list", Shown(achievements->gameObject())};
    return {};
}

// The name a profile file holds, read again only when the file changes.
std::string NameOnDisk(int slot) {
    static std::string stamps[QL_SaveLoadManager::MAX_PROFILE_DATA], names[QL_SaveLoadManager::MAX_PROFILE_DATA];
    const std::string stamp = FileStamp(QL_SaveLoadManager::ProfilePath(slot));
    if (stamp != stamps[slot]) {
        stamps[slot] = stamp;
        auto profile = stamp.empty() ? nullptr : QL_SaveLoadManager::LoadProfileData(slot);
        names[slot] = profile ? profile->profileName.value_or("") : "";
    }
    return names[slot];
}

// What the title shows of the profiles, against the profiles themselves: the welcome names the
// profile in play, the first entry and Continue follow its quick save, and each card of profile
// selection shows its slot's file (a name, or a new profile where there is none) and marks the
// profile in play. True when every card was held against its file.
bool TitleProblems(const std::string& state, std::vector<std::string>& problems) {
    auto* title = QL_MainMenuManager::Instance();
    auto* profiles = QL_ProfileUIManager::Instance();
    auto profile = QL_Static::profileData;
    if (!title || !title->IsAlive() || !profiles || !profiles->IsAlive() || !profile) return false;
    const std::string name = profile->profileName.value_or("");
    if (state == "MAIN_MENU") {
        if (auto* welcome = profiles->welcomeProfileText; welcome && Shown(welcome->gameObject()) &&
                                                          !welcome->text.ends_with(", " + name))
            problems.push_back("the title welcomes '" + welcome->text + "' but the profile in play is " + name);
        const auto& entries = title->mainMenuGamePanel ? title->mainMenuGamePanel->buttonList : std::vector<QL_MainMenuButton*>{};
        if (entries.size() < 5 || QL_ExpoBuildManager::Instance()) return false;
        const QuickSaveDataStatus status = QL_SaveLoadManager::ValidateQuickSaveData(profile->quickSaveData);
        const bool resumes = profile->showContinue && status != QuickSaveDataStatus::GAME_CLEARED && status != QuickSaveDataStatus::NULL_;
        if (auto* last = entries.back(); last && last->IsAlive() &&
                                          (Shown(last->gameObject()) != profile->showContinue ||
                                           (profile->showContinue && (last->Term() == "generalUI/continue") != resumes)))
            problems.push_back(std::string("the title's last entry is ") +
                               (Shown(last->gameObject()) ? "'" + last->Term() + "'" : "hidden") + " for " + name +
                               (resumes ? ", whose quick save Continue resumes" : ", who has nothing to continue"));
        if (auto* first = entries.front(); first && first->IsAlive() &&
                                           (first->Term() == "generalUI/loadGame") != profile->showContinue)
            problems.push_back("the title's first entry is '" + first->Term() + "' for " + name);
        return false;
    }
    if (state != "SELECT_PROFILE" || QL_SaveLoadManager::HasPendingProfileWrite() ||
        QL_SaveLoadManager::ProfileFilesSent() != QL_SaveLoadManager::ProfileFilesWritten())
        return false;
    const std::string active = profile->idProfileData.value_or("");
    bool all = !profiles->profileSlotUIList.empty();
    for (int slot = 0; slot < static_cast<int>(profiles->profileSlotUIList.size()) && slot < QL_SaveLoadManager::MAX_PROFILE_DATA;
         ++slot) {
        auto* card = profiles->profileSlotUIList[static_cast<size_t>(slot)];
        if (!card || !card->IsAlive() || card->isAnimating) {
            all = false;
            continue;
        }
        const bool stored = engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(slot));
        const std::string which = "profile card " + std::to_string(slot + 1);
        if (card->isEmpty == stored) {
            problems.push_back(which + (stored ? " offers a new profile where one is stored" : " shows a profile that is gone"));
            continue;
        }
        if (!stored) continue;
        if (card->profileNameText && card->profileNameText->text != NameOnDisk(slot))
            problems.push_back(which + " shows '" + card->profileNameText->text + "' for " + NameOnDisk(slot));
        // The mark is on the card's info face, hidden while the card is flipped to its options.
        if (auto* mark = card->currentPlayingPanel; mark && mark->activeSelf() != (active == std::to_string(slot)))
            problems.push_back(which + (mark->activeSelf() ? " is marked in play" : " is not marked in play"));
    }
    return all;
}

// The states of the cafe itself (the lines, the station, the glass, latte art, the newspaper, the
// phone): a screen shown over the cafe holds the input from them.
bool PlaysBeneath(const std::string& s) {
    return s == "IN_DIALOGUE" || s == "BREWING" || s == "VIEWING_GLASS" || s == "LATTE_ART" ||
           s == "READING_NEWSPAPER" || s == "ENDLESS_DIALOGUE" || Starts(s, "PHONE_");
}

// Menus whose way on is the accept button on an entry: moving the cursor is moving on too.
bool IsMenu(const std::string& s) {
    return s == "MAIN_MENU" || s == "SELECT_PROFILE" || s == "INIT_SCREEN" || s == "ENDLESS_START_MENU" ||
           s == "ENDLESS_RESULT";
}

bool NameEmpty() {
    auto* names = QL_NameKeys::Instance();
    return names && names->playerNameInput && names->playerNameInput->text().empty();
}

// The documented way on of each input state: the inputs that must lead out of it. The pad's
// press comes first (the pushing player uses it); the keys beside it count as the same.
const std::vector<std::string>& WayOn(const std::string& s) {
    static const std::vector<std::string> forward = {"press pad A", "press Return"};
    static const std::vector<std::string> back = {"press pad B", "press Escape"};
    static const std::vector<std::string> padBack = {"press pad B"};
    static const std::vector<std::string> menu = {"press pad A", "press pad Down"};
    static const std::vector<std::string> name = {"press pad Start", "press Return", "press pad B"};
    // A name the player emptied leaves only by typing one (a key, or an on-screen key on a pad):
    // confirm flashes the empty field and the back button is hidden outside the exhibition build.
    static const std::vector<std::string> typeName = {"type Mia"};
    static const std::vector<std::string> glass = {"press pad A"};
    if (Starts(s, "PHONE_") || s == "ACHIEVEMENT" || s == "COMICMENU" || s == "READCOMIC" ||
        s == "EXTRAS_MAIN_MENU" || s == "ENDLESS_PAUSE_MENU")
        return padBack;
    if (s == "CHAT_LOG" || s == "MENU_IN_GAME" || s == "OPTION_IN_GAME" || s == "OPTION_MAIN_MENU" ||
        s == "LOAD_GAME" || s == "GALLERY" || s == "GALLERY_BIG_IMAGE" || s == "SAVE_LOAD_IN_GAME" ||
        s == "CALENDAR_LOAD_GAME" || s == "POP_UP_CONFIRMATION" || s == "POP_UP_LOAD")
        return back;
    if (s == "INPUT_NAME") return NameEmpty() ? typeName : name;
    if (IsMenu(s)) return menu;
    if (s == "BREWING" || s == "VIEWING_GLASS" || s == "LATTE_ART") return glass;
    return forward;
}

bool IsWayOn(const std::string& state, std::string_view command) {
    for (const auto& w : WayOn(state))
        if (w == command) return true;
    return false;
}

struct Pick {
    std::string command;
    int weight;
};

constexpr const char* kPadNames[] = {"Up", "Up", "Down", "Down", "Left", "Left", "Right", "Right", "A", "B",
                                     "X", "Y", "LT", "RT", "LB", "RB", "Start", "Select"};

const char* const kResizes[] = {"resize 1920 1080", "resize 1280 720", "resize 1024 768", "resize 800 600",
                                "resize 2560 1440", "resize 640 360", "resize 1366 768"};
const char* const kTexts[] = {"Mia", "José", "a", "Zoë", "BaristaWithAVeryLongName", "42", "<b>", "名前"};
const char* const kStyles[] = {"Xbox", "PS4", "Switch", "PS5", "Generic"};

uint64_t Fnv(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The first line where two texts differ, for a report.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t start = 0;
    while (start < a.size() && start < b.size()) {
        const size_t endA = a.find('\n', start), endB = b.find('\n', start);
        const std::string la = a.substr(start, endA - start), lb = b.substr(start, endB - start);
        if (la != lb) return "'" + la + "' against '" + lb + "'";
        if (endA == std::string::npos || endB == std::string::npos) break;
        start = endA + 1;
    }
    return a.size() < b.size() ? "the first ends early" : "the second ends early";
}

int ProfileSlot(const QL_ProfileData& profile) {
    const std::string id = profile.idProfileData.value_or("");
    return id.size() == 1 && id[0] >= '0' && id[0] < '0' + QL_SaveLoadManager::MAX_PROFILE_DATA ? id[0] - '0' : -1;
}

// The affection of every character and the barista points, as text.
std::string Affection(const QL_ProfileData& profile) {
    std::string out = "barista points " + std::to_string(profile.baristaPoint);
    for (const auto& c : profile.unlockedCharacterDataList) {
        if (!c) continue;
        out += "; " + c->key.value_or("") + ":";
        for (const auto& [day, points] : c->affectionData) {
            if (!points) continue;
            for (const auto& [key, a] : points->affectionDayDataDictionary)
                if (a) out += " day " + std::to_string(day) + " " + key + " " + std::to_string(a->affectionValue);
        }
    }
    return out;
}

// What a profile keeps of the player's way through the story, as text a line a fact: the name,
// the farthest day, the days unlocked and finished, the cleared mark, the story arcs' endings,
// the affection and barista points, and the quick save whole (its day, chat log, stage, camera,
// music and phone). The rest (statistics, achievements, songs, pictures, recipes, lines read,
// the characters met and the phone's notification marks) moves with play between saves.
std::string ProgressText(const QL_ProfileData& profile) {
    std::string out = "name " + profile.profileName.value_or("(none)") + "\nfarthest day " +
                      std::to_string(profile.maxDayReached) + "\ncleared " + (profile.gameCleared ? "yes" : "no") +
                      "\ncontinue " + (profile.showContinue ? "yes" : "no") + "\ndays:";
    for (const auto& [day, record] : profile.unlockedDayList)
        out += " " + std::to_string(day) + (record && record->dayFinished ? " finished" : "");
    out += "\narcs:";
    for (const auto& [key, arc] : profile.storyArcList)
        out += " " + key + " " + std::to_string(arc ? static_cast<int>(arc->endingStatus) : -1);
    out += "\n" + Affection(profile) + "\nquick save ";
    out += profile.quickSaveData ? ql_json::Text(*profile.quickSaveData) : std::string("none");
    return out;
}

// For the crash handler: where the replay is, kept in plain storage.
char gReplayPath[1024];
volatile long gFrame = 0;

void OnCrash(int sig) {
    char line[1400];
    const int n = std::snprintf(line, sizeof line, "soak: the game crashed (signal %d) at frame %ld; replay: %s\n", sig,
                                static_cast<long>(gFrame), gReplayPath);
    if (n > 0) (void)!::write(2, line, static_cast<size_t>(n));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

Soak::Soak(SoakOptions o) : options_(std::move(o)), rng_(options_.seed), errands_(options_.seed) {}

Soak::~Soak() {
    if (replayFd_ >= 0) ::close(replayFd_);
    engine::Input::Headless().onCommand = nullptr;
}

void Soak::Hook() {
    // Every error line is a fault; the lines still reach stderr as before.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        const char* tag = level == engine::LogLevel::Error ? "error: " : level == engine::LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
        if (level == engine::LogLevel::Error && failure_.empty()) Fail(frame_, "an error line in the log: " + std::string(line));
    });
    engine::Input::Headless().onCommand = [this](std::string_view c) { Record(c); };
}

void Soak::Start() {
    Hook();
    errands_.HeadFor(options_.errand);
    if (options_.choose) {
        std::string dir = options_.outDir.empty() ? "." : options_.outDir;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        replayPath_ = dir + "/soak-" + std::to_string(options_.seed) + ".input";
        replayFd_ = ::open(replayPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (replayFd_ < 0) std::fprintf(stderr, "soak: cannot write the replay %s\n", replayPath_.c_str());
        const std::string head = "# The soak's inputs for seed " + std::to_string(options_.seed) +
                                 ", frame by frame; play them again with\n# nightcafe --headless --soak-check --input " +
                                 replayPath_ + "\n";
        if (replayFd_ >= 0) (void)!::write(replayFd_, head.data(), head.size());
        std::snprintf(gReplayPath, sizeof gReplayPath, "%s", replayPath_.c_str());
        for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, OnCrash);
    }
}

void Soak::Record(std::string_view command) {
    ++commandsRun_;
    distinctCommands_.insert(std::string(command));
    if (IsWayOn(lastState_, command)) wayOnPresses_.push_back(now_);
    lastInputs_.push_back("frame " + std::to_string(frame_) + ": " + std::string(command));
    if (lastInputs_.size() > 50) lastInputs_.pop_front();
    if (replayFd_ < 0) return;
    // Truncated to the microsecond the time is never later than the frame it was given in.
    const long long micros = static_cast<long long>(now_ * 1e6);
    char at[48];
    std::snprintf(at, sizeof at, "%lld.%06lld ", micros / 1000000, micros % 1000000);
    const std::string line = at + std::string(command) + "\n";
    (void)!::write(replayFd_, line.data(), line.size());
}

void Soak::Give(const std::string& command) {
    if (!Starts(command, "attach") && command.find(" pad") != std::string::npos && Pads() == 0) {
        engine::Input::Headless().Do("attach pad Xbox");
        return;
    }
    engine::Input::Headless().Do(command);
}

void Soak::BeforeFrame(long frame, double seconds) {
    frame_ = frame;
    gFrame = frame;
    now_ = seconds;
    lastState_ = CurrentState();
    if (frame == options_.killAt) {
        // Saves go to the disk on the writer's thread: one may have become durable since the
        // last frame's check and not been told yet. Its word goes out first, so the kill test
        // compares the files with every save that completed. (A kill in the middle of a write
        // is make soak's kill from outside, which checks that every file still reads.)
        engine::platform::FileWriter::FinishShared();
        CheckSaves(frame);
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
    if (options_.choose && failure_.empty()) Choose(seconds);
}

void Soak::ReleaseHolds() {
    for (const auto& [what, until] : holds_) Give(what.find("stick") != std::string::npos ? "center " + what : "release " + what);
    holds_.clear();
}

void Soak::Choose(double seconds) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        if (seconds >= it->second) {
            const std::string what = it->first;
            it = holds_.erase(it);
            Give(what.find("stick") != std::string::npos ? "center " + what : "release " + what);
        } else {
            ++it;
        }
    }
    if (seconds < nextActionAt_) return;
    const std::string state = lastState_;
    if (seconds - placeSince_ > kPatience) {
        Push(seconds);
        nextActionAt_ = seconds + 0.4;
        return;
    }
    errands_.MaybeStart(state, seconds);
    if (!Steer(errands_.StayInTheGame(state)) &&
        !(errands_.Active() && errands_.TakeTurn() && Steer(errands_.Next(state, seconds))))
        RandomInput(state, seconds);
    std::uniform_real_distribution<double> gap(0.1, 0.6);
    nextActionAt_ = seconds + gap(rng_);
    if (std::uniform_int_distribution<int>(0, 99)(rng_) < 4) nextActionAt_ += gap(rng_) * 5;  // a pause to think
}

void Soak::Push(double) {
    if (!holds_.empty()) {
        ReleaseHolds();
        return;
    }
    // Each way on a few times running: the first press on another device only switches to it.
    const auto& way = WayOn(lastState_);
    Give(way[static_cast<size_t>(pushIdx_++ / 3) % way.size()]);
}

// Where the pointer presses a button: the middle of it, on screen and the top-most hit there.
static std::optional<engine::Vector2> PointerReaches(engine::ui::Selectable* s) {
    if (!s || !s->IsAlive() || !s->gameObject()->activeInHierarchy() || !s->IsInteractable()) return std::nullopt;
    auto* rt = s->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return std::nullopt;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const auto corners = rt->GetWorldCorners();
    const engine::Vector2 mid{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    if (mid.x < 0 || mid.y < 0 || mid.x >= w || mid.y >= h) return std::nullopt;
    for (auto* go = engine::ui::RaycastTop(mid); go; go = go->Parent())
        if (go == s->gameObject()) return mid;
    return std::nullopt;
}

void Soak::ClickAt(engine::Vector2 at) {
    char c[64];
    std::snprintf(c, sizeof c, "place mouse %.0f %.0f", at.x, at.y);
    Give(c);
    Give("press mouse left");
}

bool Soak::ClickSomething(bool anywhere) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (anywhere) {
        std::uniform_real_distribution<float> x(0, w), y(0, h);
        char c[64];
        std::snprintf(c, sizeof c, "place mouse %.0f %.0f", x(rng_), y(rng_));
        Give(c);
        Give("press mouse left");
        return true;
    }
    // The buttons a pointer can reach: interactable, and the top-most hit at their middle.
    std::vector<engine::Vector2> targets;
    for (auto* s : engine::ui::Selectable::allSelectables())
        if (auto mid = PointerReaches(s)) targets.push_back(*mid);
    if (targets.empty()) return false;
    ClickAt(targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)]);
    return true;
}

// A step of an errand: its command, or its button pressed by the pointer where the pointer
// reaches it, else by the pad or the keys: accepted when the selection is on it, a move of the
// selection when it is not.
bool Soak::Steer(const SoakErrands::Aim& aim) {
    if (!aim.command.empty()) {
        Give(aim.command);
        return true;
    }
    if (!aim.target) return false;
    auto& rng = errands_.Rng();
    auto* selectable = aim.target->GetComponent<engine::ui::Selectable>();
    if (std::uniform_int_distribution<int>(0, 9)(rng) < 6)
        if (auto mid = PointerReaches(selectable)) {
            ClickAt(*mid);
            return true;
        }
    auto* events = engine::ui::EventSystem::current();
    if (events && events->currentSelectedGameObject() == aim.target) {
        Give(std::uniform_int_distribution<int>(0, 2)(rng) ? "press pad A" : "press Return");
        return true;
    }
    static const char* const moves[] = {"press pad Up",  "press pad Down",  "press pad Left",  "press pad Right",
                                        "press UpArrow", "press DownArrow", "press LeftArrow", "press RightArrow"};
    Give(moves[std::uniform_int_distribution<size_t>(0, std::size(moves) - 1)(rng)]);
    return true;
}

void Soak::RandomInput(const std::string& stateName, double seconds) {
    auto* input = QL_ControllerInputManager::Instance();
    const State state = input ? input->currentState : State::TWEENING;
    std::vector<Pick> picks;
    // The way on, most of all.
    for (const auto& w : WayOn(stateName)) picks.push_back({w, 14});
    // The state's rows: every pad button and hotkey it answers.
    for (int b = 0; b < static_cast<int>(P::Count); ++b)
        if (QL_InputRows::HasPad(state, static_cast<P>(b)))
            picks.push_back({std::string("press pad ") + kPadNames[b], b < 8 ? 3 : 4});
    if (QL_InputRows::HasKeyboard(state, H::Escape)) picks.push_back({"press Escape", 2});
    if (QL_InputRows::HasKeyboard(state, H::Submit)) picks.push_back({"press Space", 2});
    if (QL_InputRows::HasKeyboard(state, H::Confirm)) picks.push_back({"press Return", 2});
    if (QL_InputRows::HasKeyboard(state, H::SmartPhoneToggle)) picks.push_back({"press Tab", 2});
    if (QL_InputRows::HasKeyboard(state, H::RotateCupRight)) picks.push_back({"hold E", 2});
    if (QL_InputRows::HasKeyboard(state, H::RotateCupLeft)) picks.push_back({"hold Q", 2});
    // The UI's own navigation answers everywhere.
    for (const char* c : {"press pad Up", "press pad Down", "press pad Left", "press pad Right", "press pad A",
                          "press pad B", "press UpArrow", "press DownArrow", "press LeftArrow", "press RightArrow",
                          "press Return"})
        picks.push_back({c, 2});
    picks.push_back({"click", 8});
    if (stateName == "INPUT_NAME") {
        picks.push_back({"type", 6});
        picks.push_back({"press Backspace", 4});
    }
    if (stateName == "LATTE_ART") {
        picks.push_back({"hold pad RT", 6});
        picks.push_back({"stick", 6});
    }
    // Now and then: a stray click or key, a stick, a held button, text, the wheel, the window
    // resized, a pad unplugged or plugged in, the pause button.
    picks.push_back({"click anywhere", 1});
    picks.push_back({"stick", 1});
    picks.push_back({"hold pad RT", 1});
    picks.push_back({"hold Tab", 1});
    picks.push_back({"type", 1});
    picks.push_back({"scroll", 1});
    picks.push_back({"resize", 1});
    picks.push_back({"detach", Pads() > 0 ? 1 : 0});
    picks.push_back({"attach", Pads() < 2 ? (Pads() == 0 ? 4 : 1) : 0});
    picks.push_back({"press pad Start", 1});
    picks.push_back({"press Escape", 1});
    picks.push_back({"press Tab", 1});
    picks.push_back({"press pad Select", 1});
    int total = 0;
    for (const auto& p : picks) total += p.weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    std::string cmd;
    for (const auto& p : picks) {
        if (roll < p.weight) {
            cmd = p.command;
            break;
        }
        roll -= p.weight;
    }
    std::uniform_real_distribution<double> hold(0.2, 2.0);
    if (cmd == "click") {
        if (!ClickSomething(false)) Give(WayOn(stateName).front());
    } else if (cmd == "click anywhere") {
        ClickSomething(true);
    } else if (cmd == "stick") {
        std::uniform_real_distribution<float> v(-1, 1);
        const std::string stick = std::uniform_int_distribution<int>(0, 3)(rng_) ? "left stick" : "right stick";
        char c[80];
        std::snprintf(c, sizeof c, "move %s %.2f %.2f", stick.c_str(), v(rng_), v(rng_));
        if (Pads() == 0 || holds_.count(stick)) return;
        Give(c);
        holds_[stick] = seconds + hold(rng_);
    } else if (Starts(cmd, "hold ")) {
        const std::string what = cmd.substr(5);
        if (holds_.count(what) || (what.find("pad") != std::string::npos && Pads() == 0)) return;
        Give(cmd);
        holds_[what] = seconds + hold(rng_);
    } else if (cmd == "type") {
        Give(std::string("type ") + kTexts[std::uniform_int_distribution<size_t>(0, std::size(kTexts) - 1)(rng_)]);
    } else if (cmd == "scroll") {
        Give(std::uniform_int_distribution<int>(0, 1)(rng_) ? "scroll 1" : "scroll -1");
    } else if (cmd == "resize") {
        Give(kResizes[std::uniform_int_distribution<size_t>(0, std::size(kResizes) - 1)(rng_)]);
    } else if (cmd == "detach") {
        // Held controls go with their pad. They are all the first pad's: when the second goes,
        // they stay held, and the player still has to let them go.
        const bool second = Pads() > 1 && std::uniform_int_distribution<int>(0, 1)(rng_);
        if (!second)
            for (auto it = holds_.begin(); it != holds_.end();)
                it = it->first.find("pad") != std::string::npos || it->first.find("stick") != std::string::npos
                         ? holds_.erase(it)
                         : std::next(it);
        Give(second ? "detach pad2" : "detach pad");
    } else if (cmd == "attach") {
        Give(std::string("attach pad ") + kStyles[std::uniform_int_distribution<size_t>(0, std::size(kStyles) - 1)(rng_)]);
    } else {
        // A press on the second pad now and then: two pads in the player's hands.
        if (Pads() > 1 && Starts(cmd, "press pad ") && std::uniform_int_distribution<int>(0, 5)(rng_) == 0)
            cmd = "press pad2 " + cmd.substr(10);
        Give(cmd);
    }
}

std::string Soak::Fingerprint(const std::string& state, size_t transcriptLines) const {
    // A new transcript line (a slide, a line said, a block, a serve) is progress too.
    std::string fp = Scene() + "|" + state + "|" + std::to_string(transcriptLines);
    if (auto* game = QL_GameManager::Instance()) {
        fp += std::string("|") + GameStateName(game->GetGameState());
        if (auto* d = game->drinkManager) fp += "|" + std::to_string(d->brewList.size()) + "/" + std::to_string(d->glass_value);
    } else if (auto* endless = QL_EndlessModeManager::Instance()) {
        fp += std::string("|") + GameStateName(endless->GetCurrentGameState());
    }
    for (auto* fc : engine::narrative::Flowchart::CachedFlowcharts()) {
        if (!fc) continue;
        for (auto* b : fc->GetExecutingBlocks()) fp += "|" + b->blockName + "#" + std::to_string(b->ActiveCommandIndex());
    }
    if (IsMenu(state))
        if (auto* events = engine::ui::EventSystem::current(); events && events->currentSelectedGameObject())
            fp += "|" + events->currentSelectedGameObject()->name;
    return fp;
}

void Soak::Fail(long frame, const std::string& why) {
    if (!failure_.empty()) return;
    for (const auto& pattern : options_.known)
        if (MatchesPattern(why, pattern)) {
            // Told once; the player then pushes on from wherever the game is.
            if (knownMet_[pattern]++ == 0)
                std::printf("soak: frame %ld: known fault (being mended): %s\n", frame, why.c_str());
            wayOnPresses_.clear();
            place_.clear();
            return;
        }
    failure_ = why;
    failureFrame_ = frame;
}

void Soak::CheckProgress(long frame, double seconds, const std::string& state, size_t transcriptLines) {
    const std::string fp = Fingerprint(state, transcriptLines);
    if (fp != place_) {
        place_ = fp;
        placeSince_ = seconds;
        wayOnPresses_.clear();
        pushIdx_ = 0;
        return;
    }
    // Stuck: the way on was pressed, again and again, for the whole time and nothing moved.
    if (wayOnPresses_.size() >= 10 && seconds - wayOnPresses_.front() > kStuckSeconds &&
        seconds - wayOnPresses_.back() < 2) {
        std::string ways;
        for (const auto& w : WayOn(state)) ways += (ways.empty() ? "" : ", ") + w;
        Fail(frame, "soft-lock: " + std::to_string(static_cast<int>(seconds - placeSince_)) + " s in " + state +
                        " while its way on (" + ways + ") was pressed " + std::to_string(wayOnPresses_.size()) +
                        " times; where: " + fp);
    }
}

void Soak::CheckScreens(long frame, const std::string& state) {
    std::vector<std::string> problems;
    const std::string scene = Scene();
    if (auto* phone = QL_SmartPhoneManager::ScenePhone(); phone && phone->IsAlive()) {
        const bool up = phone->IsActive();
        if (Starts(state, "PHONE_") && !up) problems.push_back("the input state is " + state + " but the phone is down");
        // The chat log opens over the phone and returns to it, so it is not among these.
        const bool phoneFree = state == "IN_DIALOGUE" || state == "VIEWING_GLASS" || state == "LATTE_ART" ||
                               state == "READING_NEWSPAPER";
        if (phoneFree && up && !phone->IsBlocked() && !phone->isTweening)
            problems.push_back("the input state is " + state + " but the phone is up");
    }
    if (auto* pause = QL_OptionsUIManager::Instance(); pause && pause->IsAlive()) {
        const bool shown = Shown(pause->gamePausedCanvasPanel);
        if (state == "MENU_IN_GAME" && !shown) problems.push_back("the input state is MENU_IN_GAME but no pause menu is shown");
        if ((PlaysBeneath(state) || state == "CHAT_LOG") && shown)
            problems.push_back("the input state is " + state + " but the pause menu is shown");
    }
    // The chat log is read alone: the cafe's own states beneath it would take its keys.
    if (PlaysBeneath(state))
        if (auto* log = engine::FindFirstObjectByType<QL_ChatLogManager>();
            log && log->chatLogUI && Shown(log->chatLogUI->chatLogUIPanel))
            problems.push_back("the input state is " + state + " but the chat log is shown");
    // A question holds the input until it is answered: shown under another state (whichever,
    // for as long as it lasts), whatever set that state took the input from under it.
    if (auto* popUps = QL_PopUpManager::Instance(); popUps && popUps->IsAlive()) {
        if (Up(popUps->popUpConfirmationUI) && state != "POP_UP_CONFIRMATION")
            problems.push_back("the confirmation pop-up is shown but the input state is not POP_UP_CONFIRMATION");
        if (Up(popUps->popUpLoadUI) && state != "POP_UP_LOAD")
            problems.push_back("the load pop-up is shown but the input state is not POP_UP_LOAD");
    }
    // The cards held against the files once after each start again.
    if (scene == QL_Static::SCENE_MAIN_MENU && TitleProblems(state, problems) && cardsDue_) {
        cardsDue_ = false;
        ++cardsAfterQuit_;
    }
    // And the other way: a state whose screen is gone sends its keys to buttons no one sees.
    if (const StateScreen screen = ScreenOf(state); screen.name && !screen.shown)
        problems.push_back("the input state is " + state + " but no " + screen.name + " is shown");
    const bool titleState = state == "MAIN_MENU" || state == "OPTION_MAIN_MENU" || state == "EXTRAS_MAIN_MENU" ||
                            state == "ACHIEVEMENT" || state == "GALLERY" || state == "COMICMENU" ||
                            state == "SELECT_PROFILE" || state == "INPUT_NAME" || state == "PRESS_ANY_KEY";
    const bool storyState = state == "IN_DIALOGUE" || state == "CHAT_LOG" || state == "READING_NEWSPAPER";
    if (titleState && scene != QL_Static::SCENE_MAIN_MENU) problems.push_back("the input state " + state + " in " + scene);
    if (storyState && !InStory()) problems.push_back("the input state " + state + " in " + scene);
    if (Starts(state, "ENDLESS_") && scene != "EndlessModeScene")
        problems.push_back("the input state " + state + " in " + scene);
    // A screen changing over takes a few frames; a mismatch that lasts a second is a fault.
    Lasting(mismatchSince_, problems, frame, 60);
}

void Soak::Lasting(std::map<std::string, long>& since, const std::vector<std::string>& problems, long frame,
                   long frames) {
    std::map<std::string, long> still;
    for (const auto& p : problems) {
        auto it = since.find(p);
        const long first = it == since.end() ? frame : it->second;
        still[p] = first;
        if (frame - first == frames) Fail(frame, "consistency: " + p);
    }
    since = std::move(still);
}

// What is heard at the title: its own themes and no ambience. The rain and the story's
// ambiences belong to the cafe, and a change of scene silences them; the title's music takes
// over from the scene before within a crossfade.
void Soak::CheckSounds(long frame, const std::string& state) {
    std::vector<std::string> problems;
    auto* audio = QL_AudioManager::Instance();
    if (audio && audio->IsAlive() && Scene() == QL_Static::SCENE_MAIN_MENU && state != "TWEENING") {
        for (const engine::AudioSource* s : audio->ambientBgmSources)
            if (s && s->isPlaying() && s->loop && s->clip)
                problems.push_back("the ambience " + s->clip->name + " loops on at the title");
        for (const engine::AudioSource* s : audio->normalBgmSources)
            if (s && s->isPlaying() && s->volume() > 0 && s->clip &&
                std::find(audio->bgmList.begin(), audio->bgmList.end(), s->clip) == audio->bgmList.end())
                problems.push_back("the music " + s->clip->name + " plays on at the title");
    }
    // A crossfade and the ambience's fade-out take a second or two.
    Lasting(soundSince_, problems, frame, 300);
}

void Soak::CheckSaves(long frame) {
    const int writes = QL_SaveLoadManager::ProfileFilesWritten();
    const std::string settingsStamp = FileStamp(SettingsFilePath());
    // A profile deleted is told too: the kill test compares the files with the last word on each.
    for (int slot = 0; slot < QL_SaveLoadManager::MAX_PROFILE_DATA; ++slot) {
        const std::string path = QL_SaveLoadManager::ProfilePath(slot);
        if (!profilesOnDisk_.count(path) || engine::platform::FileExists(path)) continue;
        profilesOnDisk_.erase(path);
        std::printf("soak: gone %s\n", path.c_str());
        std::fflush(stdout);
    }
    // Files sent to the disk and not yet told written: a kill may land before or after each of
    // them, so the kill test takes either the file told last or a newer whole one.
    const int onTheirWay = QL_SaveLoadManager::ProfileFilesSent() - writes;
    if (onTheirWay != writesOnTheirWay_) {
        std::printf("soak: writes on their way %d\n", onTheirWay);
        writesOnTheirWay_ = onTheirWay;
    }
    const bool profileWritten = profileWrites_ >= 0 && writes != profileWrites_;
    const bool settingsWritten = !lastSettingsStamp_.empty() && settingsStamp != lastSettingsStamp_;
    profileWrites_ = writes;
    lastSettingsStamp_ = settingsStamp.empty() ? "none" : settingsStamp;
    if (!profileWritten && !settingsWritten) return;
    ++savesChecked_;
    for (int slot = 0; slot < QL_SaveLoadManager::MAX_PROFILE_DATA; ++slot) {
        const std::string path = QL_SaveLoadManager::ProfilePath(slot);
        const auto text = engine::platform::ReadAllText(path);
        if (!text) continue;
        if (!QL_SaveLoadManager::LoadProfileData(slot)) {
            Fail(frame, "data: the profile file " + path + " does not read back");
            continue;
        }
        // For the kill test: each completed save, as it is on disk.
        std::printf("soak: saved %s %016" PRIx64 "\n", path.c_str(), Fnv(*text));
        profilesOnDisk_.insert(path);
    }
    if (!settingsStamp.empty() && !QL_SaveLoadManager::LoadSettingData())
        Fail(frame, "data: the settings file " + SettingsFilePath() + " does not read back");
    std::fflush(stdout);
}

void Soak::CheckContinue(long frame, const std::string& state) {
    const std::string scene = Scene();
    if (scene == QL_Static::SCENE_MAIN_MENU) {
        expect_.armed = false;
        auto profile = QL_Static::profileData;
        if (profile && profile->quickSaveData &&
            QL_SaveLoadManager::ValidateQuickSaveData(profile->quickSaveData) == QuickSaveDataStatus::VALID) {
            const QL_SaveStateData& q = *profile->quickSaveData;
            expect_.armed = true;
            expect_.day = q.currentDay;
            expect_.brewing = q.isBrewingDrink;
            expect_.chatLines = q.chatLog ? q.chatLog->size() : 0;
            expect_.lastLine = q.chatLog && !q.chatLog->empty() ? q.chatLog->back().stringId.value_or("") : "";
            expect_.progress = Affection(*profile);
            // A blocked phone comes back with its character: the reaction's character on stage.
            expect_.phoneBlock.clear();
            if (const auto& phone = q.charaPhone; phone && phone->characterName && phone->blockName && q.characterSaveDataList)
                for (const auto& c : *q.characterSaveDataList)
                    if (engine::unicode::ToLower(c.charaName.value_or("")) == engine::unicode::ToLower(*phone->characterName))
                        expect_.phoneBlock = *phone->blockName;
        }
        return;
    }
    if (!expect_.armed) return;
    // Only the quick save's own load is compared: a new game or a day from the calendar is not.
    if (QL_Static::isLoadGame != -1 && QL_Static::isLoadGame != QL_Static::QUICKSAVE_IDX) expect_.armed = false;
    auto* game = QL_GameManager::Instance();
    if (!game || !InStory() || (state != "IN_DIALOGUE" && state != "BREWING")) return;
    expect_.armed = false;
    if (game->GetGameState() == GameState::LOAD_GAME_STATE) return;
    ++continuesChecked_;
    std::vector<std::string> wrong;
    if (QL_Static::inGameDay != expect_.day)
        wrong.push_back("day " + std::to_string(QL_Static::inGameDay) + " instead of " + std::to_string(expect_.day));
    const auto& log = game->chatLogList();
    if (log.size() < expect_.chatLines)
        wrong.push_back("a chat log of " + std::to_string(log.size()) + " lines instead of " + std::to_string(expect_.chatLines));
    else if (expect_.chatLines > 0 && log[expect_.chatLines - 1].stringId.value_or("") != expect_.lastLine)
        wrong.push_back("the chat log's line " + std::to_string(expect_.chatLines) + " is not " + expect_.lastLine);
    if (auto* save = game->saveLoadInGameManager; save && save->isBrewingDrink != expect_.brewing)
        wrong.push_back(expect_.brewing ? "the order's brewing was lost" : "brewing where the save was not");
    if (auto profile = QL_Static::profileData; profile && Affection(*profile) != expect_.progress)
        wrong.push_back("the affection is " + Affection(*profile) + " instead of " + expect_.progress);
    if (!expect_.phoneBlock.empty()) {
        const auto& reaction = QL_Static::smartPhoneReactionData;
        auto* phone = QL_SmartPhoneManager::ScenePhone();
        if (!reaction || reaction->blockName.value_or("") != expect_.phoneBlock || !phone || !phone->IsBlocked())
            wrong.push_back("the phone blocked for " + expect_.phoneBlock + " is not blocked");
    }
    std::string all;
    for (const auto& w : wrong) all += (all.empty() ? "" : "; ") + w;
    if (!all.empty()) Fail(frame, "data: Continue did not restore the quick save: " + all);
}

// Once every write the game sent is on the disk, the profile in play is its file: what was
// saved is what a load brings back. Checked after each save or load that changed the profile
// in play (a save puts a fresh copy in play, a load the profile read).
void Soak::CheckProfileAtRest(long frame) {
    auto profile = QL_Static::profileData;
    if (profile != profileSeen_) {
        profileSeen_ = profile;
        profileCheckDue_ = true;
    }
    if (!profileCheckDue_ || !profile || QL_SaveLoadManager::HasPendingProfileWrite() ||
        QL_SaveLoadManager::ProfileFilesSent() != QL_SaveLoadManager::ProfileFilesWritten())
        return;
    profileCheckDue_ = false;
    const int slot = ProfileSlot(*profile);
    if (slot < 0 || !engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(slot))) return;
    auto onDisk = QL_SaveLoadManager::LoadProfileData(slot);
    if (!onDisk) return;  // told by the save checks
    ++profilesCompared_;
    const std::string inPlay = ProgressText(*profile), kept = ProgressText(*onDisk);
    if (inPlay == kept) return;
    // Both texts beside the replay, for a look.
    if (!replayPath_.empty()) {
        const std::string base = replayPath_.substr(0, replayPath_.size() - 6);
        std::ofstream(base + ".in-play.txt") << inPlay;
        std::ofstream(base + ".on-disk.txt") << kept;
    }
    Fail(frame, "data: the profile in play is not what its file " + QL_SaveLoadManager::ProfilePath(slot) +
                        " holds: " + FirstDifference(inPlay, kept));
}

void Soak::NoteCoverage(const std::string& state) {
    states_.insert(state);
    const std::string scene = Scene();
    scenes_.insert(scene);
    if (auto* game = QL_GameManager::Instance()) {
        gameStates_.insert(GameStateName(game->GetGameState()));
        if (InStory()) maxDay_ = std::max(maxDay_, QL_Static::inGameDay + 1);
        if (InStory() && state == "BREWING") goals_.insert("brewing");
    } else if (auto* endless = QL_EndlessModeManager::Instance()) {
        gameStates_.insert(GameStateName(endless->GetCurrentGameState()));
        if (state == "BREWING" || state == "VIEWING_GLASS")
            goals_.insert(endless->gameMode == QL_EndlessModeManager::GameMode::FREEBREW ? "endless-free" : "endless-challenge");
    }
    if (state == "LATTE_ART") goals_.insert("latte-art");
    if (state == "MENU_IN_GAME") goals_.insert("pause");
    if (state == "CALENDAR_LOAD_GAME") goals_.insert("calendar");
    if (state == "EXTRAS_MAIN_MENU") goals_.insert("extras");
    for (const char* app : {"PHONE_DRINK", "PHONE_SOCMED", "PHONE_NEWSPAPER"})
        if (state == app) goals_.insert(app);
    // The music app opens on its playing song, the list beside it.
    if (Starts(state, "PHONE_MUSIC")) goals_.insert("PHONE_MUSIC");
}

// Once the title is up: what a run before this one left (killed, perhaps) must still read, and
// no half-written file may stay behind.
void Soak::CheckStartUp(long frame) {
    startUpChecked_ = true;
    for (int slot = 0; slot < QL_SaveLoadManager::MAX_PROFILE_DATA; ++slot) {
        const std::string path = QL_SaveLoadManager::ProfilePath(slot);
        if (!engine::platform::ReadAllText(path)) continue;
        if (!QL_SaveLoadManager::LoadProfileData(slot)) Fail(frame, "data: the profile file " + path + " does not read at start-up");
    }
    // A write this run has asked for (the first settings, say) may be on the writer's thread
    // now, its temporary not renamed yet: only what is left once it is done stayed behind.
    engine::platform::FileWriter::FinishShared();
    std::error_code ec;
    const std::string root = engine::Application::persistentDataPath();
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(".tmp") != std::string::npos)
            Fail(frame, "data: a temporary file stayed behind: " + it->path().string());
}

// Whatever was on its way to the disk is there once the game is gone: every profile reads and
// the one in play is its file.
void Soak::CheckAfterQuit(long frame) {
    std::printf("soak: the player quit the game at frame %ld\n", frame);
    QL_SaveLoadManager::FlushPendingProfileWrite();
    engine::platform::FileWriter::FinishShared();
    CheckSaves(frame);
    profileCheckDue_ = true;
    CheckProfileAtRest(frame);
    for (int slot = 0; slot < QL_SaveLoadManager::MAX_PROFILE_DATA; ++slot)
        if (engine::platform::FileExists(QL_SaveLoadManager::ProfilePath(slot)) && !QL_SaveLoadManager::LoadProfileData(slot))
            Fail(frame, "data: the profile file " + QL_SaveLoadManager::ProfilePath(slot) + " does not read after the quit");
    // The settings too: what the player set in the options is what the game started again
    // reads, as the options write the file as they close and the game quits only from the
    // title's menu. The play screen's auto-dialogue and skip buttons and the title panel's own
    // reading of the screen change the record in play alone, and leave the file to the options.
    if (auto inPlay = QL_Static::userSettingsData)
        if (auto kept = QL_SaveLoadManager::LoadSettingData()) {
            QL_SettingData set(*inPlay);
            set.resolutionString = kept->resolutionString;
            set.fullScreen = kept->fullScreen;
            set.autoDialogue = kept->autoDialogue;
            set.skipAllText = kept->skipAllText;
            const std::string a = ql_json::Text(set), b = ql_json::Text(*kept);
            if (a != b)
                Fail(frame, "data: the settings set in the options are not what " + SettingsFilePath() +
                                " holds after the quit: " + FirstDifference(a, b));
        }
    ++quitsChecked_;
    std::fflush(stdout);
}

bool Soak::PlayOnAfterQuit(long frame, bool more) {
    if (!failure_.empty() || !more) return false;
    CheckAfterQuit(frame);
    if (!failure_.empty()) return false;
    StartAgain();
    return true;
}

// The process gone and started again on the same folder: the object world, the devices, the
// cursor, the term tables, the store clients and the game's registry as a new process finds
// them; the files as the quit left them. Then the first scene, as at start-up.
void Soak::StartAgain() {
    engine::Engine::Reset();
    const std::string data = engine::Application::persistentDataPath();
    engine::Application::ResetForTests();
    engine::Application::SetPersistentDataPath(data);
    engine::Input::Reset();
    engine::Cursor::Reset();
    engine::Localization::Clear();
    engine::Localization::OnLocalizeEvent().Clear();
    engine::store::GalaxyClient::ResetForTests(engine::store::GalaxyClient::Get().options);
    engine::store::SteamClient::ResetForTests(engine::store::SteamClient::Get().options);
    QL_Static::ResetForTests();
    Hook();
    // The devices went with the process, and all the player held with them.
    holds_.clear();
    if (replayFd_ >= 0) {
        const std::string line = "# the game quit and starts again here: nothing is held\n";
        (void)!::write(replayFd_, line.data(), line.size());
    }
    // The checker starts over with the new process; what it counted stays.
    place_.clear();
    wayOnPresses_.clear();
    mismatchSince_.clear();
    soundSince_.clear();
    expect_.armed = false;
    profileSeen_ = nullptr;
    profileCheckDue_ = false;
    startUpChecked_ = false;
    cardsDue_ = true;
    errands_.StartedAgain();
    std::printf("soak: the game starts again on %s\n", data.c_str());
    std::fflush(stdout);
    engine::SceneManager::LoadScene(FirstScene());
}

void Soak::AfterFrame(long frame, double seconds, double cpuMs, const Transcript& transcript) {
    ++frames_;
    if (cpuMs > worstMs_) {
        worstMs_ = cpuMs;
        worstFrame_ = frame;
    }
    if (cpuMs > kSlowFrameMs) ++slowFrames_;
    const std::string state = CurrentState();
    lastState_ = state;
    NoteCoverage(state);
    if (!failure_.empty()) return;
    CheckProgress(frame, seconds, state, transcript.lines().size());
    CheckScreens(frame, state);
    CheckSounds(frame, state);
    if (!startUpChecked_ && Scene() == QL_Static::SCENE_MAIN_MENU) CheckStartUp(frame);
    CheckSaves(frame);
    CheckProfileAtRest(frame);
    CheckContinue(frame, state);
}

int Soak::Finish(long frame, const Transcript& transcript) {
    auto join = [](const std::set<std::string>& s) {
        std::string out;
        for (const auto& x : s) out += (out.empty() ? "" : " ") + x;
        return out;
    };
    std::set<std::string> goals = goals_;
    if (maxDay_ >= 2) goals.insert("story-day-2");
    goals.insert(errands_.Done().begin(), errands_.Done().end());
    std::printf("soak: seed %u, %ld frames (%.1f min of game time), %ld commands run (%zu distinct)\n", options_.seed,
                frames_, static_cast<double>(frame) / 3600.0, commandsRun_, distinctCommands_.size());
    std::printf("soak coverage: %zu states: %s\n", states_.size(), join(states_).c_str());
    std::printf("soak coverage: %zu scenes: %s\n", scenes_.size(), join(scenes_).c_str());
    std::printf("soak coverage: %zu game states: %s\n", gameStates_.size(), join(gameStates_).c_str());
    std::printf("soak coverage: farthest day %d; reached: %s\n", maxDay_, join(goals).c_str());
    std::printf("soak time: worst frame %.2f ms of processor time at frame %ld; %ld frames over %.1f ms\n", worstMs_,
                worstFrame_, slowFrames_, kSlowFrameMs);
    // The title's quit ends the run as it ends the game; the seed's run is shorter, not failed.
    // Whatever was on its way to the disk is there once the game is gone: every profile reads
    // and the one in play is its file.
    if (engine::Application::IsQuitRequested() && failure_.empty()) CheckAfterQuit(frame);
    std::printf("soak data: %d saves read back, %d Continues compared, %d profiles in play compared with their files, "
                "%d quits checked, %d title card checks after a quit\n",
                savesChecked_, continuesChecked_, profilesCompared_, quitsChecked_, cardsAfterQuit_);
    if (replayFd_ >= 0) {
        // The replay ends a second after the fault (or where the soak stopped).
        const long long micros = static_cast<long long>(((failureFrame_ >= 0 ? failureFrame_ : frame) / 60.0 + 1) * 1e6);
        char stop[64];
        std::snprintf(stop, sizeof stop, "%lld.%06lld stop\n", micros / 1000000, micros % 1000000);
        (void)!::write(replayFd_, stop, std::strlen(stop));
    }
    for (const auto& [pattern, times] : knownMet_)
        std::printf("soak: known fault met %ld times: %s\n", times, pattern.c_str());
    if (failure_.empty()) {
        std::printf("soak: seed %u: no failure%s\n", options_.seed, knownMet_.empty() ? "" : " but the known ones");
        std::fflush(stdout);
        return 0;
    }
    std::string report = "soak: seed " + std::to_string(options_.seed) + ", frame " + std::to_string(failureFrame_) +
                         ": " + failure_ + "\n";
    report += "replay: nightcafe --headless --soak-check --input " +
              (replayPath_.empty() ? std::string("(the script played)") : replayPath_) + "\n";
    report += "last inputs:\n";
    for (const auto& l : lastInputs_) report += "  " + l + "\n";
    report += "transcript tail:\n";
    const auto& lines = transcript.lines();
    for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i) report += "  " + lines[i] + "\n";
    std::fprintf(stderr, "%s", report.c_str());
    if (!replayPath_.empty()) {
        std::ofstream(replayPath_.substr(0, replayPath_.size() - 6) + ".report") << report;
        std::printf("soak: FAILED; report %s.report, replay %s\n", replayPath_.substr(0, replayPath_.size() - 6).c_str(),
                    replayPath_.c_str());
    } else {
        std::printf("soak: FAILED\n");
    }
    std::fflush(stdout);
    return 4;
}

}  // namespace nightcafe
