/*
 * Wraps the POSIX file calls so that each file is opened through one checked path and failures
 * become IOError. OpenRegular refuses what is not a regular file and hands out a FileHandle, which
 * the read and write helpers take by value and so close even when they throw. The atomic write
 * chains these helpers: fresh temporary file, write, flush, close, hook, rename, folder flush.
 * That order is what keeps a whole file under the name. The test hook is the only state shared
 * between calls, and a mutex guards it.
 */
#include "engine/Storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/Platform/Errors.h"
#include "engine/Storage/IOError.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Takes the error number by value, because building the message may itself change errno.
[[noreturn]] void Fail(std::string_view operation, const std::string& path, int error) {
    throw IOError(std::string(operation) + " '" + path + "' failed: " + std::strerror(error));
}

[[noreturn]] void Fail(std::string_view operation, const std::string& path, const std::error_code& error) {
    throw IOError(std::string(operation) + " '" + path + "' failed: " + error.message());
}

struct HookState {
    std::mutex mutex;
    std::function<void(const std::string&)> beforeReplace;
};

// A local static is constructed on first use, and the language makes that thread-safe.
HookState& Hooks() {
    static HookState state;
    return state;
}

/// Closes the descriptor on every path out of a read or a write.
class FileHandle {
public:
    // A negative descriptor is accepted and means that nothing is owned, so the result of open can
    // be wrapped before it is checked.
    explicit FileHandle(int fd) : _fd(fd) {}
    ~FileHandle() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    // The source is left with -1, so its destructor closes nothing and the descriptor has a single
    // owner.
    FileHandle(FileHandle&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;

    int fd() const { return _fd; }
    /// Gives the descriptor to the caller, who closes it.
    int Release() { return std::exchange(_fd, -1); }
    /// Closes now so that a failing close (a delayed write error) is seen.
    int Close() { return ::close(Release()); }

private:
    int _fd;
};

const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// ReadAllText is the one caller that follows links.
enum class Links { Follow, Refuse };

/// Opens without ever waiting: O_NONBLOCK makes a FIFO or device return at once, and the type
/// check then refuses it before any read or write. With Links::Refuse a link fails (ELOOP).
/// The descriptor of the regular file is switched back to blocking.
FileHandle OpenRegular(std::string_view operation, const std::string& path, int flags, Links links,
                       struct stat* info = nullptr) {
    const int linkFlag = links == Links::Refuse ? O_NOFOLLOW : 0;
    // The mode 0600 matters only when flags hold O_CREAT. O_CLOEXEC keeps the descriptor out of
    // programs started later.
    FileHandle file(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | linkFlag, 0600));
    if (file.fd() < 0) {
        // Say what is in the way (a link, a FIFO with no reader) rather than the bare error.
        const int error = errno;
        struct stat status {};
        const bool linkInTheWay = links == Links::Refuse && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        // This stat follows links and overwrites the status from lstat, which is why the message
        // below chooses the link's wording by the flag and not by the mode. A folder is left to
        // the system's own error.
        const bool specialInTheWay = ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
        if (linkInTheWay || specialInTheWay) {
            throw IOError(std::string(operation) + " '" + path + "' refused: it is " +
                          (linkInTheWay ? "a symbolic link" : KindOf(status.st_mode)));
        }
        Fail(operation, path, error);
    }
    struct stat own {};
    // Filling the caller's struct from the open descriptor ties the size and type to the file
    // really opened, even if the name is given to another file meanwhile.
    struct stat& status = info ? *info : own;
    if (::fstat(file.fd(), &status) != 0) {
        Fail(operation, path, errno);
    }
    // Opening a folder for reading succeeds, so it is caught here and not above.
    if (!S_ISREG(status.st_mode)) {
        throw IOError(std::string(operation) + " '" + path + "' refused: it is " + KindOf(status.st_mode));
    }
    // F_SETFL replaces the whole set of status flags, so they are read first and one bit is
    // cleared. O_APPEND must survive this for AppendOnlyFile.
    const int current = ::fcntl(file.fd(), F_GETFL);
    if (current < 0 || ::fcntl(file.fd(), F_SETFL, current & ~O_NONBLOCK) != 0) {
        Fail(operation, path, errno);
    }
    return file;
}

void WriteAll(int fd, std::string_view text, const std::string& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked. If the first call takes 60000 of 100000, the next
        // asks for the remaining 40000 from offset 60000.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            Fail("Writing", path, errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

void WriteFile(FileHandle file, const std::string& path, std::string_view text, bool flushToDisk) {
    WriteAll(file.fd(), text, path);
    if (flushToDisk && ::fsync(file.fd()) != 0) {
        Fail("Flushing", path, errno);
    }
    // The destructor ignores the result of close, so a successful write has to close here to learn
    // of a late error.
    if (file.Close() != 0) {
        Fail("Closing", path, errno);
    }
}

std::string ReadOpened(FileHandle file, const std::string& path) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("Reading", path, errno);
        }
        // Zero marks the end of the file; a short read does not, so the loop goes on until it sees
        // zero.
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // A text shorter than the mark, even an empty one, simply compares unequal.
    if (text.compare(0, bom.size(), bom) == 0) {
        text.erase(0, bom.size());
    }
    return text;
}

/// A fresh temporary file: whatever held the name before (a stale write, a planted link or
/// FIFO) is removed first, and O_EXCL makes sure the file opened is the one just created.
FileHandle CreateFresh(const std::string& path) {
    // A missing name is the usual case. A folder under the temporary name makes unlink fail, and
    // the write with it.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail("Removing", path, errno);
    }
    return OpenRegular("Creating", path, O_WRONLY | O_CREAT | O_EXCL, Links::Refuse);
}

/// Makes a completed rename durable. Some file systems refuse fsync on a folder; the rename
/// itself has happened by then, so only a real I/O error is reported.
void FlushDirectory(const std::string& folder) {
    // A bare file name has an empty folder part, which means the current folder.
    FileHandle directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd() < 0) {
        return;
    }
    if (::fsync(directory.fd()) != 0 && errno == EIO) {
        Fail("Flushing folder", folder, errno);
    }
}

// Both slashes count, as in DirectoryName and FileName.
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

} // namespace

bool FileSystem::Exists(const std::string& path) {
    // With an error code the query answers false instead of throwing. It follows links, so a link
    // to a regular file counts as one.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FileSystem::AnythingAt(const std::string& path) {
    struct stat status {};
    // Any failure of lstat counts as nothing there, not only a missing name.
    return ::lstat(path.c_str(), &status) == 0;
}

std::string FileSystem::ReadAllText(const std::string& path) {
    return ReadOpened(OpenRegular("Opening", path, O_RDONLY, Links::Follow), path);
}

std::string FileSystem::ReadSavedText(const std::string& path, std::size_t maxBytes) {
    struct stat status {};
    FileHandle file = OpenRegular("Opening", path, O_RDONLY, Links::Refuse, &status);
    // The limit itself is allowed: with a limit of 4194304 bytes, a file of that size is read and
    // one of 4194305 is refused.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw IOError("Reading '" + path + "' refused: it holds " + std::to_string(status.st_size) + " bytes, more than " +
                      std::to_string(maxBytes));
    }
    return ReadOpened(std::move(file), path);
}

void FileSystem::WriteAllText(const std::string& path, std::string_view text) {
    // The old content is gone as soon as the file is opened, so a failure after that leaves a
    // partial file. Use WriteAllTextAtomic where the old text must survive.
    WriteFile(OpenRegular("Opening", path, O_WRONLY | O_CREAT | O_TRUNC, Links::Refuse), path, text, false);
}

void FileSystem::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    // The text must be on the disk before the rename, or a power cut could leave the name on an
    // unfinished file.
    WriteFile(CreateFresh(temporary), temporary, text, true);
    std::function<void(const std::string&)> hook;
    {
        // The hook is copied under the lock but called without it, so a hook may itself write
        // files or set another hook without a deadlock.
        std::lock_guard lock(Hooks().mutex);
        hook = Hooks().beforeReplace;
    }
    if (hook) {
        hook(temporary);
    }
    // rename replaces a link at `path` itself, never the file it points to. An empty folder in
    // the way holds nothing and is removed; a folder with content stays and fails the write.
    if (std::rename(temporary.c_str(), path.c_str()) != 0 && !(errno == EISDIR && ::rmdir(path.c_str()) == 0 &&
                                                                 std::rename(temporary.c_str(), path.c_str()) == 0)) {
        // Saved before unlink can change it. When a folder with content is in the way, this is the
        // error from rmdir.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("Replacing", path, error);
    }
    FlushDirectory(DirectoryName(path));
}

void FileSystem::Copy(const std::string& from, const std::string& to, bool overwrite) {
    // The largest possible limit turns the size check off, while links and special files are still
    // refused. The whole source is held in memory.
    const std::string text = ReadSavedText(from, std::numeric_limits<std::size_t>::max());
    struct stat status {};
    // lstat makes a dangling link count as an existing destination.
    if (!overwrite && ::lstat(to.c_str(), &status) == 0) {
        Fail("Copying to '" + to + "' from", from, EEXIST);
    }
    WriteAllTextAtomic(to, text);
}

bool FileSystem::Delete(const std::string& path) {
    std::error_code error;
    // A missing path gives false without an error. An empty folder is removed as well, and a link
    // is removed without touching its target.
    const bool removed = fs::remove(path, error);
    if (error) {
        Fail("Deleting", path, error);
    }
    return removed;
}

void FileSystem::Move(const std::string& from, const std::string& to) {
    // rename does not copy, so a move to another file system fails.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Fail("Moving to '" + to + "' from", from, errno);
    }
}

void FileSystem::CreateDirectory(const std::string& path) {
    if (DirectoryExists(path)) {
        return;
    }
    const fs::path whole(path);
    fs::path partial;
    // "a/b/c" tries "a", "a/b" and "a/b/c" in turn. EEXIST is accepted for each, so existing
    // parents are passed over.
    for (const fs::path& part : whole) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            Fail("Creating folder", partial.string(), errno);
        }
    }
    // EEXIST is also what mkdir gives when a file holds the name, so the result is checked once
    // more.
    if (!DirectoryExists(path)) {
        Fail("Creating folder", path, ENOTDIR);
    }
}

std::string FileSystem::Join(std::string_view folder, std::string_view name) {
    if (folder.empty() || (!name.empty() && name.front() == '/')) {
        return std::string(name);
    }
    std::string joined(folder);
    // An empty name still gets the separator: "a" and "" give "a/".
    if (!IsSeparator(joined.back())) {
        joined += '/';
    }
    joined += name;
    return joined;
}

std::string FileSystem::SafeJoin(std::string_view folder, std::string_view fileName) {
    // Only the whole names are refused; "a..b" is a plain name and passes.
    const bool dotted = fileName == "." || fileName == "..";
    bool leaves = fileName.empty() || dotted;
    for (const char c : fileName) {
        leaves = leaves || IsSeparator(c) || c == ':' || c == '\0';
    }
    if (leaves) {
        throw ArgumentError("The file name '" + std::string(fileName) + "' is not a plain name inside its folder.");
    }
    return Join(folder, fileName);
}

std::string FileSystem::DirectoryName(std::string_view path) {
    const auto last = path.find_last_of("/\\");
    if (last == std::string_view::npos) {
        return {};
    }
    // For "/a" the separator is at 0 and is kept, giving "/"; an empty result would mean the
    // current folder.
    return std::string(path.substr(0, last == 0 ? 1 : last));
}

std::string FileSystem::FileName(std::string_view path) {
    const auto last = path.find_last_of("/\\");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

void FileSystem::SetBeforeReplaceHook(std::function<void(const std::string& temporaryPath)> hook) {
    // A write that has already copied the old hook still calls that one.
    std::lock_guard lock(Hooks().mutex);
    Hooks().beforeReplace = std::move(hook);
}

AppendOnlyFile::AppendOnlyFile(const std::string& path)
    : _path(path), _fd(OpenRegular("Opening", path, O_WRONLY | O_CREAT | O_APPEND, Links::Refuse).Release()) {}

AppendOnlyFile::~AppendOnlyFile() { ::close(_fd); }

// O_APPEND puts each write at the current end of the file. Nothing is buffered in the object, and
// no fsync follows.
void AppendOnlyFile::Append(std::string_view text) { WriteAll(_fd, text, _path); }

} // namespace Engine
