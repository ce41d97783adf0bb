// A file system in memory whose every step can be made to fail, for storage tests.
// A write goes through the same steps as on disk (open a temporary file, write, fsync, rename);
// a failing step removes the temporary file and leaves the old file as it was.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/storage.h"

namespace test_support {

class MemoryFileSystem final : public engine::FileSystem {
public:
    enum class Step { open, write, fsync, rename, read, remove };

    // Every later operation that reaches the step fails, until heal().
    void failAt(Step step) { failing_.insert(step); }
    void heal() { failing_.clear(); }

    engine::ReadResult read(const std::filesystem::path& path) override {
        auto it = files.find(path.string());
        if (fails(Step::read)) return engine::StorageError{"permission denied"};
        if (it == files.end()) return engine::StorageError{"no such file", engine::StorageError::Kind::missing};
        return it->second;
    }

    std::optional<engine::StorageError> writeAtomic(const std::filesystem::path& path,
                                                    const std::vector<std::uint8_t>& bytes) override {
        const std::string temporary = path.string() + ".tmp";
        for (Step step : {Step::open, Step::write, Step::fsync, Step::rename}) {
            if (fails(step)) {
                files.erase(temporary);
                return engine::StorageError{"step " + std::to_string(static_cast<int>(step)) + " failed"};
            }
            if (step == Step::write) files[temporary] = bytes;
        }
        files[path.string()] = std::move(files[temporary]);
        files.erase(temporary);
        return std::nullopt;
    }

    bool exists(const std::filesystem::path& path) override { return files.contains(path.string()); }

    bool remove(const std::filesystem::path& path) override {
        if (fails(Step::remove)) return false;
        files.erase(path.string());
        return true;
    }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        auto it = files.find(from.string());
        if (fails(Step::rename) || it == files.end()) return false;
        auto bytes = std::move(it->second);
        files.erase(it);
        files[to.string()] = std::move(bytes);
        return true;
    }

    std::vector<std::string> list(const std::filesystem::path& folder) override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) {
            std::filesystem::path path(name);
            if (path.parent_path() == folder) names.push_back(path.filename().string());
        }
        return names;
    }

    std::map<std::string, std::vector<std::uint8_t>> files;  // by full path

private:
    bool fails(Step step) const { return failing_.contains(step); }

    std::set<Step> failing_;
};

}  // namespace test_support
