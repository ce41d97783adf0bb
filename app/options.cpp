/*
 * Turns the argument list into an Options value or a one-line error, in a single pass from left to
 * right. Each option either sets a flag or takes the argument after it through a small lambda that
 * moves the loop index on. The first error ends the parse and is returned in place of the options
 * gathered so far. A repeated option overwrites its earlier value.
 */
#include "app/options.h"

#include <charconv>

namespace app {

namespace {
// Accepts only an unsigned decimal number that fills the whole text. "12x" stops at the x, so end
// falls short and it is refused; "-1" and "+1" fail at the sign, and 18446744073709551616, one
// past the 64-bit maximum, fails as out of range.
std::optional<std::uint64_t> whole(const std::string& text) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}
}  // namespace

std::string usage() {
    return "usage: starlane [options]\n"
           "  --headless          run without a window or sound, as fast as possible\n"
           "  --seed N            seed of the random numbers (a whole number)\n"
           "  --data-dir DIR      folder for saved progress (default: the per-user data folder)\n"
           "  --room NAME         start the run in room NAME instead of the first room\n"
           "  --frames N          stop after N frames\n"
           "  --script FILE       play a script of timed commands (see docs/headless.md)\n"
           "  --report FILE       write JSON Lines reports to FILE ('-' for standard output)\n"
           "  --screenshot FILE   window only: save the last frame as a PNG picture\n"
           "  --fullscreen        window only: start in full screen\n"
           "  --windowed          window only: start in a window (the default)\n"
           "  --mute              window only: no sound\n"
           "  --help              show this help\n";
}

std::variant<Options, std::string> parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--seed --mute" reads "--mute" as the
        // seed and is refused as no number. Moving i here keeps the loop from reading the value
        // again as an option.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // The reference a was bound before value() moved i, so the message still names the option
        // and not its value.
        auto needs = [&](const char* what) { return "option " + a + " needs " + what; };
        // Help does not end the parse: a bad option after it still gives an error.
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--windowed") o.fullscreen = false;
        else if (a == "--mute") o.mute = true;
        else if (a == "--seed" || a == "--frames") {
            auto v = value();
            if (!v) return needs("a whole number");
            auto n = whole(*v);
            if (!n) return "option " + a + ": '" + *v + "' is not a whole number";
            (a == "--seed" ? o.seed : o.frames) = *n;
        } else if (a == "--data-dir" || a == "--script" || a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return needs("a path");
            (a == "--data-dir" ? o.dataDir : a == "--script" ? o.script : o.screenshot) = std::filesystem::path(*v);
        } else if (a == "--room") {
            auto v = value();
            if (!v || v->empty()) return needs("a room name");
            o.room = *v;
        } else if (a == "--report") {
            auto v = value();
            if (!v || v->empty()) return needs("a file name or -");
            o.report = *v;
        } else {
            return "unknown option '" + a + "' (see --help)";
        }
    }
    return o;
}

}  // namespace app
