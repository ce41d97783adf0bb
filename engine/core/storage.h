// Storage: key-value maps, the protected map file and text files of reals, all inside one data
// folder. File names are plain names inside that folder (no separators, no "..") and are rejected
// otherwise, so no outside input can steer a path.
//
// Protected map file: our own binary format with a magic, a version, exact 64-bit reals and a
// keyed checksum, lightly scrambled against casual editing. Saves are atomic (temporary file,
// flush, fsync, rename), so a crash leaves either the old file or the new one. A load either gives
// the whole map or reports why it could not, never a partial map.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace engine {

// A map from text keys to values. Keys keep a stable (sorted) order.
class ValueMap {
public:
    void add(const std::string& key, Value value);      // does nothing if the key exists
    void replace(const std::string& key, Value value);  // adds or overwrites
    std::optional<Value> find(std::string_view key) const;
    std::optional<double> findReal(std::string_view key) const;    // none if missing or text
    std::optional<std::string> findText(std::string_view key) const;
    bool contains(std::string_view key) const;
    std::size_t size() const { return values_.size(); }
    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    friend bool operator==(const ValueMap&, const ValueMap&) = default;

private:
    std::map<std::string, Value, std::less<>> values_;
};

// Why a file operation failed; for the debug log.
struct StorageError {
    std::string message;
};

// The low-level file operations, so tests can make any step fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path) = 0;
    // Writes a whole file in place of the old one, atomically. Returns an error text on failure.
    virtual std::optional<StorageError> writeAtomic(const std::filesystem::path& path,
                                                    const std::vector<std::uint8_t>& bytes) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual std::vector<std::string> list(const std::filesystem::path& folder) = 0;
};

// The real disk: temporary file, flush, fsync, rename, fsync of the folder.
class DiskFileSystem final : public FileSystem {
public:
    std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path) override;
    std::optional<StorageError> writeAtomic(const std::filesystem::path& path,
                                            const std::vector<std::uint8_t>& bytes) override;
    bool exists(const std::filesystem::path& path) override;
    bool remove(const std::filesystem::path& path) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::vector<std::string> list(const std::filesystem::path& folder) override;
};

// Encodes and decodes the protected map format. The key scrambles and signs the file; it is a
// setting of the game, not a secret.
namespace protected_format {
std::vector<std::uint8_t> encode(const ValueMap& map, std::uint64_t key);
// Returns the map, or the reason the bytes are not a good file.
std::variant<ValueMap, StorageError> decode(const std::vector<std::uint8_t>& bytes, std::uint64_t key);
inline constexpr std::size_t kMaxFileSize = 64 * 1024;
}  // namespace protected_format

class Files {
public:
    Files(std::filesystem::path folder, FileSystem& fs, std::uint64_t mapKey);

    static bool validName(std::string_view name);

    bool exists(std::string_view name) const;
    bool remove(std::string_view name);
    // Renames a bad file aside (name + ".unreadable"), so it is kept for a look but never used.
    bool setAside(std::string_view name);
    std::vector<std::string> list() const;  // every file in the data folder

    std::optional<StorageError> saveMap(const ValueMap& map, std::string_view name);
    std::variant<ValueMap, StorageError> loadMap(std::string_view name) const;

    // Text files of reals, one per line, written in a form that reads back exactly.
    std::optional<StorageError> writeReals(std::string_view name, const std::vector<double>& values);
    std::variant<std::vector<double>, StorageError> readReals(std::string_view name) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;

    std::filesystem::path folder_;
    FileSystem& fs_;
    std::uint64_t key_;
};

}  // namespace engine
