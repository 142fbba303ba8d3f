#pragma once
// Compact JSON text for saved data: no spaces or line breaks, keys in the order they are
// written, UTF-8 without a byte-order mark.
//
// Numbers:
// - integers are written exactly, all 64 bits (ticks never pass through a double);
// - floats are written in the shortest text that reads back as the same float ("0.7" for
//   0.7f, not 0.699999988), laid out as ECMAScript prints numbers: plain decimals from 1e-7 up
//   to 1e21 ("200", "0.001", "123456792"), exponent form outside ("1e+21", "1.5e-8"); an
//   integral value has no ".0" ("1"), and negative zero is "-0.0" so that its sign survives.
//   Reading goes through a double and then to float, which gives back the exact float for
//   every such text (checked over all finite floats);
// - JSON has no NaN or infinities: they are written as the strings "NaN", "Infinity" and
//   "-Infinity", which the saved-data readers accept for float fields.
// Strings: '"', '\\' and control characters are escaped; any byte sequence that is not valid
// UTF-8 is replaced by U+FFFD, since a reader would reject the whole file otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The next value's key; only inside an object.
    void Key(std::string_view key);

    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();

    const std::string& Text() const { return _text; }
    std::string Take() { return std::move(_text); }

    /// A float as Float writes it, for finite values; non-finite give "NaN", "Infinity", "-Infinity".
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    /// Appends the text as a quoted JSON string (escaped, invalid UTF-8 replaced).
    static void AppendQuoted(std::string& out, std::string_view value);

private:
    void BeforeValue();
    void Close(char bracket);

    std::string _text;
    std::vector<bool> _hasItems;
    bool _afterKey = false;
};

} // namespace Engine
