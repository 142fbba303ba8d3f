/*
 * Builds JSON text by appending to one string, placing the commas itself. Every value, key and
 * opening bracket first passes through BeforeValue, which consults a stack with one flag per open
 * container and a flag saying that a key was just written. Strings and keys share one escaping
 * routine that also checks UTF-8, and floating-point values share one formatter that rearranges
 * the digits from std::to_chars. The caller keeps brackets paired and gives a Key before each
 * value in an object.
 */
#include "engine/Storage/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {

/// Lays out the shortest digits the way ECMAScript's Number-to-String does. `scientific` is
/// to_chars' shortest scientific text, such as "-1.5e+02".
std::string Layout(std::string_view scientific) {
    // For "-1.5e+02" the sign is copied, digits becomes "15" and exponent 2, so k is 2, n is 3 and
    // the first branch below pads one zero: "-150".
    std::string out;
    if (!scientific.empty() && scientific.front() == '-') {
        out += '-';
        scientific.remove_prefix(1);
    }
    const auto e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    const char* begin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(begin, exponentText.data() + exponentText.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // the value is 0.<digits> x 10^n
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // Zeros fill the gap after the point: 0.001 has n = -2 and gets two. The smallest power of
        // ten laid out this way is 1e-6, with n = -5.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // The point now follows the first digit, hence n - 1: 1.5e-8 has n = -7 and prints
        // exponent -8.
        out += digits.front();
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

// T stays float or double down to std::to_chars, since the shortest digits depend on the type:
// 0.7f gives a single 7, but widened to double it would give 0.699999988079071. Layout sees only
// finite, nonzero values.
template <typename T>
std::string FormatShortest(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0.0" : "0";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return Layout(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

/// Length of the valid UTF-8 sequence starting at `i`, or 0 when it is not valid.
std::size_t ValidSequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range is narrower for four leads: E0 and F0 exclude overlong forms, ED
        // excludes surrogates and F4 excludes code points above U+10FFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Rejects a sequence cut off by the end before the reads below could pass it.
    if (i + length > text.size()) {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t j = 2; j < length; ++j) {
        if (byte(i + j) < 0x80 || byte(i + j) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendEscapedAscii(std::string& out, char c) {
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out += escape;
        return;
    }
    out += c;
}

} // namespace

std::string JsonWriter::FormatFloat(float value) { return FormatShortest(value); }

std::string JsonWriter::FormatDouble(double value) { return FormatShortest(value); }

void JsonWriter::AppendQuoted(std::string& out, std::string_view value) {
    out += '"';
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t length = ValidSequenceLength(value, i);
        if (length == 0) {
            // Only one byte is skipped, so good text after a bad lead survives: C3 followed by 'A'
            // gives U+FFFD and then A.
            out += "\xEF\xBF\xBD";
            ++i;
        } else if (length == 1) {
            AppendEscapedAscii(out, value[i]);
            ++i;
        } else {
            out.append(value.substr(i, length));
            i += length;
        }
    }
    out += '"';
}

// For {"a":1,"b":2}, Key("a") finds a false flag and sets it, the 1 only clears _afterKey, and
// Key("b") finds true and writes the comma.
void JsonWriter::BeforeValue() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_hasItems.empty()) {
        if (_hasItems.back()) {
            _text += ',';
        }
        _hasItems.back() = true;
    }
}

void JsonWriter::BeginObject() {
    // Runs before the push, so the comma depends on the enclosing container's flag and not on the
    // new one's.
    BeforeValue();
    _text += '{';
    _hasItems.push_back(false);
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
    BeforeValue();
    _text += '[';
    _hasItems.push_back(false);
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Close(char bracket) {
    _text += bracket;
    if (!_hasItems.empty()) {
        _hasItems.pop_back();
    }
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(_text, key);
    _text += ':';
    _afterKey = true;
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    _text += std::to_string(value);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeforeValue();
    _text += std::to_string(value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    const bool finite = std::isfinite(value);
    // FormatFloat returns bare words for NaN and infinities, so the quotes that keep the text
    // valid JSON are added here.
    const std::string text = FormatFloat(value);
    _text += finite ? text : '"' + text + '"';
}

void JsonWriter::Double(double value) {
    BeforeValue();
    const bool finite = std::isfinite(value);
    const std::string text = FormatDouble(value);
    _text += finite ? text : '"' + text + '"';
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _text += value ? "true" : "false";
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(_text, value);
}

void JsonWriter::Null() {
    BeforeValue();
    _text += "null";
}

} // namespace Engine
