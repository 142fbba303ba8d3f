/*
 * Turns amounts and durations into short display texts. The amount formatters scale a value down
 * by thousands and add a suffix from a table indexed by the power of 1000; the duration formatter
 * picks a pair of units or a single one by size. Decimal rounding of amounts is left to
 * NumberText.
 */
#include "Core/Services/Text/NumberFormatters.h"

#include <array>
#include <cmath>

#include "Core/Services/Text/NumberText.h"

namespace Core::Services::Text {

namespace {

constexpr std::array<const char*, 6> kCurrencyDigits = {"", "K", "M", "B", "T", "Qa"};
constexpr std::array<const char*, 11> kFendralSuffixes = {"", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF"};

bool EndsWithZero(const std::string& text) { return !text.empty() && text.back() == '0'; }

std::string Whole(double value) { return NumberText::Integer(static_cast<std::int64_t>(value)); }

} // namespace

std::string CurrenciesStringFormatter::GetDigits(int index) {
    return index < 0 || index >= static_cast<int>(kCurrencyDigits.size()) ? "" : kCurrencyDigits[static_cast<std::size_t>(index)];
}

std::string CurrenciesStringFormatter::Format(int value) {
    // Negative amounts take this way too and are never shortened: -5000 stays "-5000".
    if (value < 1000) {
        return NumberText::Integer(value);
    }
    float q = static_cast<float>(value);
    int k = 0;
    while (q >= 1000.0f) {
        q /= 1000.0f;
        ++k;
    }
    const std::string suffix = GetDigits(k);
    if (q >= 100.0f) {
        // Cut, not rounded: 999,999 becomes 999.999 and shows "999K" rather than "1000K".
        return NumberText::Fixed(std::floor(q), 0) + suffix;
    }
    if (q >= 10.0f) {
        std::string text = NumberText::Fixed(q, 1);
        if (EndsWithZero(text)) {
            text.resize(text.size() - 2);
        }
        return text + suffix;
    }
    std::string text = NumberText::Fixed(q, 2);
    if (EndsWithZero(text)) {
        // 1,500 gives "1.50" and then "1.5K"; 2,000 gives "2.00", loses one zero here and ".0"
        // below, and ends as "2K".
        text.pop_back();
        if (EndsWithZero(text)) {
            text.resize(text.size() - 2);
        }
    }
    return text + suffix;
}

std::string FendralTextFormatter::FormatNumber(double num) {
    if (num < 1000.0) {
        return NumberText::Fixed(std::round(num), 0);
    }
    // The divisor is the natural logarithm of 1000, so b is the power of 1000: 1,500 gives b = 1,
    // v = 1.5 and "1.5 K".
    const int b = static_cast<int>(std::log(num) / 6.907755278982137);
    const double v = num / std::pow(1000.0, b);
    const auto suffix = static_cast<std::size_t>(std::min(b, static_cast<int>(kFendralSuffixes.size()) - 1));
    return NumberText::UpTo(v, 2) + " " + kFendralSuffixes[suffix];
}

std::string FendralTimeFormatter::TimeToString(double t) {
    constexpr double day = 86400.0;
    if (t >= 365.0 * day) {
        // 400 days are 1 year with 35 days left, shown as "1y5w"; a year counts as 365 days, and
        // days short of a full week are dropped.
        const double days = std::floor(t / day);
        return Whole(std::floor(days / 365.0)) + "y" + Whole(std::floor(std::fmod(days, 365.0) / 7.0)) + "w";
    }
    if (t >= 7.0 * day) {
        const double days = std::floor(t / day);
        return Whole(std::floor(days / 7.0)) + "w" + Whole(std::fmod(days, 7.0)) + "d";
    }
    if (t >= day) {
        const double hours = std::floor(t / 3600.0);
        return Whole(std::floor(hours / 24.0)) + "d" + Whole(std::fmod(hours, 24.0)) + "h";
    }
    if (t >= 3600.0) {
        const double minutes = std::floor(t / 60.0);
        return Whole(std::floor(minutes / 60.0)) + "h" + Whole(std::fmod(minutes, 60.0)) + "m";
    }
    if (t >= 60.0) {
        return Whole(std::floor(t / 60.0)) + "m";
    }
    if (t >= 10.0) {
        // 2.5 tens become 2 and 3.5 become 4, so 25 shows "20s" and 35 shows "40s".
        return Whole(std::nearbyint(t / 10.0) * 10.0) + "s"; // half to the even ten
    }
    // Rounds up to a multiple of 5 and never goes below 5: 6 shows "10s", while 0 and negative
    // times show "5s".
    return Whole(std::max(5.0, std::ceil(t / 5.0) * 5.0)) + "s";
}

std::string NumberFormatter::FormatDecimal(float value, int decimalPlaces) { return NumberText::Fixed(value, decimalPlaces); }
std::string NumberFormatter::FormatDecimal(double value, int decimalPlaces) { return NumberText::Fixed(value, decimalPlaces); }

} // namespace Core::Services::Text
