// Command-line options of `starlane`, shared by the window and the headless runner.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool fullscreen = false;
    bool mute = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> room;
    std::optional<std::uint64_t> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> report;  // a file name, or "-" for standard output
    std::optional<std::filesystem::path> screenshot;
};

// Parses the arguments after the program name; an error is a one-line message.
std::variant<Options, std::string> parseOptions(const std::vector<std::string>& args);

std::string usage();

}  // namespace app
