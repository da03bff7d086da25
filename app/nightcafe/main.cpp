// The game's executable: parses the command line, registers the scenes and runs the frame loop.
#include <time.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/nightcafe/DayStart.h"
#include "app/nightcafe/InputScript.h"
#include "app/nightcafe/KnownFaults.h"
#include "app/nightcafe/Options.h"
#include "app/nightcafe/Scenes.h"
#include "app/nightcafe/Soak.h"
#include "app/nightcafe/Transcript.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/input/HeadlessInputBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlOffscreen.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/narrative/ContentCheck.h"
#include "engine/narrative/StoryScript.h"
#include "game/cafe/endless/QL_EndlessModeManager.h"
#include "game/core/input/QL_ControllerInputManager.h"
#include "game/core/registry/QL_Static.h"
#include "game/frontend/exhibition/QL_ExpoBuildManager.h"
#include "game/story/controller/QL_GameManager.h"
#include "game/persistence/QL_SaveLoadManager.h"

namespace {

// An input script in a window: its commands arrive beside the window's own devices.
class ScriptedWindowInput : public engine::HeadlessInputBackend {
public:
    // The backend is shared with the window that made it; a null one is accepted and leaves the
    // script as the sole source of events.
    explicit ScriptedWindowInput(std::shared_ptr<engine::InputBackend> devices) : devices_(std::move(devices)) {}
    void Pump(std::vector<engine::InputEvent>& out) override {
        // Both sources append to the same list, the devices first and the script second, so within
        // one frame a real press comes before a scripted one. The base class's Pump delivers what
        // the script has queued; without that call a script in a window would run its steps and
        // press nothing.
        if (devices_) devices_->Pump(out);
        HeadlessInputBackend::Pump(out);
    }

private:
    std::shared_ptr<engine::InputBackend> devices_;
};

// The whole help is one printf format: the version fills the first %s and the assets folder the
// last one, so the two arguments must keep that order, and a percent sign added to the text must
// be written twice.
void PrintHelp() {
    std::printf(
        "nightcafe %s - a narrative game in a cafe that opens at night\n"
        "\n"
        "usage: nightcafe [options]\n"
        "  --help            show this help and exit\n"
        "  --version         print the version and exit\n"
        "  --headless        run without a window\n"
        "  --window          open a window (fails when none can open); without either, a window\n"
        "                    opens when a display is there\n"
        "  --screenshot FILE save the frame as a PNG two seconds after the title loads (with --frames N,\n"
        "                    at frame N), then quit; headless, the frame is drawn in memory by the\n"
        "                    software renderer; a run that ends first (an input script's 'stop') saves\n"
        "                    its last frame and says so\n"
        "  --real-fonts      measure text with the installed fonts when headless too (a window always does)\n"
        "  --input FILE      play the timed presses of FILE (lines of SECONDS COMMAND, such as\n"
        "                    '9.0 press pad A' or '15 type Mia'), beside the window's devices when one is open;\n"
        "                    '+0.5' counts from the line above, 'wait for state BREWING' holds the\n"
        "                    script, '+0.4 press pad A until scene InGameScene' repeats, 'stop' ends;\n"
        "                    'click Milk' clicks the shown object of that name, 'tap Return' presses and\n"
        "                    releases within one frame, 'shot FILE' saves the window's frame\n"
        "  --transcript FILE write what happened (scenes, states, lines, drinks, saves, results) to FILE;\n"
        "                    with --verbose each line is also printed with its frame, and the\n"
        "                    selected button with it\n"
        "  --frame-stats     at exit, print how long the frames' work took (frames, mean, 99th percentile,\n"
        "                    worst, frames over 16.7 ms), for the whole run and by scene, in wall time\n"
        "                    and in the game thread's processor time\n"
        "  --scene NAME      start in the scene NAME (such as EndlessModeScene) instead of the title\n"
        "  --day N           a new game at the start of story day N, from a fresh profile in a fresh data\n"
        "                    folder (or --data-dir): the earlier days count as played, their unlocks made,\n"
        "                    affection at its base, no drink served, no arc ended; with --expo, in the\n"
        "                    exhibition's demo scene\n"
        "  --block DAY/NAME  the same, starting the day's flowchart at block NAME (--block Day3/Chapter3-2)\n"
        "  --soak SEED       headless, in a fresh data folder (or --data-dir): a seeded player presses\n"
        "                    anything the screens accept while every frame is checked (no error line, no\n"
        "                    screen its way on cannot leave, the screen the input state names is shown,\n"
        "                    saves read back, Continue restores them); prints what it reached and the\n"
        "                    worst frame, and on a failure writes a report and a replay --input script\n"
        "  --soak-minutes M  how long the soak plays, in minutes of game time (default 2)\n"
        "  --soak-known FILE faults already known (one pattern a line, '*' for anything): told, not failed\n"
        "  --soak-out DIR    where the soak writes its replay script and report (default: the data folder)\n"
        "  --soak-check      the soak's checks over an --input script, such as a soak's replay\n"
        "  --soak-kill-at N  the soak kills itself at frame N, as kill -9 would (for the kill test)\n"
        "  --soak-errand E   every errand the soak's player sets out on heads for E (quit-game, continue, ...)\n"
        "  --frames N        stop after N frames, 0 to 2147483647 (headless default: until the game quits)\n"
        "  --data-dir DIR    keep settings and profiles in DIR\n"
        "  --verbose         print info lines of the log\n"
        "  --expo            run as an exhibition build: nothing saved, mode, idle times and languages\n"
        "                    from exposetting.ini in the assets folder (written with defaults when missing)\n"
        "  --check-content [DIR]  check the flowcharts, term tables and data files of DIR (default: the\n"
        "                    assets folder), print each problem with its file and line, and exit\n"
        "  --compile-story [DIR]  compile the story scripts of DIR/story (default: the assets folder's)\n"
        "                    into its flowcharts and narrative term table, give new lines their ids, and exit\n"
        "  NIGHTCAFE_ASSETS_DIR (environment) the assets folder every reader uses (default: %s)\n",
        NIGHTCAFE_VERSION, NIGHTCAFE_ASSETS_DIR);
}

}  // namespace

// Sets the run up in a fixed order (data folder, window or offscreen renderer, script, soak,
// scenes), steps the game one frame at a time and then writes the reports. The exit code is 1 when
// a folder, window or renderer cannot be made, 2 for a bad option, script, errand, known-faults
// file or scene name, and 3 when the run itself failed. A soak returns its own result, and the two
// content actions return theirs.
int main(int argc, char** argv) {
    const nightcafe::Options options = nightcafe::ParseOptions(argc, argv);
    // Every action but Run returns here, before a data folder is made or a window opened.
    switch (options.action) {
        case nightcafe::Options::Action::Help: PrintHelp(); return 0;
        case nightcafe::Options::Action::Version: std::printf("nightcafe %s\n", NIGHTCAFE_VERSION); return 0;
        case nightcafe::Options::Action::CheckContent: return engine::narrative::RunContentCheck(options.contentDir);
        case nightcafe::Options::Action::CompileStory: return engine::narrative::RunStoryCompile(options.contentDir);
        case nightcafe::Options::Action::Error:
            std::fprintf(stderr, "nightcafe: %s (try --help)\n", options.error.c_str());
            return 2;
        case nightcafe::Options::Action::Run: break;
    }
    if (options.verbose) engine::Log::SetVerbose(true);
    QL_ExpoBuildManager::bootOption.active = options.expo;
    // A negative seed means that none was given. --soak-check counts as soaking too: the checks
    // run, while the input comes from a script.
    const bool soaking = options.soakSeed >= 0 || options.soakCheck;
    const bool dayStart = options.day > 0;
    std::string dataDir = options.dataDir;
    std::string madeDataDir;  // a fresh folder for --day, removed at exit
    if (dayStart && dataDir.empty()) {
        // A writable array, because mkdtemp replaces the X's in place with the name it made; a
        // string literal could not be passed.
        char folder[] = "/tmp/nightcafe-day-XXXXXX";
        if (!::mkdtemp(folder)) {
            std::fprintf(stderr, "nightcafe: --day: no fresh data folder could be made in /tmp\n");
            return 1;
        }
        // dataDir is the folder in use, whoever chose it. madeDataDir marks one made here, so a
        // folder given with --data-dir leaves it empty and is not deleted at exit.
        dataDir = madeDataDir = folder;
    }
    // The fresh folder goes at exit, whichever way the run ends.
    struct RemoveMadeFolder {
        // A reference to madeDataDir, which is declared earlier and so outlives this object. As a
        // local's destructor it also runs on each early return further down. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        const std::string& folder;
        ~RemoveMadeFolder() {
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    } removeMadeFolder{madeDataDir};
    if (soaking && dataDir.empty()) {
        // A soak starts from a fresh data folder, kept afterwards for a look.
        char folder[] = "/tmp/nightcafe-soak-XXXXXX";
        if (!::mkdtemp(folder)) {
            std::fprintf(stderr, "nightcafe: --soak: no fresh data folder could be made in /tmp\n");
            return 1;
        }
        dataDir = folder;
    }
    // Must come before the settings path is asked for and the first scene loads, or they would
    // work with the default folder. An empty dataDir leaves the engine's own choice.
    if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
    const long frames = options.frames;
    const std::string& screenshot = options.screenshot;

    using Backend = nightcafe::Options::Backend;
    std::unique_ptr<engine::sdl::SdlWindow> window;
    // --window tries to open without asking for a display first, so that its failure is reported
    // with a reason. Without either option the display is asked first, and a failure to open falls
    // back to headless.
    if (options.backend == Backend::Window || (options.backend == Backend::Choose && engine::sdl::DisplayAvailable())) {
        std::string why;
        window = engine::sdl::SdlWindow::Open(why);
        if (!window && options.backend == Backend::Window) {
            std::fprintf(stderr, "nightcafe: --window: no window could open (%s)\n", why.c_str());
            return 1;
        }
        if (!window) std::printf("no window could open (%s); running headless\n", why.c_str());
        else std::printf("window: drawing with %s\n", window->drawingWith().c_str());
    } else if (options.backend == Backend::Choose) {
        std::printf("no display; running headless\n");
    }
    // Without a window a screenshot is drawn in memory, only on the frame it is taken.
    std::unique_ptr<engine::sdl::SdlOffscreen> offscreen;
    bool shotTaken = false;
    // The renderer is opened before the run starts, so a machine that cannot make one fails at
    // once with code 1 and not after minutes of play.
    if (!screenshot.empty() && !window) {
        std::string why;
        offscreen = engine::sdl::SdlOffscreen::Open(why);
        if (!offscreen) {
            std::fprintf(stderr, "nightcafe: --screenshot: no software renderer could be made (%s)\n", why.c_str());
            return 1;
        }
    }
    if (!window && !nightcafe::InstallTextMetrics(options))
        std::printf("--real-fonts: the fonts did not open; text is measured with the built-in table\n");
    nightcafe::InputScript script;
    if (!options.inputScript.empty()) {
        std::string why;
        // Loaded before any scene, so a script that cannot be read ends the program with code 2
        // and no frame is played.
        if (!script.Load(options.inputScript, why)) {
            std::fprintf(stderr, "nightcafe: %s\n", why.c_str());
            return 2;
        }
        std::printf("input script: %s (%zu steps)\n", options.inputScript.c_str(), script.steps().size());
        // The window's backend is wrapped, not replaced: the player's own devices keep working
        // while the script plays.
        if (window) engine::Input::SetBackend(std::make_shared<ScriptedWindowInput>(window->input()));
    }
    const bool scripted = !options.inputScript.empty();
    // What the script may wait for: the scene, the input state and the scene controller's state.
    script.SetProbe([](const std::string& kind) -> std::optional<std::string> {
        if (kind == "scene") return engine::SceneManager::ActiveSceneName();
        if (kind == "state") {
            // The manager may not exist yet while scenes are loading. An empty answer tells the
            // script that there is nothing to compare with at the moment, the same answer an
            // unknown kind gets below.
            auto* input = QL_ControllerInputManager::Instance();
            if (!input) return std::nullopt;
            return QL_ControllerInputManager::StateName(input->currentState);
        }
        if (kind == "game") {
            // The story's controller is asked first and the endless mode's second. Both report the
            // same enum, so one set of state names serves scripts in either mode.
            if (auto* game = QL_GameManager::Instance()) return nightcafe::GameStateName(game->GetGameState());
            if (auto* endless = QL_EndlessModeManager::Instance())
                return nightcafe::GameStateName(endless->GetCurrentGameState());
        }
        return std::nullopt;
    });
    // A script's "shot FILE": the window saves that frame once it is drawn.
    std::string scriptShot;
    // Holds the wanted path until the end of the frame, because the script runs before the game is
    // updated and drawn. No such hook is installed without a window.
    if (window) script.SetShot([&scriptShot](const std::string& path) { scriptShot = path; });
    std::unique_ptr<nightcafe::Soak> soak;
    if (soaking) {
        nightcafe::SoakOptions so;
        // With a seed the soak chooses its own input; under --soak-check alone it is told not to.
        // The seed is then negative, and 0 is passed in its place so that the cast to unsigned
        // does not make a huge number of it.
        so.choose = options.soakSeed >= 0;
        so.seed = static_cast<uint32_t>(options.soakSeed < 0 ? 0 : options.soakSeed);
        so.minutes = options.soakMinutes;
        so.killAt = options.soakKillAt;
        // Falls back to the data folder, which is set by now: a soak without --data-dir has just
        // had one made.
        so.outDir = options.soakOut.empty() ? dataDir : options.soakOut;
        if (!options.soakErrand.empty()) {
            const auto errand = nightcafe::SoakErrands::Named(options.soakErrand);
            if (!errand) {
                std::fprintf(stderr, "nightcafe: --soak-errand: no errand is called '%s' (the errands: %s)\n",
                             options.soakErrand.c_str(), nightcafe::SoakErrands::AllNames().c_str());
                return 2;
            }
            so.errand = *errand;
        }
        if (std::string why; !options.soakKnown.empty() && !nightcafe::LoadKnownFaults(options.soakKnown, so.known, why)) {
            std::fprintf(stderr, "nightcafe: %s\n", why.c_str());
            return 2;
        }
        soak = std::make_unique<nightcafe::Soak>(so);
    }
    nightcafe::Transcript transcript;
    // Declared outside the loop because the echo below captures it by reference and the reports
    // after the loop read it. It counts from 0 while printed frames count from 1, so frame 0 is
    // shown as "frame 1".
    long frame = 0;
    if (options.verbose) transcript.echo = [&frame](const std::string& line) { std::printf("frame %ld: %s\n", frame + 1, line.c_str()); };
    std::string failure;
    engine::sdl::SdlAudio audio;
    // Opened only beside a window. Sync and Close are still called in a headless run, on audio
    // that was not opened.
    if (window) audio.Open();

    nightcafe::RegisterScenes();
    // The name can be checked only once the scenes are registered; before that call every name
    // would look unknown.
    if (!options.scene.empty() && !engine::SceneManager::IsRegistered(options.scene)) {
        std::fprintf(stderr, "nightcafe: --scene: no scene is called '%s'\n", options.scene.c_str());
        return 2;
    }
    // A scene opened before start-up runs the boot first, which then returns to it.
    if (soak) soak->Start();
    // A day's start is made once the boot has filled the registry, before the story scene starts.
    bool dayPrepared = false;
    // An exhibition build plays its story in the demo's scene, as its daily cutscene leads there.
    const std::string storyScene = options.expo ? QL_Static::SCENE_INGAME_DEMO : QL_Static::SCENE_INGAME;
    // --day wins over --scene: the day's preparation belongs to the story scene, so a scene named
    // as well is ignored.
    const std::string firstScene = dayStart ? storyScene : options.scene;
    engine::SceneManager::LoadScene(firstScene.empty() ? nightcafe::FirstScene() : firstScene);
    // Path and stamp are taken before the first frame. The same stamp taken after the loop then
    // shows whether this run wrote the settings.
    const std::string settingsPath = nightcafe::SettingsFilePath();
    const auto settingsBefore = nightcafe::FileStamp(settingsPath);
    std::printf("data folder: %s\n", engine::Application::persistentDataPath().c_str());
    std::string shownScene, shownSelection;
    // The screenshot waits two seconds after the title loads: the loading overlay has faded by then.
    constexpr long kShotDelay = 120;
    // The frame on which the title was last entered, -1 until then. Both the screenshot delay and
    // the end of a plain headless run count from it.
    long titleFrame = -1;

    // Fixed step of a 60 Hz display; real time follows the same step when headless.
    const float step = 1.0f / 60.0f;
    // A headless run without a script ends once the title is up; a script's run ends when the
    // game quits, or a while after its last step when nothing quits it.
    constexpr long kTitleSettle = 120, kAfterScript = 60L * 30L;
    // The first frame on which the script had finished, -1 until then. The grace period of 60 * 30
    // = 1800 frames, 30 s of game time, counts from here.
    long scriptDoneFrame = -1;
    // A script is bounded by its steps and waits; this only stops one that would never end.
    constexpr long kMaxScriptedFrames = 60L * 60L * 60L;
    // Wall time, and the processor time of the game's own thread, which a busy machine does not
    // stretch (the display server's and the drivers' work is not in it).
    engine::FrameStats frameStats, frameCpuStats;
    // A soak always reports them: a long run is where a slow frame shows.
    const bool frameStatsOn = options.frameStats || soaking;
    // Seconds and nanoseconds joined into milliseconds: 2 s and 500,000,000 ns give 2000 + 500 =
    // 2500. Only the difference of two readings is used.
    auto threadMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
    };
    std::string statsScene = engine::SceneManager::ActiveSceneName();
    // A negative count means no limit. With --frames 3 the frames 0, 1 and 2 run, and with
    // --frames 0 none does. A break skips the increment, so code that leaves after a finished
    // frame and needs it counted must add one itself.
    for (frame = 0; frames < 0 || frame < frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        const double cpuStart = frameStatsOn ? threadMs() : 0;
        if (window) window->BeginFrame();
        // The soak gets the time at the frame's start here and at its end in AfterFrame: for frame
        // 59 that is 59/60 s and then 60/60 s.
        if (soak) soak->BeforeFrame(frame, static_cast<double>(frame) * step);
        if (scripted) {
            // Runs before the tick, so that what the script presses at this time is there when the
            // game updates. A failed or stopped script leaves the loop here, with this frame not
            // played.
            script.Run(static_cast<double>(frame) * step);
            // Finished() may stay true for many frames; the test for -1 keeps the first of them,
            // or the grace period would start again on each frame and never run out.
            if (script.Finished() && scriptDoneFrame < 0) scriptDoneFrame = frame;
            if (!script.Failure().empty()) {
                failure = script.Failure();
                break;
            }
            if (script.Stopped()) break;
        }
        // Processor time of the whole process around the tick alone, handed to the soak. It
        // differs from the frame statistics, which cover the game thread over the full frame.
        timespec cpu0{}, cpu1{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        engine::Engine::Tick(step);
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
        // Runs once, after the tick in which the boot marked the registry as initialised and
        // before the next one. Any earlier the boot would not be done; any later the story scene
        // could already have begun from an unprepared profile.
        if (dayStart && !dayPrepared && QL_Static::haveBeenInitialized) {
            dayPrepared = true;
            if (std::string why; !nightcafe::PrepareDayStart(static_cast<int>(options.day), options.block, why)) {
                failure = why;
                break;
            }
            std::printf("day %ld%s from a fresh profile\n", options.day,
                        options.block.empty() ? "" : (", block " + options.block).c_str());
        }
        audio.Sync();
        // Sampled after the tick, so it sees the state the frame ended with. A soak needs it even
        // when no transcript file was asked for, as AfterFrame reads it.
        if (!options.transcript.empty() || soak) transcript.Sample();
        if (soak) {
            // The nanosecond difference may be negative and still adds up: from 1 s 900,000,000 ns
            // to 2 s 100,000,000 ns is 1000 - 800 = 200 ms.
            const double cpuMs = static_cast<double>(cpu1.tv_sec - cpu0.tv_sec) * 1e3 +
                                 static_cast<double>(cpu1.tv_nsec - cpu0.tv_nsec) / 1e6;
            soak->AfterFrame(frame, static_cast<double>(frame + 1) * step, cpuMs, transcript);
            if (soak->Failed() || soak->TimeUp(static_cast<double>(frame + 1) * step)) {
                // This frame was played in full, but the break skips the loop's own increment;
                // without this the final report would count one frame too few.
                ++frame;
                break;
            }
        }
        // A verbose run also names the selected button, which helps in writing scripts.
        if (options.verbose) {
            auto* events = engine::ui::EventSystem::current();
            // Without an event system or a selection the name is "none". As shownSelection starts
            // empty, the first frame prints a line even when nothing is selected.
            auto* selected = events ? events->currentSelectedGameObject() : nullptr;
            const std::string name = selected ? selected->name : std::string("none");
            if (name != shownSelection) {
                shownSelection = name;
                std::printf("frame %ld: selected %s\n", frame + 1, name.c_str());
            }
        }
        // Compared by name after the tick, so a scene that comes and goes within one tick is not
        // printed. Coming back to the title from another scene sets titleFrame again and restarts
        // the waits counted from it.
        if (std::string scene = engine::SceneManager::ActiveSceneName(); scene != shownScene) {
            shownScene = scene;
            std::printf("frame %ld: scene %s\n", frame + 1, scene.c_str());
            if (scene == nightcafe::TitleScene()) titleFrame = frame;
        }
        // True on the last frame that will be played, such as frame 299 with --frames 300, so a
        // pending screenshot is still taken. Without a count, a title entered at frame 100 is shot
        // at frame 220.
        const bool last = engine::Application::IsQuitRequested() || (frames >= 0 && frame + 1 >= frames);
        // Given a frame count, the shot waits for it: a script can reach any screen first.
        const bool shoot = !screenshot.empty() &&
                           (last || (frames < 0 && titleFrame >= 0 && frame - titleFrame >= kShotDelay));
        if (window) {
            // The window takes one path a frame, and the run's own screenshot comes before a
            // script's shot. The run ends after its own shot, so a script's request on that same
            // frame is not served.
            if (!window->EndFrame(shoot ? screenshot : scriptShot))
                std::fprintf(stderr, "nightcafe: the screenshot %s could not be written\n", (shoot ? screenshot : scriptShot).c_str());
            else if (shoot)
                shotTaken = true;
            if (!shoot && !scriptShot.empty()) {
                std::printf("screenshot: %s\n", scriptShot.c_str());
                // Emptied after its one frame; otherwise each later frame would be saved over the
                // same file.
                scriptShot.clear();
            }
        }
        if (frameStatsOn) {
            // The frame's work: everything but the wait for the next frame's turn.
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
            // The frame is booked under the scene active at its end, with a flag saying whether
            // the scene changed during it. The frame that loads a scene therefore counts for the
            // new scene.
            std::string now = engine::SceneManager::ActiveSceneName();
            frameStats.Add(now, ms, now != statsScene);
            frameCpuStats.Add(now, threadMs() - cpuStart, now != statsScene);
            statsScene = std::move(now);
        }
        if (window) {
            if (shoot) {
                std::printf("screenshot: %s\n", screenshot.c_str());
                break;
            }
            // Waits for the next frame's turn. It comes after the statistics are taken, or each
            // frame would appear to last the full step.
            window->Pace();
        } else if (shoot && offscreen) {
            // Drawn for this one frame alone. A write failure becomes the run's failure and leaves
            // with code 3.
            if (!offscreen->Screenshot(screenshot)) {
                failure = "the screenshot " + screenshot + " could not be written";
                break;
            }
            std::printf("screenshot: %s\n", screenshot.c_str());
            shotTaken = true;
            break;
        }
        // A soak's quit is checked, and the game starts again for the rest of the soak's time or
        // its replay.
        if (engine::Application::IsQuitRequested()) {
            // The second argument says whether there is input left to play: true for a soak that
            // chooses its own, and for a script until it has finished. When the soak agrees, the
            // loop goes on with the next frame number and the game time does not start over.
            if (soak && soak->PlayOnAfterQuit(frame, !scripted || !script.Finished())) continue;
            break;
        }
        // Runs with a frame count, a script or a soak have their own endings and are left out, as
        // is a window, which stays open until the player quits. The rest end 120 frames, two
        // seconds, after the title came up.
        if (!window && frames < 0 && !scripted && !soak && titleFrame >= 0 && frame - titleFrame >= kTitleSettle) {
            std::printf("%s is up; a headless run without --input ends here\n", nightcafe::TitleScene().c_str());
            break;
        }
        if (!window && frames < 0 && scriptDoneFrame >= 0 && frame - scriptDoneFrame >= kAfterScript) {
            // A warning and not a failure: the script did all its steps, so the exit code stays 0.
            engine::Log::Warning("nightcafe: the input script ended 30 s ago and nothing quit the game; stopping");
            break;
        }
        if (!window && frames < 0 && scripted && frame > kMaxScriptedFrames) {
            // Reached after 60 * 60 * 60 = 216,000 frames. A script that cannot end by itself is a
            // failure, and the exit code is 3.
            failure = "the input script still ran after an hour of game time; stopped";
            break;
        }
        // The last resort for a plain headless run that does not reach the title, as when --scene
        // or --day starts it elsewhere: 36,000 frames at 60 a second.
        if (!window && frames < 0 && !scripted && !soak && frame > 60L * 60L * 10L) {
            engine::Log::Warning("nightcafe: headless run stopped after ten minutes of game time");
            break;
        }
    }
    // A quit ends the run: the profile written in the last frame reaches its file.
    QL_SaveLoadManager::FlushPendingProfileWrite();
    if (!failure.empty()) {
        std::fprintf(stderr, "nightcafe: %s\n", failure.c_str());
        transcript.Add("script failed: " + failure);
    } else if (scripted && !window && !script.Finished() && !shotTaken) {  // a shot ends a script on purpose
        // A headless script cut short, by a quit or by --frames, is a failure, since its later
        // steps were not tried. With a window this is not held against the run, because the player
        // may close it at any time.
        failure = "the run ended at frame " + std::to_string(frame) + ", before the input script did (at line " +
                  std::to_string(script.CurrentLine()) + ")";
        std::fprintf(stderr, "nightcafe: %s\n", failure.c_str());
        // Added before the transcript is written below, so the file itself tells that the run did
        // not complete.
        transcript.Add("script failed: " + failure);
    }
    // A run that ended before the shot's frame (a script's stop, a failure, a quit) still saves
    // the frame it reached, and says so.
    if (!screenshot.empty() && !shotTaken) {
        const std::string when = "the run ended at frame " + std::to_string(frame) + ", before the shot's frame";
        bool written = false;
        if (window) {
            // Draws once more without a tick, so the picture shows the state the run reached and
            // the game does not advance.
            window->BeginFrame();
            written = window->EndFrame(screenshot);
        } else if (offscreen) {
            written = offscreen->Screenshot(screenshot);
        }
        if (written) std::printf("screenshot: %s (%s: its last frame)\n", screenshot.c_str(), when.c_str());
        else std::fprintf(stderr, "nightcafe: the screenshot %s could not be written (%s)\n", screenshot.c_str(), when.c_str());
        shotTaken = written;
    }
    if (!options.transcript.empty()) {
        // Written last among the things that can add a line. An earlier failure keeps its message;
        // a write error alone is enough to make the exit code 3.
        if (std::string why; !transcript.Write(options.transcript, why)) {
            std::fprintf(stderr, "nightcafe: --transcript: %s\n", why.c_str());
            if (failure.empty()) failure = why;
        }
    }
    if (frameStatsOn)
        std::printf("%s%s", frameStats.Report().c_str(), frameCpuStats.Report("frame stats, processor time").c_str());
    if (nightcafe::FileStamp(settingsPath) != settingsBefore)
        std::printf("settings written: %s\n%s\n", settingsPath.c_str(), nightcafe::ReadText(settingsPath).c_str());
    else
        std::printf("settings kept: %s\n", settingsPath.c_str());
    int soakResult = 0;
    if (soak) {
        soakResult = soak->Finish(frame, transcript);
        // The soak's own code wins, as it says more; 3 is used only where the soak was content but
        // the run was not.
        if (!failure.empty()) soakResult = soakResult ? soakResult : 3;
    }
    // The game is torn down first, while audio and window still exist, and the window goes last.
    engine::Engine::Reset();
    audio.Close();
    window.reset();
    if (soak) return soakResult;
    return failure.empty() ? 0 : 3;
}
