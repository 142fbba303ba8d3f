/*
 * Treats a text as good only when it can be read and the caller's reader accepts it, and builds
 * saving, rotating and loading on that one test. Save takes the old text into memory, replaces the
 * file, and then hands the old text to the rotation. Load returns only where the text came from,
 * since the reader itself keeps what it parsed.
 */
#include "engine/Storage/BackedUpFile.h"

#include <exception>

#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"

namespace Engine {

namespace {

/// The text at the path when it is there and good; else nullopt with the reason in `failure`
/// ("" when nothing is there at all).
std::optional<std::string> ReadGood(const std::string& path, const BackedUpFile::Reader& read, std::string& failure) {
    failure.clear();
    if (!FileSystem::AnythingAt(path)) {
        return std::nullopt;
    }
    try {
        std::string text = FileSystem::ReadSavedText(path, BackedUpFile::MaxBytes);
        // In Load this call is also what delivers the data. It can run twice, on a damaged file
        // and then on the backup, so a reader must not rely on being called once.
        read(text);
        return text;
    } catch (const std::exception& error) {
        failure = error.what();
        // An empty reason means that nothing is there, so an exception with an empty message needs
        // a word of its own; without it Load would report a damaged file as missing.
        if (failure.empty()) {
            failure = "damaged";
        }
        return std::nullopt;
    }
}

void RotateBackup(const std::string& path, const std::optional<std::string>& previous, std::string_view text,
                  const BackedUpFile::Reader& check) {
    const std::string backup = BackedUpFile::BackupPath(path);
    std::string failure;
    if (!previous && ReadGood(backup, check, failure)) {
        return; // the file was missing or damaged: the good backup stays as it is
    }
    try {
        // Saving "v2" over a good "v1" leaves "v1" in the backup; a first save of "v1" puts "v1"
        // in both.
        FileSystem::WriteAllTextAtomic(backup, previous ? std::string_view(*previous) : text);
    } catch (const std::exception& error) {
        Log::Warning("Saved " + path + ", but its backup could not be refreshed: " + error.what());
    }
}

} // namespace

std::string BackedUpFile::BackupPath(const std::string& path) {
    const std::string folder = FileSystem::DirectoryName(path);
    const std::string name = FileSystem::FileName(path) + ".back";
    return folder.empty() ? name : FileSystem::Join(folder, name);
}

void BackedUpFile::Save(const std::string& path, std::string_view text, const Reader& check) {
    std::string ignored;
    // Read before the write below, which replaces the only copy of this text.
    const std::optional<std::string> previous = ReadGood(path, check, ignored);
    // A throw here skips the rotation, so the backup keeps its text.
    FileSystem::WriteAllTextAtomic(path, text);
    RotateBackup(path, previous, text, check);
}

BackedUpFile::Loaded BackedUpFile::Load(const std::string& path, const Reader& read) {
    Loaded loaded;
    std::string fileFailure;
    if (ReadGood(path, read, fileFailure)) {
        loaded.source = Source::File;
        return loaded;
    }
    loaded.fileDamaged = !fileFailure.empty();
    const std::string why = loaded.fileDamaged ? " is damaged (" + fileFailure + ")" : " is missing";
    const std::string backup = BackupPath(path);
    std::string backupFailure;
    if (ReadGood(backup, read, backupFailure)) {
        Log::Warning(path + why + "; loaded its backup " + backup);
        loaded.source = Source::Backup;
        return loaded;
    }
    // When neither file is there, as before a first save, no warning is logged.
    if (loaded.fileDamaged || !backupFailure.empty()) {
        Log::Warning(path + why + " and its backup " + (backupFailure.empty() ? "is missing" : "is damaged (" + backupFailure + ")") +
                     "; starting from defaults");
    }
    return loaded;
}

void BackedUpFile::Delete(const std::string& path) {
    // Each removal has its own try, so one failure does not keep the others from being removed.
    // The ".tmp" names must match the suffix WriteAllTextAtomic uses.
    for (const std::string& file : {path, BackupPath(path), path + ".tmp", BackupPath(path) + ".tmp"}) {
        try {
            FileSystem::Delete(file);
        } catch (const std::exception& error) {
            Log::Warning(std::string("Could not delete saved data: ") + error.what());
        }
    }
}

} // namespace Engine
