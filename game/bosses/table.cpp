/*
 * Reads a whole table into memory and checks its shape in the constructor, so that cells can later
 * be fetched by column name whatever order the header uses. Each row is a light view that looks
 * its column up in the header on every read.
 */
#include "game/bosses/table.h"

#include <algorithm>
#include <stdexcept>

namespace game {

ColumnTable::ColumnTable(std::filesystem::path file, const std::vector<std::string_view>& columns)
    : file_(std::move(file)), lines_(engine::readTextLines(file_)) {
    if (lines_.empty()) throw std::runtime_error(file_.string() + ": no header line");
    const engine::DataLine header{file_, lines_.front()};
    // One match per name plus the width check below leaves no room for extra columns: for kind and
    // hp, "hp kind" passes, while "kind hp x" passes this loop and fails on width.
    for (const auto name : columns)
        if (std::count(header.text.words.begin(), header.text.words.end(), name) != 1)
            header.fail("the header must name the column '" + std::string(name) + "' once");
    header.expectWords(columns.size(), "a header of " + std::to_string(columns.size()) + " columns");
    for (std::size_t i = 1; i < lines_.size(); ++i)
        engine::DataLine{file_, lines_[i]}.expectWords(columns.size(), "one cell per column");
}

std::size_t ColumnTable::column(std::string_view name) const {
    const auto& header = lines_.front().words;
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) throw std::logic_error(file_.string() + " has no column " + std::string(name));
    return static_cast<std::size_t>(it - header.begin());
}

// Rows refer to this table and its lines, so the table must outlive them and stay where it is.
std::vector<ColumnTable::Row> ColumnTable::rows() const {
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines_.size(); ++i) rows.push_back({*this, lines_[i]});
    return rows;
}

const std::string& ColumnTable::Row::text(std::string_view column) const { return line.words.at(table.column(column)); }

double ColumnTable::Row::number(std::string_view column) const {
    return engine::DataLine{table.file_, line}.real(table.column(column), column);
}

int ColumnTable::Row::whole(std::string_view column) const {
    return engine::DataLine{table.file_, line}.whole(table.column(column), column);
}

}  // namespace game
