/*
 * Writes numbers as text by rounding decimal digits instead of binary values. Fixed takes the
 * shortest digits that identify the value and rounds that text; UpTo trims the zeros Fixed leaves,
 * and General finds the exponent first and then builds on UpTo. NaN and infinities come out as
 * words.
 */
#include "Core/Services/Text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace Core::Services::Text::NumberText {

namespace {

/// The shortest decimal digits that read back as the same value, in plain (non-exponent) form.
template <typename T>
std::string ShortestPlain(T value) {
    // Large enough for plain form at both extremes: a double's largest value has 309 digits, its
    // smallest about 326 characters.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

/// Rounds a plain decimal text ("-12.345") half away from zero to `decimals` places.
std::string RoundDecimalText(std::string text, int decimals) {
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    auto point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    if (static_cast<int>(fraction.size()) < decimals) {
        fraction.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    }
    // Only the first dropped digit decides: 1.005 to 2 places drops a '5' and gives "1.01".
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[static_cast<std::size_t>(decimals)] >= '5';
    fraction.resize(static_cast<std::size_t>(decimals));
    // Joined without the point, so a carry runs from the decimals into the whole part: 9.996 to 2
    // places becomes 999, then 1000, and the point goes back in to make "10.00".
    std::string kept = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) {
            kept[static_cast<std::size_t>(i)] = '0';
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            kept[static_cast<std::size_t>(i)]++;
        }
    }
    const std::size_t wholeLength = kept.size() - static_cast<std::size_t>(decimals);
    std::string out = kept.substr(0, wholeLength);
    if (decimals > 0) {
        out += "." + kept.substr(wholeLength);
    }
    // A result of only zeros loses its sign: -0.004 to 2 places is "0.00".
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    return negative && !isZero ? "-" + out : out;
}

template <typename T>
std::string FixedOf(T value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return RoundDecimalText(ShortestPlain(value), decimals < 0 ? 0 : decimals);
}

} // namespace

std::string Fixed(double value, int decimals) { return FixedOf(value, decimals); }
// Kept apart from the double overload: 0.1f widened to double would bring in digits such as
// 0.10000000149.
std::string Fixed(float value, int decimals) { return FixedOf(value, decimals); }

std::string UpTo(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    // Without a point the zeros belong to the number, as in "100"; NaN and the infinities also
    // leave here.
    if (text.find('.') == std::string::npos) {
        return text;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string General(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0f) {
        return "0";
    }
    char buffer[64];
    // Rounds to seven significant digits first, so the exponent already reflects a carry.
    // 123456.78f becomes "1.234568e+05"; with exponent 5 one decimal is left, giving "123456.8".
    std::snprintf(buffer, sizeof(buffer), "%.6e", static_cast<double>(value));
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    if (exponent < -5 || exponent >= 7) {
        // Scientific form for extreme magnitudes, as "1.5E+07".
        std::string mantissa = UpTo(std::atof(buffer) / std::pow(10.0, exponent), 6);
        std::snprintf(buffer, sizeof(buffer), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + buffer;
    }
    return UpTo(std::atof(buffer), 6 - exponent < 0 ? 0 : 6 - exponent);
}

std::string Integer(std::int64_t value) { return std::to_string(value); }

} // namespace Core::Services::Text::NumberText
