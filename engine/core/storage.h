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
#include <variant>
#include <vector>

#include "engine/core/types.h"

namespace engine {

// A map from text keys to values. Keys keep a stable (sorted) order.
class ValueMap {
public:
    void add(const std::string& key, Value value);      // does nothing if the key exists
    void replace(const std::string& key, Value value);  // adds or overwrites
    std::optional<Value> find(std::string_view key) const;
    std::optional<double> findReal(std::string_view key) const;  // none if missing or text
    std::optional<std::string> findText(std::string_view key) const;
    bool contains(std::string_view key) const;
    std::size_t size() const { return values_.size(); }
    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    friend bool operator==(const ValueMap&, const ValueMap&) = default;

private:
    std::map<std::string, Value, std::less<>> values_;
};

// Why a file operation failed. The message is for the debug log; the kind tells the caller what
// it may do next: a missing file is normal, bad content may be set aside, while after an I/O
// error the file's real content is unknown and must not be written over.
struct StorageError {
    enum class Kind { io, missing, badContent, badName };
    std::string message;
    Kind kind = Kind::io;
};

// The shortest text that reads back as exactly the same real ("1e+23", "0.1", "-0").
std::string realText(double value);

// The bytes of a file, or why they could not be read: the error's message is the cause alone
// ("is a named pipe", "permission denied"), without the file's name.
using ReadResult = std::variant<std::vector<std::uint8_t>, StorageError>;

// A save writes NAME + this + six random letters or digits first, then renames it to NAME.
inline constexpr std::string_view kTemporaryInfix = ".tmp.";

// The low-level file operations, so tests can make any step fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Only a regular file (or a link to one) is read; anything else is an I/O error naming what it is.
    virtual ReadResult read(const std::filesystem::path& path) = 0;
    // Reads at most `limit` bytes, so an oversized file is seen without being read whole.
    virtual ReadResult readAtMost(const std::filesystem::path& path, std::size_t limit);
    // Writes a whole file in place of the old one, atomically. The error names the step that failed
    // and its cause, never the temporary file's random name.
    virtual std::optional<StorageError> writeAtomic(const std::filesystem::path& path,
                                                    const std::vector<std::uint8_t>& bytes) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    // True when no file of that name is left, whether it was removed now or never there.
    virtual bool remove(const std::filesystem::path& path) = 0;
    // Replaces `to` if it exists.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // The names of the files in a folder, sorted; none if the folder is missing.
    virtual std::vector<std::string> list(const std::filesystem::path& folder) = 0;
};

// The real disk (POSIX). A write goes to a fresh temporary file in the same folder, which is
// written, flushed, fsynced and renamed over the old file, then the folder is fsynced; on any
// failure the temporary file is removed and the old file is left as it was. A missing folder is
// created with user-only rights. A named pipe, device or socket in place of a file is never opened.
class DiskFileSystem final : public FileSystem {
public:
    ReadResult read(const std::filesystem::path& path) override;
    ReadResult readAtMost(const std::filesystem::path& path, std::size_t limit) override;
    std::optional<StorageError> writeAtomic(const std::filesystem::path& path,
                                            const std::vector<std::uint8_t>& bytes) override;
    bool exists(const std::filesystem::path& path) override;
    bool remove(const std::filesystem::path& path) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::vector<std::string> list(const std::filesystem::path& folder) override;
};

// Encodes and decodes the protected map format. The key scrambles and signs the file; it is a
// setting of the game, not a secret.
//
// Layout, little-endian: "SSPM", u32 version (1), then the body: u32 entry count; per entry a u32
// key length, the key's bytes, a u8 type (1 real, 2 text) and the value (a real as its 8 IEEE-754
// bytes, a text as a u32 length and its bytes); then a u64 keyed checksum over every byte before
// it. Everything after the version is XOR-ed with a keystream drawn from the key.
namespace protected_format {
std::vector<std::uint8_t> encode(const ValueMap& map, std::uint64_t key);
// Returns the map, or the reason the bytes are not a good file.
std::variant<ValueMap, StorageError> decode(const std::vector<std::uint8_t>& bytes, std::uint64_t key);
inline constexpr std::size_t kMaxFileSize = 64 * 1024;
}  // namespace protected_format

// The per-user data folder: $XDG_DATA_HOME/starlane, else $HOME/.local/share/starlane; none
// if neither is set to an absolute path.
std::optional<std::filesystem::path> defaultDataFolder();
std::optional<std::filesystem::path> dataFolderFrom(const char* xdgDataHome, const char* home);

class Files {
public:
    Files(std::filesystem::path folder, FileSystem& fs, std::uint64_t mapKey);

    // A plain file name: not empty, no '/', '\\' or NUL, no "..", not ".".
    static bool validName(std::string_view name);
    // Text files of reals larger than this are refused on write and reported on read.
    static constexpr std::size_t kMaxRealsFileSize = 64 * 1024;

    bool exists(std::string_view name) const;
    bool remove(std::string_view name);
    // Renames a bad regular file aside as NAME.unreadable, so it is kept for a look but never used.
    // The copies set aside before move on to NAME.unreadable.1 (the previous one) up to .4; the
    // oldest of five goes. False, with nothing moved over, when a step fails.
    bool setAside(std::string_view name);
    static constexpr int kSetAsideCopies = 5;
    std::vector<std::string> list() const;  // every file in the data folder
    // Removes the temporary files that saves cut short left behind; returns how many went.
    std::size_t removeTemporaries();

    // A map whose file would exceed the format's size limit is refused, never written.
    std::optional<StorageError> saveMap(const ValueMap& map, std::string_view name);
    std::variant<ValueMap, StorageError> loadMap(std::string_view name) const;

    // Text files of reals, one per line, written in a form that reads back exactly. Only finite
    // reals are written; the reader refuses anything but such lines.
    std::optional<StorageError> writeReals(std::string_view name, const std::vector<double>& values);
    std::variant<std::vector<double>, StorageError> readReals(std::string_view name) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;
    // The whole file, or missing, unreadable, or larger than `limit`.
    std::variant<std::vector<std::uint8_t>, StorageError> readFile(std::string_view name, std::size_t limit) const;
    std::optional<StorageError> writeFile(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                          std::size_t limit);

    std::filesystem::path folder_;
    FileSystem& fs_;
    std::uint64_t key_;
};

}  // namespace engine
