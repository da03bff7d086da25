/*
 * Turns the command line into an Options record, and installs the fonts' text metrics when they
 * are asked for. ParseOptions walks the arguments from left to right, each branch filling its own
 * field; the first error ends the walk, and so do help, version and the two content actions, which
 * leave later arguments unread. Pairs of options that exclude each other are tested at the end on
 * the finished record, whichever of the two came first. Callers must look at the action before the
 * other fields, because an error returns whatever was read up to then.
 */
#include "app/nightcafe/Options.h"

#include <string_view>

#include "engine/platform/CommandLine.h"
#include "engine/platform/sdl/SdlText.h"

namespace nightcafe {

Options ParseOptions(int argc, char** argv) {
    Options o;
    // Marks the shared record as an error and returns a copy of it, so a branch can end the parse
    // with one return statement.
    auto fail = [&o](std::string message) {
        o.action = Options::Action::Error;
        o.error = std::move(message);
        return o;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string value, error;
        if (arg == "--help" || arg == "-h") {
            o.action = Options::Action::Help;
            return o;
        } else if (arg == "--version") {
            o.action = Options::Action::Version;
            return o;
        } else if (arg == "--check-content") {
            o.action = Options::Action::CheckContent;
            // The folder is optional: the next argument is taken only when it does not begin with
            // '-'. The index need not move past it, as the parse ends here.
            if (i + 1 < argc && argv[i + 1][0] != '-') o.contentDir = argv[i + 1];
            return o;
        } else if (arg == "--compile-story") {
            o.action = Options::Action::CompileStory;
            if (i + 1 < argc && argv[i + 1][0] != '-') o.contentDir = argv[i + 1];
            return o;
        } else if (arg == "--headless") {
            o.backend = Options::Backend::Headless;
        } else if (arg == "--window") {
            o.backend = Options::Backend::Window;
        } else if (arg == "--screenshot") {
            // The loop steps by one argument only, so the value has to be consumed through i here;
            // otherwise it would come round as an unknown option.
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a PNG file)");
            if (value.empty()) return fail("--screenshot needs a file name, got an empty name");
            o.screenshot = value;
        } else if (arg == "--real-fonts") {
            o.realFonts = true;
        } else if (arg == "--input") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a script of timed presses)");
            if (value.empty()) return fail("--input needs a file name, got an empty name");
            o.inputScript = value;
        } else if (arg == "--transcript") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a text file)");
            if (value.empty()) return fail("--transcript needs a file name, got an empty name");
            o.transcript = value;
        } else if (arg == "--scene") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a scene name)");
            if (value.empty()) return fail("--scene needs a scene name, got an empty name");
            o.scene = value;
        } else if (arg == "--day") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a story day, from 1)");
            // The bound of 9999 limits the number's form alone. Whether the story has such a day
            // is settled in PrepareDayStart, once the registry is filled.
            if (!engine::cli::ParseWhole(value, 1, 9999, o.day))
                return fail("--day needs a story day from 1, got '" + value + "'");
        } else if (arg == "--block") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (DayN/Block)");
            // Only the first slash splits, so a block's name may contain others. "Day3/Chapter3-2"
            // gives the day part "Day3", the number "3" and the block "Chapter3-2"; "3/Chapter3-2"
            // reads the same, as the prefix is optional.
            const size_t slash = value.find('/');
            long day = 0;
            const std::string dayPart = slash == std::string::npos ? "" : value.substr(0, slash);
            const std::string number = dayPart.rfind("Day", 0) == 0 ? dayPart.substr(3) : dayPart;
            // The size test refuses a value that ends at the slash, such as "Day3/".
            if (slash == std::string::npos || slash + 1 >= value.size() || !engine::cli::ParseWhole(number, 1, 9999, day))
                return fail("--block needs a day's flowchart and a block, such as Day3/Chapter3-2, got '" + value + "'");
            // A day of 0 means that none was given yet, so there is nothing to disagree with.
            if (o.day != 0 && o.day != day) return fail("--block names day " + std::to_string(day) + " but --day " + std::to_string(o.day));
            // Setting the day here lets --block work without --day, and puts it under the --day
            // checks at the end.
            o.day = day;
            o.block = value.substr(slash + 1);
        } else if (arg == "--soak") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a seed)");
            if (!engine::cli::ParseWhole(value, 0, 4294967295L, o.soakSeed))
                return fail("--soak needs a seed from 0 to 4294967295, got '" + value + "'");
        } else if (arg == "--soak-minutes") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (minutes of game time)");
            // ParseWhole fills a long while the field is a double, hence the local variable.
            long minutes = 0;
            if (!engine::cli::ParseWhole(value, 1, 100000, minutes))
                return fail("--soak-minutes needs a whole number from 1 to 100000, got '" + value + "'");
            o.soakMinutes = static_cast<double>(minutes);
        } else if (arg == "--soak-check") {
            o.soakCheck = true;
        } else if (arg == "--soak-kill-at") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a frame)");
            // Frame 0 is a valid choice, which is why the field's "not asked" value is -1.
            if (!engine::cli::ParseWhole(value, 0, kMaxFrames, o.soakKillAt))
                return fail("--soak-kill-at needs a frame from 0 to " + std::to_string(kMaxFrames) + ", got '" + value + "'");
        } else if (arg == "--soak-known") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a list of known faults)");
            if (value.empty()) return fail("--soak-known needs a file name, got an empty name");
            o.soakKnown = value;
        } else if (arg == "--soak-out") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a folder)");
            if (value.empty()) return fail("--soak-out needs a folder, got an empty name");
            o.soakOut = value;
        } else if (arg == "--soak-errand") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (an errand)");
            o.soakErrand = value;
        } else if (arg == "--frame-stats") {
            o.frameStats = true;
        } else if (arg == "--expo") {
            o.expo = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--frames") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a number of frames)");
            // The range starts at 0, so the default of -1, which runs until the game quits, cannot
            // be typed as a number.
            if (!engine::cli::ParseWhole(value, 0, kMaxFrames, o.frames))
                return fail("--frames needs a whole number from 0 to " + std::to_string(kMaxFrames) + ", got '" +
                            value + "'");
        } else if (arg == "--data-dir") {
            if (!engine::cli::TakeValue(argc, argv, i, value, error)) return fail(error + " (a folder)");
            if (value.empty()) return fail("--data-dir needs a folder, got an empty name");
            o.dataDir = value;
        } else {
            return fail("unknown option '" + std::string(arg) + "'");
        }
    }
    // Seed 0 is a real seed, so a soak is recognised by a value of 0 or more, not by a nonzero
    // one.
    if (o.soakSeed >= 0 && !o.inputScript.empty()) return fail("--soak plays by itself; --input goes with --soak-check");
    if (o.soakCheck && o.inputScript.empty()) return fail("--soak-check checks an --input script; give one");
    // This must come before the next line, which overwrites the backend: an explicit --window
    // would otherwise be dropped without a word.
    if (o.soakSeed >= 0 && o.backend == Options::Backend::Window) return fail("--soak runs headless");
    if (o.soakSeed >= 0) o.backend = Options::Backend::Headless;
    // This covers --block as well, since that sets the day.
    if (o.day > 0 && (o.soakSeed >= 0 || o.soakCheck)) return fail("--day starts a new game; a soak starts at the title");
    if (o.day > 0 && !o.scene.empty()) return fail("--day starts the story scene; leave out --scene");
    return o;
}

// Without --real-fonts the installer is not called and the result is true; false means that the
// fonts were asked for and could not be installed.
bool InstallTextMetrics(const Options& o) { return !o.realFonts || engine::sdl::InstallFontMetrics(); }

}  // namespace nightcafe
