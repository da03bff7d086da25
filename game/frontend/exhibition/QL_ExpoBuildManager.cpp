/*
 * Counts how long an exhibition build goes without input and changes the scene when the time is
 * up. Awake leads to Init, which reads the INI settings and then lets SetBuildMode pick the member
 * function Update calls: none in Demo, ExpoBuildUpdate in Expo. There idleTimer runs down first;
 * at zero the main menu gives way to the attract video, while a scene off the exception list shows
 * a notice that runs down notifTimer before the return to the main menu. The paths share both
 * timers and refill them before they ask for a scene change.
 */
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/core/boot/QL_FrontEndHooks.h"
#include "game/core/localization/QL_Languages.h"
#include "game/core/registry/QL_Static.h"
#include "game/core/ui/QL_ChangeScreen.h"
#include "game/frontend/exhibition/IniParser.h"

namespace {
// Start-up asks for the offered languages through core's hook; an empty list leaves the
// built-in one.
[[maybe_unused]] const bool exhibitionHooked = [] {
    // Runs when the hook is called, not when it is installed, so the list is there once the
    // manager's Init has read the file; before that the answer is nullopt.
    QL_FrontEndHooks::Get().exhibitionLanguages = []() -> std::optional<std::vector<std::string>> {
        auto* expo = QL_ExpoBuildManager::Instance();
        if (expo && expo->ActiveExpoBuildManager() && expo->LoadSettingFromFile() &&
            !expo->languageListFromIniFile.empty())
            return expo->languageListFromIniFile;
        return std::nullopt;
    };
    // Mere existence is the test, which relies on Awake destroying a manager that is not active.
    QL_FrontEndHooks::Get().exhibitionRunning = [] { return QL_ExpoBuildManager::Instance() != nullptr; };
    return true;
}();

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A number of the file, read the same whatever the machine's locale; none when it is not one
// or lies outside [low, high].
std::optional<float> ParseNumber(const std::string& text, float low, float high) {
    const std::string_view s = Trim(text);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be the number, so "60s" and an empty text give none. from_chars also
    // reads "inf" and "nan", hence the isfinite test.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    // A finite number past a bound becomes that bound: IdleTime 0 is read as 1.
    return std::clamp(v, low, high);
}

std::string JoinedLanguages() {
    std::string out;
    for (const auto& key : QL_Languages::availableLanguageList) out += (out.empty() ? "" : ",") + key;
    return out;
}

bool NoPlayerInput(engine::Vector2 lastMouse) {
    using engine::Input;
    if (Input::anyKey() || !(Input::mousePosition() == lastMouse)) return false;
    // Pad buttons, sticks and triggers: a player steering with a stick is not idle.
    return !Input::ActiveDevice().AnyControlIsActive();
}

}  // namespace

QL_ExpoBuildManager::BootOption QL_ExpoBuildManager::bootOption;

// activeExpoBuildManager and the load flag must be set before this runs, as both are read here or
// in Init and not again at start-up.
void QL_ExpoBuildManager::Awake() {
    if (!RegisterSingleton()) return;
    if (!activeExpoBuildManager) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Init();
}

// The file comes first because SetBuildMode acts on the mode and fills the timers from the times
// it sets. Without the file, the field values stand.
void QL_ExpoBuildManager::Init() {
    if (loadSettingFromFile) LoadSettingFromIniFile();
    SetBuildMode(buildModeType);
}

// These entries are both the file written when none can be read and the fallback for single bad
// values. Keep the times equal to DEFAULT_IDLE_TIME and DEFAULT_NOTIF_TIME, which
// LoadSettingFromIniFile uses when it writes the file.
IniParser QL_ExpoBuildManager::CreateDefaultIniFile() {
    IniParser ini;
    ini.Set(SECTION_BUILD, "Mode", "1");
    ini.Set(SECTION_EXPO, "IdleTime", "60");
    ini.Set(SECTION_EXPO, "NotifTime", "10");
    ini.Set(SECTION_EXPO, "Language", JoinedLanguages());
    return ini;
}

std::vector<std::string> QL_ExpoBuildManager::ParserLanguage(const std::string& text) {
    // Blanks around a key, empty pieces, keys the game does not know and repeats are dropped:
    // a hand-edited "English, Japanese" offers both languages.
    std::vector<std::string> out;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        // Without a comma the count is npos and substr takes all that is left, so the last key
        // needs no comma after it.
        const std::string piece(Trim(rest.substr(0, comma)));
        const auto& known = QL_Languages::availableLanguageList;
        if (!piece.empty() && std::find(out.begin(), out.end(), piece) == out.end()) {
            // Names match with case here, so "english" does not stand for "English".
            if (std::find(known.begin(), known.end(), piece) != known.end())
                out.push_back(piece);
            else
                engine::Log::Warning("exposetting: unknown language '" + piece + "' skipped");
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

void QL_ExpoBuildManager::LoadSettingFromIniFile() {
    const std::string folder = engine::Application::streamingAssetsPath();
    IniParser ini;
    const IniParser defaults = CreateDefaultIniFile();
    if (IniParser::DoesExist(folder, expoIniFileName) && ini.Load(folder, expoIniFileName)) {
        // A null section looks the key up in the whole store.
        auto valueOr = [&](const char* section, const char* key, float low, float high) {
            const std::string text = section ? ini.Get(section, key) : ini.Get(key);
            if (auto v = ParseNumber(text, low, high)) return *v;
            const std::string fallback = defaults.Get(key);
            engine::Log::Warning("exposetting: " + std::string(key) + " '" + text + "' is not valid; using " + fallback);
            // Dereferenced without a test: a key asked for here needs a default that parses as a
            // number.
            return *ParseNumber(fallback, low, high);
        };
        // Mode is found in any section; only 0 and 1 are modes.
        const float mode = valueOr(nullptr, "Mode", -1, 2);
        // The bounds -1 and 2 leave wrong modes recognisable after clamping: 7 arrives as 2, fails
        // this test and becomes Expo with a warning. So does 0.5.
        buildModeType = (mode == 0 || mode == 1) ? static_cast<BuildMode>(static_cast<int>(mode)) : BuildMode::Expo;
        if (mode != 0 && mode != 1) engine::Log::Warning("exposetting: Mode must be 0 or 1; using 1");
        idleTime = valueOr(SECTION_EXPO, "IdleTime", 1, 86400);
        notifTime = valueOr(SECTION_EXPO, "NotifTime", 1, 600);
        languageListFromIniFile = ParserLanguage(ini.Get(SECTION_EXPO, "Language"));
    } else {
        // Reached when the file is missing or fails to load. A failed write costs nothing but the
        // file, since the values are set below either way.
        if (!defaults.Save(IniFiles::exposetting, folder))
            engine::Log::Warning("exposetting: the default file could not be written; its values apply");
        buildModeType = BuildMode::Expo;
        idleTime = DEFAULT_IDLE_TIME;
        notifTime = DEFAULT_NOTIF_TIME;
        languageListFromIniFile = QL_Languages::availableLanguageList;
    }
    idleTimer = idleTime;
    notifTimer = notifTime;
}

void QL_ExpoBuildManager::SetBuildMode(BuildMode mode) {
    buildModeType = mode;
    if (auto* notif = notifCanvas.get()) notif->SetActive(false);
    // Cleared first, so Demo returns with no per-frame work.
    updateFunction = nullptr;
    if (mode == BuildMode::Demo) {
        engine::Log::Info("Demo");
        return;
    }
    engine::Log::Info("Expo");
    updateFunction = &QL_ExpoBuildManager::ExpoBuildUpdate;
    // Another switch to Expo appends the names again; the list is only searched for membership, so
    // repeats change nothing.
    ExceptionSceneInit();
    // Taken now so that the first update does not see the mouse's earlier travel as input.
    lastMousePosition = engine::Input::mousePosition();
    idleTimer = idleTime;
    notifTimer = notifTime;
}

// In these scenes the notice never starts. Of them, the main menu counts towards the video; in the
// others the idle timer stands still.
void QL_ExpoBuildManager::ExceptionSceneInit() {
    for (const char* scene : {QL_Static::SCENE_MAIN_MENU, QL_Static::SCENE_EXPO_VIDEO, QL_Static::SCENE_SPLASH_SCENE,
                              QL_Static::SCENE_INIT})
        exceptionVideoExpoCheckSceneList.emplace_back(scene);
}

void QL_ExpoBuildManager::Update() {
    // Real time: a show-floor player who pauses and walks away still returns to the title.
    if (updateFunction) (this->*updateFunction)(engine::Time::unscaledDeltaTime());
}

bool QL_ExpoBuildManager::NoInput() const { return NoPlayerInput(lastMousePosition); }

void QL_ExpoBuildManager::ExpoBuildUpdate(float elapsedTime) {
    // Kept in a member because the time-up methods take no argument and ShowNotif needs the
    // frame's time.
    elapsed_ = elapsedTime;
    const bool notifShown = notifCanvas.get() && notifCanvas->activeSelf();
    // A visible notice counts as idle even on input, so that ShowNotif still runs and can close
    // it. Otherwise input would refill idleTimer and leave the notice on screen.
    const bool idle = NoInput() || notifShown;
    const std::string active = engine::SceneManager::ActiveSceneName();
    const auto& except = exceptionVideoExpoCheckSceneList;
    auto count = [&](auto onTimeUp) {
        if (!idle)
            idleTimer = idleTime;
        else if (idleTimer <= 0)
            (this->*onTimeUp)();
        else
            idleTimer -= elapsedTime;
    };
    if (std::find(except.begin(), except.end(), active) == except.end())
        count(&QL_ExpoBuildManager::ShowNotif);
    else if (QL_Static::currentScene == QL_Static::SCENE_MAIN_MENU)
        count(&QL_ExpoBuildManager::LoadExpoVideoScene);
    // Must stay last: NoInput, also called from ShowNotif, compares with the previous frame's
    // position.
    lastMousePosition = engine::Input::mousePosition();
}

void QL_ExpoBuildManager::ShowNotif() {
    if (auto* notif = notifCanvas.get()) notif->SetActive(true);
    // Leaves at 1, not 0: a NotifTime of 10 gives about nine seconds, and the text ends on "1".
    // This test precedes the input test, so input in that frame no longer cancels.
    if (notifTimer <= 1) {
        BackToMainMeu();
        return;
    }
    if (NoInput()) {
        notifTimer -= elapsed_;
        UpdateNotifText(notifTimer);
    } else {
        Resumegame();
    }
}

void QL_ExpoBuildManager::UpdateNotifText(float timer) {
    char seconds[32];
    // round takes halves away from zero, whereas "%.0f" alone usually takes them to even: 2.5
    // reads "3", not "2".
    std::snprintf(seconds, sizeof seconds, "%.0f", static_cast<double>(std::round(timer)));
    if (notifText) notifText->SetText(std::string("Are you still with us?\n Returning to Main Menu in\n") + seconds);
}

void QL_ExpoBuildManager::Resumegame() {
    idleTimer = idleTime;
    notifTimer = notifTime;
    if (auto* notif = notifCanvas.get()) notif->SetActive(false);
}

void QL_ExpoBuildManager::BackToMainMeu() {
    // Refilling the timers and hiding the notice first keeps the next frames from asking for the
    // same change again. If there is no screen changer, a full idle period passes before the next
    // try.
    Resumegame();
    QL_Static::fromSplashScreen = false;
    // A player who walked away from the pause menu left game time stopped; the change waits on
    // game time and the title runs unpaused.
    engine::Time::SetTimeScale(1);
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(QL_Static::SCENE_MAIN_MENU, false, false, false, true, 0.6f, 0.3f, 0.5f);
}

void QL_ExpoBuildManager::LoadExpoVideoScene() {
    // Refilled for the same reason as in BackToMainMeu: idleTimer at zero would call this method
    // on each idle frame.
    idleTimer = idleTime;
    notifTimer = notifTime;
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(QL_Static::SCENE_EXPO_VIDEO, false, false, false, true, 0.6f, 0.3f, 0.5f);
}

void QL_ExpoVideoManager::Update() {
    if (loadingScene) return;
    // Mouse position is not compared here, so moving the mouse alone does not end the video.
    if (engine::Input::anyKey() || engine::Input::ActiveDevice().AnyControlWasPressed()) LoadNextScene();
}

void QL_ExpoVideoManager::LoadNextScene() {
    if (loadingScene) return;  // the end, an error and input change the scene once
    QL_VideoPlayer::LoadNextScene();
    QL_Static::fromSplashScreen = true;
    if (auto* changer = QL_ChangeScreen::Instance())
        changer->ChangeScreen(QL_Static::SCENE_MAIN_MENU, false, false, false, false, 0.6f, 0.3f, 0.5f);
}
