#pragma once
// Files in the data folder. Every failure throws IOError naming the operation, the path and the
// system's reason: the engine never swallows a file error, the caller decides what it means.
//
// Atomic replace: the new text goes to "<path>.tmp" in the same folder, is flushed to the disk
// (fsync), then renamed over the old file, and the folder itself is flushed so the rename
// survives a power cut. A crash at any point leaves either the whole old file or the whole new
// one under the name; a stale ".tmp" is removed and made afresh by the next write.
//
// Files of the data folder are never reached through a link and only when they are regular:
// every write, and every read of saved data (ReadSavedText), opens the file with O_NOFOLLOW and
// O_NONBLOCK and checks what it opened with fstat, so that a planted symlink cannot send a save
// outside the folder and a FIFO or device named like a save is refused at once instead of
// hanging the game. Files and folders the game creates are the user's alone (0600 and 0700).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class FileSystem {
public:
    /// True when a regular file exists at the path (a folder does not count).
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    /// True when anything at all is at the path: a file, a folder, a link (even a dangling
    /// one) or a special file.
    static bool AnythingAt(const std::string& path);

    /// The whole file as UTF-8 text; a leading byte-order mark is dropped. Links are followed
    /// (content may be linked in), but only a regular file is read: a FIFO, device or folder
    /// fails at once.
    static std::string ReadAllText(const std::string& path);
    /// A file of the data folder, as ReadAllText, except that a link is refused as well and a
    /// file larger than `maxBytes` fails without being read (no saved record is that large).
    static std::string ReadSavedText(const std::string& path, std::size_t maxBytes);
    /// Creates or truncates the file and writes the text as it is (UTF-8, no byte-order mark).
    /// The folder must exist.
    static void WriteAllText(const std::string& path, std::string_view text);
    /// Replaces the file's content all at once (see the top of this file). The folder must exist.
    static void WriteAllTextAtomic(const std::string& path, std::string_view text);

    /// Copies a file of the data folder (read as ReadSavedText) to an atomically replaced
    /// destination; with `overwrite` false an existing destination fails.
    static void Copy(const std::string& from, const std::string& to, bool overwrite = true);
    /// Removes the file; true when one was removed, false when there was none.
    static bool Delete(const std::string& path);
    /// Renames, replacing an existing destination (atomic within one file system).
    static void Move(const std::string& from, const std::string& to);
    /// Creates the folder and its missing parents, readable by the user alone (0700); an
    /// existing folder is fine and keeps its permissions.
    static void CreateDirectory(const std::string& path);

    /// "a" + "/" + "b", with no doubled separator; an absolute `b` or an empty `a` gives `b`.
    static std::string Join(std::string_view folder, std::string_view name);
    /// Joins a bare file name to its folder. Throws ArgumentError for a name that could lead
    /// elsewhere: empty, ".", "..", a separator ('/' or '\\'), a drive colon or a NUL byte.
    static std::string SafeJoin(std::string_view folder, std::string_view fileName);
    /// The folder part of the path ("" when there is none): "a/b/c.json" gives "a/b".
    static std::string DirectoryName(std::string_view path);
    /// The last part of the path: "a/b/c.json" gives "c.json".
    static std::string FileName(std::string_view path);

    /// Test hook, called in WriteAllTextAtomic after the temporary file is complete and flushed
    /// and before the rename. A hook that throws leaves things as a crash at that moment would:
    /// the temporary file written, the old file untouched. Pass an empty function to remove it.
    static void SetBeforeReplaceHook(std::function<void(const std::string& temporaryPath)> hook);
};

/// A file of the data folder kept open for appending (the log, the SDK event lines). It is
/// opened as every write is: a link or a special file fails with IOError.
class AppendOnlyFile {
public:
    explicit AppendOnlyFile(const std::string& path);
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    /// Writes the text at the end of the file; throws IOError.
    void Append(std::string_view text);

private:
    std::string _path;
    int _fd;
};

} // namespace Engine
