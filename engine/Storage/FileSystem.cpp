#include "engine/Storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/Platform/Errors.h"
#include "engine/Storage/IOError.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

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

HookState& Hooks() {
    static HookState state;
    return state;
}

/// Closes the descriptor on every path out of a write.
class FileHandle {
public:
    FileHandle(const std::string& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~FileHandle() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return _fd; }
    /// Closes now so that a failing close (a delayed write error) is seen.
    int Close() {
        const int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

void WriteAll(int fd, std::string_view text, const std::string& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("Writing", path, errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

void WriteFile(const std::string& path, std::string_view text, bool flushToDisk) {
    FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.fd() < 0) {
        Fail("Opening", path, errno);
    }
    WriteAll(file.fd(), text, path);
    if (flushToDisk && ::fsync(file.fd()) != 0) {
        Fail("Flushing", path, errno);
    }
    if (file.Close() != 0) {
        Fail("Closing", path, errno);
    }
}

/// Makes a completed rename durable. Some file systems refuse fsync on a folder; the rename
/// itself has happened by then, so only a real I/O error is reported.
void FlushDirectory(const std::string& folder) {
    FileHandle directory(folder.empty() ? std::string(".") : folder, O_RDONLY | O_DIRECTORY);
    if (directory.fd() < 0) {
        return;
    }
    if (::fsync(directory.fd()) != 0 && errno == EIO) {
        Fail("Flushing folder", folder, errno);
    }
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

} // namespace

bool FileSystem::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string FileSystem::ReadAllText(const std::string& path) {
    FileHandle file(path, O_RDONLY);
    if (file.fd() < 0) {
        Fail("Opening", path, errno);
    }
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
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.compare(0, bom.size(), bom) == 0) {
        text.erase(0, bom.size());
    }
    return text;
}

void FileSystem::WriteAllText(const std::string& path, std::string_view text) { WriteFile(path, text, false); }

void FileSystem::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    WriteFile(temporary, text, true);
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard lock(Hooks().mutex);
        hook = Hooks().beforeReplace;
    }
    if (hook) {
        hook(temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail("Replacing", path, errno);
    }
    FlushDirectory(DirectoryName(path));
}

void FileSystem::Copy(const std::string& from, const std::string& to, bool overwrite) {
    std::error_code error;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    if (!fs::copy_file(from, to, options, error) || error) {
        Fail("Copying to '" + to + "' from", from, error ? error : std::make_error_code(std::errc::file_exists));
    }
}

bool FileSystem::Delete(const std::string& path) {
    std::error_code error;
    const bool removed = fs::remove(path, error);
    if (error) {
        Fail("Deleting", path, error);
    }
    return removed;
}

void FileSystem::Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Fail("Moving to '" + to + "' from", from, errno);
    }
}

void FileSystem::CreateDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Fail("Creating folder", path, error);
    }
}

std::string FileSystem::Join(std::string_view folder, std::string_view name) {
    if (folder.empty() || (!name.empty() && name.front() == '/')) {
        return std::string(name);
    }
    std::string joined(folder);
    if (!IsSeparator(joined.back())) {
        joined += '/';
    }
    joined += name;
    return joined;
}

std::string FileSystem::SafeJoin(std::string_view folder, std::string_view fileName) {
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
    return std::string(path.substr(0, last == 0 ? 1 : last));
}

std::string FileSystem::FileName(std::string_view path) {
    const auto last = path.find_last_of("/\\");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

void FileSystem::SetBeforeReplaceHook(std::function<void(const std::string& temporaryPath)> hook) {
    std::lock_guard lock(Hooks().mutex);
    Hooks().beforeReplace = std::move(hook);
}

} // namespace Engine
