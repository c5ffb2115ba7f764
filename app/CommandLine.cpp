/*
 * Turns the argument words into the fields of CommandLine and builds the help text. Parse walks
 * the words once from left to right: flags set a bool, other options take the next word through
 * one shared lambda, and numbers go through ParseNumber. It stops at the first bad word and
 * returns false with `error` filled in. Parse only records what was asked, including help and
 * version, and leaves acting on it to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "app/SavesTool.h"

namespace App {

namespace {

// Succeeds only when the whole text is one number: from_chars stops at the first character it
// cannot use, so "12x" ends before `end` and is refused. Empty text, a leading space, a leading
// '+' and a value too large for T are refused too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string CommandLine::Usage() {
    return "usage: slime [options]\n"
           "       slime saves --data-dir DIR [--set KEY=VALUE]...\n"
           "\n"
           "  --headless          run without a window or audio device, on a simulated 60 fps clock\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S simulated seconds\n"
           "  --scene NAME        start in the scene NAME instead of the start scene\n"
           "  --sandbox STAGE     play the stage STAGE (a stage settings name such as Stage_01) without\n"
           "                      the game flow: its map, the slime, the camera and the joypad only\n"
           "  --bot               let the built-in bot play, through the same touch input a player uses\n"
           "  --seed N            seed of the random generator (default 0); runs with one seed repeat exactly\n"
           "  --data-dir DIR      folder for saves, preferences and logs (default $XDG_DATA_HOME/slime)\n"
           "  --content DIR       folder the content is loaded from (default: the installed content)\n"
           "  --dev               development build behaviour: full logging and developer tools\n"
           "  --log-level L       error, warning or info: the least severe messages that are logged\n"
           "  --report FILE       write a JSON report of the run when it ends\n"
           "  --screenshot FILE   write the last drawn frame as a PNG when the run ends (window runs only)\n"
           "  --safe-area INSETS  simulate a phone's safe area: none, notch, or left,bottom,right,top in pixels\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n"
           "\n"
           "Without --frames or --seconds a headless run lasts until the game quits.\n"
           "\n" +
           SavesTool::Usage();
}

// Fields set before a failure stay set, so after false the object is only partly filled. When an
// option is repeated, the last value wins.
bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value so that the loop does not read it as an option. The next word
        // is taken whatever it looks like: in "--frames -5" the "-5" gets through here and is
        // refused by the range check below.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--dev") {
            dev = true;
        } else if (arg == "--bot") {
            bot = true;
        } else if (arg == "--sandbox") {
            if (!value(text)) return false;
            // An empty value would still engage the optional, so it is turned away here with its
            // own message.
            if (text.empty()) {
                error = "--sandbox needs a stage name, such as Stage_01";
                return false;
            }
            sandbox = text;
        } else if (arg == "--scene") {
            if (!value(text)) return false;
            scene = text;
        } else if (arg == "--frames") {
            int64_t n = 0;
            if (!value(text)) return false;
            if (!ParseNumber(text, n) || n < 0) {
                error = "--frames needs a whole number of frames, got '" + text + "'";
                return false;
            }
            frames = n;
        } else if (arg == "--seconds") {
            if (!value(text)) return false;
            double s = 0;
            if (!ParseNumber(text, s) || s < 0) {
                error = "--seconds needs a number of seconds, got '" + text + "'";
                return false;
            }
            seconds = s;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            // from_chars takes no minus sign for an unsigned type, so "-1" fails here without a
            // range check. A failed conversion leaves `seed` as it was.
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a non-negative whole number, got '" + text + "'";
                return false;
            }
        } else if (arg == "--data-dir") {
            if (!value(dataDir)) return false;
        } else if (arg == "--content") {
            if (!value(contentDir)) return false;
        } else if (arg == "--report") {
            if (!value(reportFile)) return false;
        } else if (arg == "--safe-area") {
            if (!value(safeArea)) return false;
        } else if (arg == "--screenshot") {
            if (!value(screenshotFile)) return false;
        } else if (arg == "--log-level") {
            if (!value(text)) return false;
            // A local takes the result because `logLevel` is an optional, which stays empty unless
            // the word is a known level.
            Engine::LogType level;
            if (!Engine::Parse(text, level)) {
                error = "--log-level takes error, warning or info, got '" + text + "'";
                return false;
            }
            logLevel = level;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Checked after the loop so that the clash is found whichever of the two options comes first.
    if (sandbox && scene) {
        error = "--sandbox and --scene cannot be used together: the sandbox has its own scene";
        return false;
    }
    return true;
}

}  // namespace App
