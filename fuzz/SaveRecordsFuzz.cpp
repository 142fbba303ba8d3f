// Feeds arbitrary bytes to every saved record through the game's real load path, with its
// fallback to the backup: the first byte picks the record (one of the three JSON records or the
// preferences), the rest is cut at the first NUL byte into the text of the file and the text of
// its backup. Loading must never crash, and whatever loads must save and load back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Modules/SaveLoad/Impl/SaveLoadService.h"
#include "Modules/SaveLoad/SaveLoadConstants.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/JsonUtility.h"
#include "engine/Storage/Preferences.h"

namespace {

using Modules::SaveLoad::SaveLoadConstants;
using Modules::SaveLoad::Impl::SaveLoadService;
using Modules::SaveLoad::Impl::UnlockedItem;
using Modules::SaveLoad::Impl::UnlockedItemsData;

// The process id keeps fuzzers running side by side out of each other's files.
std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmorine-fuzz-saves-" + std::to_string(::getpid()));
    return folder;
}

// The data path must point at Folder() before the first input, because the entry point empties and
// refills only that folder.
bool Setup() {
    Engine::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(Folder());
    Engine::Application::SetPersistentDataPath(Folder().string());
    return true;
}

// The temporary stream is closed at the end of the statement, so the file is complete before
// anything loads it.
void Write(const std::string& path, std::string_view text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }

// Unlike assert, this also works in builds that define NDEBUG.
void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The items are shared pointers, so comparing two loaded lists directly would compare addresses;
// their text compares the contents.
std::string Text(const std::vector<std::shared_ptr<UnlockedItem>>& items) { return Engine::JsonUtility::ToJson(UnlockedItemsData(items)); }

// Each case loads, saves and loads again. The choice must match PathOf, or the input would be
// written to one record's file while another is loaded: byte 6 gives 6 % 4 = 2, the unlocked
// items, in both.
void CheckRecord(std::uint8_t which, SaveLoadService& service) {
    switch (which % 4) {
    case 0: {
        const auto items = service.LoadSavedSingleProgressions();
        Require(service.SaveSingleProgressions(items));
        Require(service.LoadSavedSingleProgressions() == items);
        break;
    }
    case 1: {
        const auto record = service.LoadAnalyticData();
        // A record is demanded whatever the file holds; the null test comes first, so a missing
        // one is never passed on to be saved.
        Require(record != nullptr && service.SaveAnalyticData(record));
        const auto back = service.LoadAnalyticData();
        Require(back->LaunchNumber() == record->LaunchNumber() && back->FirstLaunchTicks() == record->FirstLaunchTicks());
        break;
    }
    case 2: {
        const auto items = service.LoadUnlockedItemsData();
        Require(service.SaveUnlockedItemsData(&items));
        Require(Text(service.LoadUnlockedItemsData()) == Text(items));
        break;
    }
    default: {
        // The two fallbacks differ so that a lost write shows. With no stored value, world is -7
        // and is saved; if that save were lost, the second load would give -8 and the check would
        // abort.
        const int world = service.LoadInt("CurrentWorldIndex", -7);
        service.SaveInts({{"CurrentWorldIndex", world}});
        Engine::Preferences::ResetForTests("");
        Require(service.LoadInt("CurrentWorldIndex", -8) == world);
        break;
    }
    }
}

std::string PathOf(std::uint8_t which) {
    switch (which % 4) {
    case 0: return SaveLoadConstants::SingleProgressionsFilePath();
    case 1: return SaveLoadConstants::AnalyticDataFilePath();
    case 2: return SaveLoadConstants::UnlockedItemsFilePath();
    default: return Engine::Preferences::FilePath();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    // Without a first byte there is no record to pick, and size - 1 would wrap round to a huge
    // length.
    if (size == 0) {
        return 0;
    }
    // Files and backups of the previous input must not serve as a fallback for this one. The
    // folder itself is removed too, hence the next line.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    Engine::Preferences::ResetForTests("");
    const std::uint8_t which = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // For the bytes 2, 'A', 0, 'B' the file gets "A" and the backup "B". Later NULs stay in the
    // backup's text.
    const std::size_t cut = rest.find('\0');
    const std::string path = PathOf(which);
    Write(path, rest.substr(0, cut));
    // Without a NUL the whole rest went to the file and no backup exists; a NUL at the very end
    // makes an empty backup instead.
    if (cut != std::string_view::npos) {
        Write(path + ".back", rest.substr(cut + 1));
    }
    SaveLoadService service;
    CheckRecord(which, service);
    return 0;
}
