// Plain-text tables of per-kind numbers: a header line naming the columns, then one row per
// kind, cells read by column name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_lines.h"

namespace game {

class ColumnTable {
public:
    // Reads the file; the header must name exactly `columns`, in any order, and every row must
    // have a cell for each. Throws std::runtime_error naming the file and line otherwise.
    ColumnTable(std::filesystem::path file, const std::vector<std::string_view>& columns);

    struct Row {
        const ColumnTable& table;
        const engine::TextLine& line;
        const std::string& text(std::string_view column) const;
        double number(std::string_view column) const;
        int whole(std::string_view column) const;
    };
    std::vector<Row> rows() const;

private:
    std::size_t column(std::string_view name) const;

    std::filesystem::path file_;
    std::vector<engine::TextLine> lines_;  // the header first
};

}  // namespace game
