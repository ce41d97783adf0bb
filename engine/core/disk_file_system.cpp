// The real disk, through POSIX calls so that every step of a save can be synced and checked.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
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

// Why a call failed, in the words of the debug log.
std::string cause(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "permission denied";
    case ELOOP: return "is a loop of links";
    case EISDIR: return "is a directory";
    case ENOTDIR: return "a part of its path is not a folder";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the disk is read-only";
    case EIO: return "the disk reports an input/output error";
    case ENAMETOOLONG: return "the path is too long";
    default: {
        std::string text = std::strerror(error);
        if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return text;
    }
    }
}

StorageError ioError(std::string_view step) {
    return StorageError{std::string(step) + ": " + cause(errno), StorageError::Kind::io};
}

// What a thing that is not a regular file is, through a link or not.
std::string whatIs(mode_t mode, bool link) {
    const char* what = S_ISDIR(mode)                    ? "a directory"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "not a regular file";
    return std::string(link ? "is a link to " : "is ") + what;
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
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ReadResult DiskFileSystem::read(const std::filesystem::path& path) {
    return readAtMost(path, std::numeric_limits<std::size_t>::max());
}

// Only a regular file is opened, and without blocking: a named pipe or a device in its place is
// refused before any open, and one swapped in between is seen by the check after the open.
ReadResult DiskFileSystem::readAtMost(const std::filesystem::path& path, std::size_t limit) {
    const auto missing = [] { return StorageError{"no such file", StorageError::Kind::missing}; };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return missing();
        return StorageError{cause(errno), StorageError::Kind::io};
    }
    if (!S_ISREG(info.st_mode)) {
        struct stat self {};
        const bool link = ::lstat(path.c_str(), &self) == 0 && S_ISLNK(self.st_mode);
        return StorageError{whatIs(info.st_mode, link), StorageError::Kind::io};
    }
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT) return missing();
        return StorageError{cause(errno), StorageError::Kind::io};
    }
    if (::fstat(fd.get(), &info) != 0) return StorageError{cause(errno), StorageError::Kind::io};
    if (!S_ISREG(info.st_mode)) return StorageError{whatIs(info.st_mode, false), StorageError::Kind::io};
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 8192> chunk{};
    while (bytes.size() < limit) {
        ssize_t n = ::read(fd.get(), chunk.data(), std::min(chunk.size(), limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return StorageError{cause(errno), StorageError::Kind::io};
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    return bytes;
}

// The messages name the step and its cause, never the temporary file's random name, so a failure
// that repeats reads the same.
std::optional<StorageError> DiskFileSystem::writeAtomic(const std::filesystem::path& path,
                                                        const std::vector<std::uint8_t>& bytes) {
    auto folder = folderOf(path);
    if (!ensureFolder(folder)) return ioError("cannot create the folder " + folder.string());

    std::string temporary = path.string() + std::string(kTemporaryInfix) + "XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));  // a fresh file with user-only rights
    if (!fd.valid()) return ioError("cannot create a temporary file");
    auto fail = [&](std::string_view step) {
        auto error = ioError(step);
        ::unlink(temporary.c_str());
        return error;
    };
    if (!writeAll(fd.get(), bytes)) return fail("cannot write the temporary file");
    if (::fsync(fd.get()) != 0) return fail("cannot sync the temporary file");
    if (!fd.close()) return fail("cannot close the temporary file");
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot put the new file in place");
    if (!syncFolder(folder)) return ioError("written, but the folder cannot be synced");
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
