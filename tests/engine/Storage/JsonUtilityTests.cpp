/*
 * Checks the JSON text that JsonUtility writes for a record and what it restores from such text. A
 * record describes itself through one field list, made by VELMORINE_RECORD or written by hand, and
 * that list sets the keys, their order and the members for both directions. FromJson either
 * returns a new record or fills an existing one; when it throws JsonError, the existing one keeps
 * its values. Many field defaults are not zero, so a kept default can be told from a cleared
 * field.
 */
#include "engine/Storage/JsonUtility.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Engine::JsonError;
using Engine::JsonUtility;
using Engine::JsonWriter;

namespace {

struct LaunchRecord {
    std::int64_t _firstLaunchTicks = 0;
    std::int32_t _launchNumber = 7;
    VELMORINE_RECORD(LaunchRecord, _firstLaunchTicks, _launchNumber)
};

/// Fields, constructor and field list all private, as the game's data classes keep them.
class ItemRecord {
public:
    ItemRecord(std::string id, bool shownInCards, bool needToShowPopup)
        : _itemStringId(std::move(id)), _needToShowInCardsAsNew(shownInCards), _needToShowPopup(needToShowPopup) {}
    const std::string& id() const { return _itemStringId; }
    bool popup() const { return _needToShowPopup; }

private:
    // Reading an array creates each item before its fields are filled, which takes a default
    // constructor even if it is private.
    ItemRecord() = default;
    std::string _itemStringId;
    bool _needToShowInCardsAsNew = false;
    bool _needToShowPopup = false;
    VELMORINE_RECORD(ItemRecord, _itemStringId, _needToShowInCardsAsNew, _needToShowPopup)
};

/// A field list written by hand, where the key differs from the member's name.
struct RenamedRecord {
    int _id = 0;
    // Each entry pairs a key with a member pointer. Only the listed key counts: in the test below
    // id sets the member to 5, and _id is ignored as unknown.
    static constexpr auto JsonFields() { return std::make_tuple(Engine::JsonField("id", &RenamedRecord::_id)); }
};

// The values have a gap, so writing Storm as 2 shows that the number is stored, not the position.
enum class Mode { Calm = 0, Storm = 2 };

struct EverythingRecord {
    float ratio = 0.7f;
    double precise = 0.1;
    Mode mode = Mode::Storm;
    std::optional<std::string> nickname;
    std::vector<std::string> names{"a", "b"};
    std::vector<std::shared_ptr<ItemRecord>> items;
    // Written as a JSON object in the order of the vector; zeta comes before alpha, where a sorted
    // map would swap them.
    std::vector<std::pair<std::string, int>> counts{{"zeta", 1}, {"alpha", 2}};
    LaunchRecord launch;
    // The largest unsigned 64-bit value: it fits neither a signed integer nor, exactly, a double.
    std::uint64_t big = 18446744073709551615ULL;
    VELMORINE_RECORD(EverythingRecord, ratio, precise, mode, nickname, names, items, counts, launch, big)
};

TEST(JsonUtilityWrite, KeysFollowDeclarationOrderAndTicksStayExact) {
    LaunchRecord record;
    record._firstLaunchTicks = 638400000000000000;
    record._launchNumber = 3;
    EXPECT_EQ(JsonUtility::ToJson(record), R"({"_firstLaunchTicks":638400000000000000,"_launchNumber":3})");
    EXPECT_EQ(JsonUtility::FromJson<LaunchRecord>(JsonUtility::ToJson(record))._firstLaunchTicks, 638400000000000000);

    // The minimum has no positive counterpart in 64 bits, so code that negates before printing
    // would overflow.
    record._firstLaunchTicks = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(JsonUtility::ToJson(record), R"({"_firstLaunchTicks":-9223372036854775808,"_launchNumber":3})");

    EXPECT_EQ(JsonUtility::ToJson(RenamedRecord{12}), R"({"id":12})");
    EXPECT_EQ(JsonUtility::FromJson<RenamedRecord>(R"({"id":5,"_id":6})")._id, 5);
}

TEST(JsonUtilityWrite, EveryFieldKindHasItsCompactForm) {
    EverythingRecord record;
    // The null pointer is written as an item with default values, not as null, which agrees with
    // the reader refusing null inside items.
    record.items = {std::make_shared<ItemRecord>("tower.fire", true, false), nullptr};
    EXPECT_EQ(JsonUtility::ToJson(record),
              R"({"ratio":0.7,"precise":0.1,"mode":2,"nickname":null,"names":["a","b"],)"
              R"("items":[{"_itemStringId":"tower.fire","_needToShowInCardsAsNew":true,"_needToShowPopup":false},)"
              R"({"_itemStringId":"","_needToShowInCardsAsNew":false,"_needToShowPopup":false}],)"
              R"("counts":{"zeta":1,"alpha":2},"launch":{"_firstLaunchTicks":0,"_launchNumber":7},)"
              R"("big":18446744073709551615})");
}

TEST(JsonUtilityWrite, FloatsTakeTheShortestTextThatReadsBackTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // Digits are the fewest that still identify the float. Near 123456792 floats lie 8 apart, so
    // 123456790 reads back as the same one. Plain notation holds up to 1e20 and down at 0.001,
    // while 1e21 and 1e-7 use an exponent.
    const Case cases[] = {
        {0.7f, "0.7"},           {1.0f, "1"},          {200.0f, "200"},          {-1.5f, "-1.5"},
        {0.001f, "0.001"},       {1e-7f, "1e-7"},      {123456792.0f, "123456790"}, {1e20f, "100000000000000000000"},
        {1e21f, "1e+21"},        {3.4028235e38f, "3.4028235e+38"}, {1.4e-45f, "1e-45"},  {-0.0f, "-0.0"},
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonWriter::FormatFloat(c.value), c.text);
        EverythingRecord record;
        record.ratio = c.value;
        const auto back = JsonUtility::FromJson<EverythingRecord>(JsonUtility::ToJson(record));
        // 7.038531e-26 is one of the floats that a detour through double would turn into its neighbour.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.ratio), std::bit_cast<std::uint32_t>(c.value));
    }
}

TEST(JsonUtilityWrite, NonFiniteFloatsAndBadUtf8StillGiveReadableJson) {
    EverythingRecord record;
    // JSON has no number for infinity, so it is written as a string, which the reader accepts for
    // a float field.
    record.ratio = std::numeric_limits<float>::infinity();
    // The literal is split because a hex escape takes as many hex digits as follow, and the b of
    // byte is one.
    record.names = {"ok\n\"q\"", std::string("bad\xFF") + "byte"};
    const std::string text = JsonUtility::ToJson(record);
    EXPECT_NE(text.find(R"("ratio":"Infinity")"), std::string::npos);
    // The invalid byte comes out as the three UTF-8 bytes of the replacement character U+FFFD. The
    // original byte is lost, so only the first name is compared after reading back.
    EXPECT_NE(text.find(R"("names":["ok\n\"q\"","bad)" "\xEF\xBF\xBD" R"(byte"])"), std::string::npos);
    const auto back = JsonUtility::FromJson<EverythingRecord>(text);
    EXPECT_EQ(back.ratio, std::numeric_limits<float>::infinity());
    EXPECT_EQ(back.names.at(0), "ok\n\"q\"");
}

TEST(JsonUtilityRead, RoundTripRestoresEveryField) {
    EverythingRecord record;
    record.ratio = 0.1f;
    record.mode = Mode::Calm;
    // An empty string must come back as a present value, distinct from the null written for an
    // absent one.
    record.nickname = "";
    // The default holds two names, so reading an empty array has to replace the list rather than
    // add to it.
    record.names = {};
    record.items = {std::make_shared<ItemRecord>("x", false, true)};
    record.counts = {{"b", -3}};
    record.launch._firstLaunchTicks = 1;
    const auto back = JsonUtility::FromJson<EverythingRecord>(JsonUtility::ToJson(record));
    // Comparing the text written again covers all listed fields without needing an equality
    // operator on the records.
    EXPECT_EQ(JsonUtility::ToJson(back), JsonUtility::ToJson(record));
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0]->id(), "x");
    EXPECT_TRUE(back.items[0]->popup());
    EXPECT_EQ(back.nickname, std::optional<std::string>(""));
}

TEST(JsonUtilityRead, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // An unknown key is skipped along with its whole nested value.
    const auto record = JsonUtility::FromJson<LaunchRecord>(R"({"_firstLaunchTicks":5,"extra":{"deep":[1,2]}})");
    EXPECT_EQ(record._firstLaunchTicks, 5);
    EXPECT_EQ(record._launchNumber, 7);

    // A later duplicate key wins.
    const auto everything = JsonUtility::FromJson<EverythingRecord>(R"({"ratio":1,"ratio":2})");
    EXPECT_EQ(everything.ratio, 2.0f);
}

// A value of another kind than its field's is damage, not data: the whole read fails, names
// the field, and leaves the record as it was.
TEST(JsonUtilityRead, MistypedValuesAreDamageNamingTheField) {
    // Each pair gives the input and a fragment of the expected message, where nested fields are
    // joined by dots and array items carry their index. 3000000000 is a whole number but exceeds
    // the 32-bit maximum of 2147483647, so it is refused like text.
    const std::pair<const char*, const char*> mistyped[] = {
        {R"({"launch":{"_launchNumber":"3"}})", "launch._launchNumber: expected a whole number"},
        {R"({"launch":{"_launchNumber":3000000000}})", "launch._launchNumber: expected a whole number"},
        {R"({"launch":{"_launchNumber":3.5}})", "launch._launchNumber"},
        {R"({"launch":{"_launchNumber":null}})", "launch._launchNumber"},
        {R"({"launch":{"_launchNumber":[3]}})", "launch._launchNumber"},
        {R"({"names":"x"})", "names: expected an array"},
        {R"({"names":["a",5]})", "names[1]: expected a string"},
        {R"({"launch":5})", "launch: expected an object"},
        {R"({"launch":{"_launchNumber":true}})", "launch._launchNumber"},
        {R"({"items":[null]})", "items[0]: expected an object"},
        {R"({"items":[{"_needToShowPopup":1}]})", "items[0]._needToShowPopup: expected a boolean"},
        {R"({"counts":{"a":"1"}})", "counts.a: expected a whole number"},
        {R"({"ratio":1e300})", "ratio: expected a number within the float range"},
        {R"({"big":-1})", "big"},
        {R"({"nickname":7})", "nickname: expected a string"},
    };
    for (const auto& [text, place] : mistyped) {
        SCOPED_TRACE(text);
        EverythingRecord record;
        // 42 differs from the default of 7, so the check below tells an untouched record from one
        // that was reset.
        record.launch._launchNumber = 42;
        try {
            JsonUtility::FromJson(text, record);
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(place), std::string::npos) << error.what();
        }
        EXPECT_EQ(record.launch._launchNumber, 42);
        // Holds even for the input whose second name is wrong, so the valid first element is not
        // applied either.
        EXPECT_EQ(record.names, (std::vector<std::string>{"a", "b"}));
    }
}

TEST(JsonUtilityRead, MalformedTextIsReportedAndLeavesTheRecordAlone) {
    // The 300 nested arrays are balanced and well formed; the text is refused for its depth.
    const std::string tooDeep = "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}";
    // Covers empty, blank and cut-off text, a top level that isn't an object, text after a
    // complete object, single quotes and an invalid UTF-8 byte, which is replaced on writing but
    // refused on reading. In the case ending in x the value 1 is complete before the error, yet
    // the record must keep 42.
    const std::string malformed[] = {"", "   ", "{", R"({"_launchNumber":})", "[1,2]", "3", "nul",
                                     R"({"_launchNumber":1}x)", R"({'a':1})", "{\"a\":\"\xFF\"}", tooDeep};
    for (const auto& text : malformed) {
        // Shortened so that the deeply nested input doesn't flood a failure message.
        SCOPED_TRACE(text.substr(0, 40));
        LaunchRecord record;
        record._launchNumber = 42;
        EXPECT_THROW(JsonUtility::FromJson(text, record), JsonError);
        EXPECT_EQ(record._launchNumber, 42);
    }
}

} // namespace
