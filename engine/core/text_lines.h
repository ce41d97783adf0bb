// Splitting plain-text data files into lines of words, with '#' comments, for the loaders.
#pragma once

#include <filesystem>
#include <initializer_list>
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

class Table;

// One row of a headed table, read by column name. Every failure throws std::runtime_error as
// "file:line: column: message".
class TableRow {
public:
    TableRow(const Table& table, const TextLine& text) : table_(&table), text_(&text) {}

    const std::string& word(std::string_view column) const;
    double real(std::string_view column) const;
    std::optional<double> realOrNone(std::string_view column) const;      // "-" is none
    int whole(std::string_view column, long long max = 1'000'000) const;  // 0..max
    [[noreturn]] void fail(std::string_view column, std::string_view message) const;
    std::string where() const;  // "file:line"

private:
    const Table* table_;
    const TextLine* text_;
};

// A data file whose first line names its columns, so that a designer can reorder them and every
// value is read by its column's name. The header must name exactly the expected columns, each
// once, in any order; every further line holds one word per column.
class Table {
public:
    // Throws std::runtime_error naming the file and line for a missing file, a missing, unknown or
    // repeated column, or a row of the wrong length.
    Table(std::filesystem::path file, std::initializer_list<std::string_view> columns);
    Table(const Table&) = delete;  // the rows point into the table
    Table& operator=(const Table&) = delete;

    const std::filesystem::path& file() const { return file_; }
    const std::vector<TableRow>& rows() const { return rows_; }
    std::size_t column(std::string_view name) const;  // index of a column; throws for an undeclared one

private:
    std::filesystem::path file_;
    std::vector<std::string> columns_;
    std::vector<TextLine> lines_;
    std::vector<TableRow> rows_;
};

}  // namespace engine
