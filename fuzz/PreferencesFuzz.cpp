// Feeds arbitrary bytes to the saved-data readers: the preferences file parser and the record
// reader. Neither may crash, and whatever they accept must come back unchanged through a
// write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Storage/JsonUtility.h"
#include "engine/Storage/PreferencesFile.h"

namespace {

// Used by value in FuzzRecord::nested and through shared pointers in FuzzRecord::unlocked, so both
// ways of holding a record are read and written.
struct FuzzItem {
    std::string _itemStringId;
    bool _needToShowPopup = false;
    VELMORINE_RECORD(FuzzItem, _itemStringId, _needToShowPopup)
};

struct FuzzRecord {
    std::int64_t _firstLaunchTicks = 0;
    std::int32_t _launchNumber = 0;
    std::uint8_t small = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::optional<std::string> nickname;
    std::vector<std::string> _items;
    std::vector<std::shared_ptr<FuzzItem>> unlocked;
    std::vector<std::pair<std::string, float>> pairs;
    FuzzItem nested;
    VELMORINE_RECORD(FuzzRecord, _firstLaunchTicks, _launchNumber, small, ratio, precise, nickname, _items, unlocked,
                     pairs, nested)
};

// Compares the first formatted text with the second, not with the input, which may spell the same
// entries differently.
void CheckPreferences(std::string_view text) {
    const auto entries = Engine::PreferencesFile::Parse(text);
    if (!entries) {
        return;
    }
    const std::string once = Engine::PreferencesFile::Format(*entries);
    const auto again = Engine::PreferencesFile::Parse(once);
    // An empty result is tested before it is dereferenced; a parser that refuses its own
    // formatter's output fails the check too.
    if (!again || Engine::PreferencesFile::Format(*again) != once) {
        std::abort();
    }
}

void CheckRecord(std::string_view text) {
    FuzzRecord record;
    try {
        Engine::JsonUtility::FromJson(text, record);
    } catch (const Engine::JsonError&) {
        return;
    }
    const std::string once = Engine::JsonUtility::ToJson(record);
    // Stands outside the try block on purpose: a JsonError here means that text just written by
    // ToJson was refused, and it must end the run instead of counting as rejected input.
    const auto back = Engine::JsonUtility::FromJson<FuzzRecord>(once);
    // Text is compared because the shared pointers in unlocked would compare by address and differ
    // after each read.
    if (Engine::JsonUtility::ToJson(back) != once) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A rejected text only returns from this check, so the record reader still gets the same
    // bytes.
    CheckPreferences(text);
    CheckRecord(text);
    return 0;
}
