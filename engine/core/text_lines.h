// Splitting plain-text data files into lines of words, with '#' comments, for the loaders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    int number = 0;                  // 1-based
    std::vector<std::string> words;  // blank-separated; a "quoted text" is one word, quotes kept
};

// Reads a file into its non-empty lines. Throws std::runtime_error if it cannot be read.
std::vector<TextLine> readTextLines(const std::filesystem::path& file);

// Strict number parsing: the whole word must be a finite decimal number.
std::optional<double> parseReal(std::string_view word);
std::optional<long long> parseWhole(std::string_view word);

// "file:line: message", for errors that point into a data file.
std::string where(const std::filesystem::path& file, int line, std::string_view message);

// One line of a data file being read, with checked conversions of its words; every failure throws
// std::runtime_error naming the file and line.
struct DataLine {
    const std::filesystem::path& file;
    const TextLine& text;

    [[noreturn]] void fail(std::string_view message) const;
    std::string where() const;  // "file:line"
    void expectWords(std::size_t count, std::string_view form) const;
    int whole(std::size_t word, std::string_view what, long long max = 1'000'000) const;  // 0..max
    double real(std::size_t word, std::string_view what) const;
    std::string quoted(std::size_t word) const;  // a "quoted" word without its quotes
};

}  // namespace engine
