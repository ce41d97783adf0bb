/*
 * Splits plain-text data files into words that remember their line number, and gives checked,
 * typed access to them. readTextLines does the splitting; DataLine then reads one line's words by
 * position, while Table takes the first line as column names and hands out TableRow objects that
 * find words by column. Both convert numbers through parseReal and parseWhole, and a value that
 * does not fit ends in a std::runtime_error naming the file and line. Table rows point into the
 * table and its lines, so they must not outlive it.
 */
#include "engine/core/text_lines.h"

#include <algorithm>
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
        // Blank and comment-only lines are counted too, so the number matches what a text editor
        // shows.
        ++number;
        TextLine line{number, {}};
        std::string word;
        bool quoted = false;
        bool inWord = false;
        for (char c : raw) {
            // Between quotes, blanks and '#' are ordinary characters and there is no escape for a
            // quote mark. A quote may also open inside a word: a"b c"d stays one word.
            if (quoted) {
                word += c;
                if (c == '"') quoted = false;
                continue;
            }
            if (c == '#') break;
            // Taking '\r' as a blank keeps it out of the last word when a file has CRLF line ends.
            if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) line.words.push_back(std::move(word));
                // A moved-from string has no specified content, so it must be cleared before the
                // next word is gathered.
                word.clear();
                inWord = false;
                continue;
            }
            if (c == '"') quoted = true;
            word += c;
            inWord = true;
        }
        // A quoted text has to close on the line it opened on.
        if (quoted) throw std::runtime_error(where(file, number, "unterminated quoted text"));
        // The last word has no blank after it, so it is stored here.
        if (inWord) line.words.push_back(std::move(word));
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<double> parseReal(std::string_view word) {
    double v = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // The pointer test refuses trailing characters, as in "12px", and an empty word fails with an
    // error code. from_chars also accepts "inf" and "nan", which is why the finite test is needed.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> parseWhole(std::string_view word) {
    long long v = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // A number too large for long long comes back as an error code, and "2.0" stops at the point,
    // so both give no value.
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
    // Check the word count with expectWords first: at() answers an index past the end with
    // std::out_of_range, which carries no file or line.
    const auto n = parseWhole(text.words.at(word));
    if (!n || *n < 0 || *n > max) fail("bad " + std::string(what) + " '" + text.words[word] + "'");
    // The range check above makes this cast lossless as long as max itself fits an int.
    return static_cast<int>(*n);
}

double DataLine::real(std::size_t word, std::string_view what) const {
    const auto v = parseReal(text.words.at(word));
    if (!v) fail("bad " + std::string(what) + " '" + text.words[word] + "'");
    return *v;
}

std::string DataLine::quoted(std::size_t word) const {
    const std::string& w = text.words.at(word);
    // A lone quote mark is both front and back, so the length is tested first; otherwise size() -
    // 2 below would wrap round.
    if (w.size() < 2 || w.front() != '"' || w.back() != '"') fail("expected a \"quoted\" text, got " + w);
    return w.substr(1, w.size() - 2);
}

Table::Table(std::filesystem::path file, std::initializer_list<std::string_view> columns)
    : file_(std::move(file)), lines_(readTextLines(file_)) {
    if (lines_.empty()) throw std::runtime_error(file_.string() + ": the header line naming the columns is missing");
    // The header is held to the expected columns in three ways: no unknown name, no repeat and
    // none missing. Afterwards columns_ is a reordering of the expected names, and a name's place
    // in it is also the place of its word in each row.
    const TextLine& header = lines_.front();
    for (const std::string& name : header.words) {
        if (std::find(columns.begin(), columns.end(), name) == columns.end())
            throw std::runtime_error(engine::where(file_, header.number, name + ": unknown column"));
        if (std::find(columns_.begin(), columns_.end(), name) != columns_.end())
            throw std::runtime_error(engine::where(file_, header.number, name + ": column named twice"));
        columns_.push_back(name);
    }
    for (const std::string_view name : columns)
        if (std::find(columns_.begin(), columns_.end(), name) == columns_.end())
            throw std::runtime_error(engine::where(file_, header.number, std::string(name) + ": column missing"));
    for (auto line = lines_.begin() + 1; line != lines_.end(); ++line) {
        if (line->words.size() != columns_.size())
            throw std::runtime_error(engine::where(file_, line->number,
                                                   "expected " + std::to_string(columns_.size()) +
                                                       " words, one per column, got " +
                                                       std::to_string(line->words.size())));
        // The row keeps the address of the line, so lines_ must not change once rows exist.
        rows_.emplace_back(*this, *line);
    }
}

std::size_t Table::column(std::string_view name) const {
    const auto found = std::find(columns_.begin(), columns_.end(), name);
    // A wrong name here is a mistake in the calling code and not in the data, hence logic_error.
    if (found == columns_.end()) throw std::logic_error("column '" + std::string(name) + "' is not declared");
    return static_cast<std::size_t>(found - columns_.begin());
}

// The index needs no check, as the constructor refused rows whose word count differs from the
// number of columns.
const std::string& TableRow::word(std::string_view column) const { return text_->words[table_->column(column)]; }

void TableRow::fail(std::string_view column, std::string_view message) const {
    throw std::runtime_error(
        engine::where(table_->file(), text_->number, std::string(column) + ": " + std::string(message)));
}

std::string TableRow::where() const { return table_->file().string() + ":" + std::to_string(text_->number); }

double TableRow::real(std::string_view column) const {
    const std::string& w = word(column);
    const auto v = parseReal(w);
    if (!v) fail(column, "bad number '" + w + "'");
    return *v;
}

std::optional<double> TableRow::realOrNone(std::string_view column) const {
    if (word(column) == "-") return std::nullopt;
    return real(column);
}

int TableRow::whole(std::string_view column, long long max) const {
    const std::string& w = word(column);
    const auto n = parseWhole(w);
    if (!n || *n < 0 || *n > max) fail(column, "bad whole number '" + w + "' (0 to " + std::to_string(max) + ")");
    return static_cast<int>(*n);
}

}  // namespace engine
