#include "engine/core/text_lines.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

std::vector<TextLine> readTextLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<TextLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        TextLine line{number, {}};
        std::string word;
        bool quoted = false;
        bool inWord = false;
        for (char c : raw) {
            if (quoted) {
                word += c;
                if (c == '"') quoted = false;
                continue;
            }
            if (c == '#') break;
            if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) line.words.push_back(std::move(word));
                word.clear();
                inWord = false;
                continue;
            }
            if (c == '"') quoted = true;
            word += c;
            inWord = true;
        }
        if (quoted) throw std::runtime_error(where(file, number, "unterminated quoted text"));
        if (inWord) line.words.push_back(std::move(word));
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<double> parseReal(std::string_view word) {
    double v = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> parseWhole(std::string_view word) {
    long long v = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

std::string where(const std::filesystem::path& file, int line, std::string_view message) {
    std::ostringstream out;
    out << file.string() << ':' << line << ": " << message;
    return out.str();
}

void DataLine::fail(std::string_view message) const {
    throw std::runtime_error(engine::where(file, text.number, message));
}

std::string DataLine::where() const { return file.string() + ":" + std::to_string(text.number); }

void DataLine::expectWords(std::size_t count, std::string_view form) const {
    if (text.words.size() != count) fail("expected '" + std::string(form) + "'");
}

int DataLine::whole(std::size_t word, std::string_view what, long long max) const {
    const auto n = parseWhole(text.words.at(word));
    if (!n || *n < 0 || *n > max) fail("bad " + std::string(what) + " '" + text.words[word] + "'");
    return static_cast<int>(*n);
}

double DataLine::real(std::size_t word, std::string_view what) const {
    const auto v = parseReal(text.words.at(word));
    if (!v) fail("bad " + std::string(what) + " '" + text.words[word] + "'");
    return *v;
}

std::string DataLine::quoted(std::size_t word) const {
    const std::string& w = text.words.at(word);
    if (w.size() < 2 || w.front() != '"' || w.back() != '"') fail("expected a \"quoted\" text, got " + w);
    return w.substr(1, w.size() - 2);
}

}  // namespace engine
