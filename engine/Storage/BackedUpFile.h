#pragma once
// A saved file with one backup generation beside it ("<name>.back"), for every record the game
// keeps in its data folder (the JSON records and the preferences).
//
// Save: the new text replaces the file atomically first, then the backup is rotated. The
// backup takes the previous file's text only when that text was good (damage never replaces a
// good backup); with no good previous file, a backup that is missing or damaged takes the new
// text, so even the first save leaves one. A backup that can't be written (a folder in its
// place, a full disk) is a warning: it never blocks the save itself. A crash at any moment
// leaves the file and the backup each whole, each a version that was fully saved.
//
// Load: the file, else its backup (with a warning naming why), else nothing (with a warning
// when either was there but damaged). Files are read with FileSystem::ReadSavedText: links,
// special files and files above MaxBytes count as damage.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class BackedUpFile {
public:
    /// Larger than any record the game saves; a bigger file is damage, refused unread.
    static constexpr std::size_t MaxBytes = 4 * 1024 * 1024;

    /// Takes a file's text; throws (any std::exception, its message the reason) when the text
    /// is damaged. The caller keeps what it parsed.
    using Reader = std::function<void(const std::string& text)>;

    /// The backup's path: the same folder, the file's whole name followed by ".back".
    static std::string BackupPath(const std::string& path);

    /// Writes `text` to the file, then rotates the backup as above; `check` tells a good
    /// previous text from a damaged one. Throws IOError when the file itself could not be written; both files are then as before.
    static void Save(const std::string& path, std::string_view text, const Reader& check);

    /// Where Load found its text.
    enum class Source { File, Backup, None };
    struct Loaded {
        Source source = Source::None;
        /// The file was there but damaged (whatever the backup held).
        bool fileDamaged = false;
    };
    /// Gives the first good text, the file's or else the backup's, to `read`.
    static Loaded Load(const std::string& path, const Reader& read);

    /// Removes the file, its backup and a temporary file left by a crash; never throws
    /// (a failure is a warning). After it, Load finds nothing.
    static void Delete(const std::string& path);
};

} // namespace Engine
