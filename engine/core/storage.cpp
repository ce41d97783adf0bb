/*
 * Holds key-value maps and moves them, or lists of reals, between memory and named files in one
 * folder. Files turns each name given by a caller into a path through pathOf, which yields nothing
 * for a refused name, and leaves the disk work to its FileSystem. Saving builds all the bytes
 * first and then calls writeFile; loading calls readFile and then decodes, so size limits are
 * checked in one place for each direction. Failures come back as values for the caller to handle.
 */
#include "engine/core/storage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/text_lines.h"

namespace engine {

// The hint makes adding keys in ascending order, as a file load does, cost one comparison each.
void ValueMap::add(const std::string& key, Value value) { values_.try_emplace(values_.end(), key, std::move(value)); }

void ValueMap::replace(const std::string& key, Value value) { values_.insert_or_assign(key, std::move(value)); }

std::optional<Value> ValueMap::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> ValueMap::findReal(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Nothing is converted: a stored text "5" gives none here.
    if (const auto* real = std::get_if<double>(&it->second)) return *real;
    return std::nullopt;
}

std::optional<std::string> ValueMap::findText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
}

bool ValueMap::contains(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string realText(double value) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest form that reads back the same, whatever
    // the locale. The longest such double takes 24 characters, so 32 always suffice.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

ReadResult FileSystem::readAtMost(const std::filesystem::path& path, std::size_t limit) {
    // This default reads the whole file and then trims it; an implementation that can stop early
    // overrides it. The this-> is needed because the local variable hides the method's name.
    auto read = this->read(path);
    if (auto* bytes = std::get_if<std::vector<std::uint8_t>>(&read); bytes && bytes->size() > limit)
        bytes->resize(limit);
    return read;
}

std::optional<std::filesystem::path> dataFolderFrom(const char* xdgDataHome, const char* home) {
    // The null check must come first, as a path cannot be built from null. A relative
    // XDG_DATA_HOME is passed over in favour of HOME.
    auto usable = [](const char* value) { return value && std::filesystem::path(value).is_absolute(); };
    if (usable(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "starlane";
    if (usable(home)) return std::filesystem::path(home) / ".local" / "share" / "starlane";
    return std::nullopt;
}

std::optional<std::filesystem::path> defaultDataFolder() {
    return dataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

namespace {

StorageError failure(std::string_view name, std::string message, StorageError::Kind kind) {
    return StorageError{std::string(name) + ": " + message, kind};
}

StorageError refused(std::string_view name) {
    return StorageError{"refused file name \"" + std::string(name) + "\"", StorageError::Kind::badName};
}

}  // namespace

// Only a reference to fs is kept, so it must outlive this object.
Files::Files(std::filesystem::path folder, FileSystem& fs, std::uint64_t mapKey)
    : folder_(std::move(folder)), fs_(fs), key_(mapKey) {}

bool Files::validName(std::string_view name) {
    // The length is given because the literal contains a NUL, at which a plain string view would
    // end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // Refusing '/' also matters for joining: an absolute name would replace the folder instead of
    // extending it. The ".." test looks anywhere, so "a..b" is refused too.
    return !name.empty() && name != "." && name.find_first_of(kForbidden) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> Files::pathOf(std::string_view name) const {
    if (!validName(name)) return std::nullopt;
    return folder_ / std::string(name);
}

bool Files::exists(std::string_view name) const {
    auto path = pathOf(name);
    return path && fs_.exists(*path);
}

bool Files::remove(std::string_view name) {
    auto path = pathOf(name);
    return path && fs_.remove(*path);
}

bool Files::setAside(std::string_view name) {
    auto path = pathOf(name);
    if (!path) return false;
    // One listing serves every check below; the binary search relies on the list being sorted.
    const std::vector<std::string> names = list();
    const auto present = [&](const std::string& n) { return std::binary_search(names.begin(), names.end(), n); };
    // Checked before any copy moves, so a missing file does not push out the oldest copy for
    // nothing.
    if (!present(std::string(name))) return false;
    const std::string aside = std::string(name) + ".unreadable";
    // copy(0) is NAME.unreadable and copy(3) is NAME.unreadable.3. With five copies the loop
    // starts by moving .3 over .4 and ends by moving the unnumbered one to .1. Going downwards
    // means each target has already moved on, and gaps are skipped.
    const auto copy = [&](int n) { return n == 0 ? aside : aside + "." + std::to_string(n); };
    // Each copy moves one number up, the last one over the oldest; nothing else is written over.
    for (int n = kSetAsideCopies - 2; n >= 0; --n)
        if (present(copy(n)) && !fs_.rename(folder_ / copy(n), folder_ / copy(n + 1))) return false;
    return fs_.rename(*path, folder_ / aside);
}

std::vector<std::string> Files::list() const { return fs_.list(folder_); }

namespace {

// NAME.tmp.XXXXXX with a plain NAME and six letters or digits, as a save names its temporary file.
bool isTemporary(std::string_view name) {
    constexpr std::size_t kRandom = 6;
    const std::size_t tail = kTemporaryInfix.size() + kRandom;
    // Guarantees a non-empty NAME and keeps the subtractions below from wrapping round. The tail
    // is 5 + 6 = 11 characters, so "save.tmp.aB3xY9" leaves "save".
    if (name.size() <= tail) return false;
    const std::string_view random = name.substr(name.size() - kRandom);
    // isalnum is undefined for negative values, which a plain char may hold.
    const auto letterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return name.substr(name.size() - tail, kTemporaryInfix.size()) == kTemporaryInfix &&
           std::all_of(random.begin(), random.end(), letterOrDigit) &&
           Files::validName(name.substr(0, name.size() - tail));
}

}  // namespace

// Goes by the name alone and cannot tell an abandoned file from one still being written, so it
// must not run during a save.
std::size_t Files::removeTemporaries() {
    std::size_t removed = 0;
    for (const std::string& name : list())
        if (isTemporary(name) && fs_.remove(folder_ / name)) ++removed;
    return removed;
}

std::variant<std::vector<std::uint8_t>, StorageError> Files::readFile(std::string_view name, std::size_t limit) const {
    auto path = pathOf(name);
    if (!path) return refused(name);
    if (!fs_.exists(*path)) return failure(name, "no such file", StorageError::Kind::missing);
    // One byte more than allowed tells a file exactly at the limit from a larger one: for 65536 it
    // asks for 65537.
    auto read = fs_.readAtMost(*path, limit + 1);
    if (auto* error = std::get_if<StorageError>(&read)) {
        // The file can vanish between the check above and the read; keeping the kind as missing
        // lets the caller treat it as normal.
        if (error->kind == StorageError::Kind::missing) return failure(name, error->message, error->kind);
        return failure(name, "cannot be read: " + error->message, error->kind);
    }
    if (std::get<std::vector<std::uint8_t>>(read).size() > limit)
        return failure(name, "file too large", StorageError::Kind::badContent);
    return read;
}

std::optional<StorageError> Files::writeFile(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                             std::size_t limit) {
    auto path = pathOf(name);
    if (!path) return refused(name);
    // Checked before the disk is touched, so a refused save leaves the old file in place.
    if (bytes.size() > limit) return failure(name, "too large to save", StorageError::Kind::badContent);
    if (auto error = fs_.writeAtomic(*path, bytes)) return failure(name, error->message, error->kind);
    return std::nullopt;
}

std::optional<StorageError> Files::saveMap(const ValueMap& map, std::string_view name) {
    return writeFile(name, protected_format::encode(map, key_), protected_format::kMaxFileSize);
}

std::variant<ValueMap, StorageError> Files::loadMap(std::string_view name) const {
    auto bytes = readFile(name, protected_format::kMaxFileSize);
    if (auto* error = std::get_if<StorageError>(&bytes)) return std::move(*error);
    // The key must be the one the map was saved with, since it both scrambles and signs the bytes.
    auto decoded = protected_format::decode(std::get<std::vector<std::uint8_t>>(bytes), key_);
    if (auto* error = std::get_if<StorageError>(&decoded)) return failure(name, error->message, error->kind);
    return decoded;
}

std::optional<StorageError> Files::writeReals(std::string_view name, const std::vector<double>& values) {
    std::string text;
    for (double value : values) {
        // The text is still only in memory here, so one bad value refuses the whole list and
        // leaves any earlier file alone.
        if (!std::isfinite(value)) return failure(name, "a real is not finite", StorageError::Kind::badContent);
        text += realText(value);
        text += '\n';
    }
    return writeFile(name, std::vector<std::uint8_t>(text.begin(), text.end()), kMaxRealsFileSize);
}

std::variant<std::vector<double>, StorageError> Files::readReals(std::string_view name) const {
    auto bytes = readFile(name, kMaxRealsFileSize);
    if (auto* error = std::get_if<StorageError>(&bytes)) return std::move(*error);
    const auto& raw = std::get<std::vector<std::uint8_t>>(bytes);
    // A view into the bytes read above, not a copy; bytes must stay alive and unchanged until the
    // loop ends.
    std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
    std::vector<double> values;
    // An empty file gives an empty list. The line count serves only the error message.
    for (int line = 1; !text.empty(); ++line) {
        auto end = text.find('\n');
        auto value = parseReal(text.substr(0, end));
        if (!value) {
            return failure(name, "line " + std::to_string(line) + " is not a finite real",
                           StorageError::Kind::badContent);
        }
        values.push_back(*value);
        // Drops the line and its newline: "1\n2\n" becomes "2\n", then nothing, so the final
        // newline adds no extra value. A last line without one is taken whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return values;
}

}  // namespace engine
