// The real disk, through POSIX calls so that every step of a save can be synced and checked.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/storage.h"

namespace engine {
namespace {

// Closes the descriptor when it goes out of scope, unless it was closed (and checked) already.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

StorageError ioError(std::string_view step, const std::filesystem::path& path) {
    return StorageError{std::string(step) + " " + path.string() + ": " + std::strerror(errno),
                        StorageError::Kind::io};
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool syncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

// Creates the folder with user-only rights (its parents with the usual rights) if it is missing.
bool ensureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
    return ::mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DiskFileSystem::read(const std::filesystem::path& path) {
    return readAtMost(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<std::uint8_t>> DiskFileSystem::readAtMost(const std::filesystem::path& path,
                                                                    std::size_t limit) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 8192> chunk{};
    while (bytes.size() < limit) {
        ssize_t n = ::read(fd.get(), chunk.data(), std::min(chunk.size(), limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    return bytes;
}

std::optional<StorageError> DiskFileSystem::writeAtomic(const std::filesystem::path& path,
                                                        const std::vector<std::uint8_t>& bytes) {
    auto folder = folderOf(path);
    if (!ensureFolder(folder)) return ioError("cannot create folder", folder);

    std::string temporary = path.string() + ".tmp.XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));  // a fresh file with user-only rights
    if (!fd.valid()) return ioError("cannot create", temporary);
    auto fail = [&](std::string_view step) {
        auto error = ioError(step, temporary);
        ::unlink(temporary.c_str());
        return error;
    };
    if (!writeAll(fd.get(), bytes)) return fail("cannot write");
    if (::fsync(fd.get()) != 0) return fail("cannot sync");
    if (!fd.close()) return fail("cannot close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename");
    if (!syncFolder(folder)) return ioError("written but cannot sync folder", folder);
    return std::nullopt;
}

// Only a clear "not there" counts as missing; a file that cannot even be looked at may exist, and
// the read that follows then reports the I/O error.
bool DiskFileSystem::exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool DiskFileSystem::remove(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

bool DiskFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) return false;
    syncFolder(folderOf(to));
    return true;
}

std::vector<std::string> DiskFileSystem::list(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
