#pragma once
// Amount and duration formatters of the core library. No part of the game calls them yet.
#include <string>

namespace Core::Services::Text {

class CurrenciesStringFormatter {
public:
    /// Short amounts: 999, 1K, 1.05K, 12.3K, 999K, 1.5M.
    static std::string Format(int value);
    /// The suffix for 1000 to the power of `index`; empty outside 0..5.
    static std::string GetDigits(int index);
};

class FendralTextFormatter {
public:
    /// Large numbers: "1.5 K", "2 M", up to the suffix "AF".
    static std::string FormatNumber(double num);
};

class FendralTimeFormatter {
public:
    /// Durations: "1h1m", "1d1h", "1w1d", "1y13w", "20s", "5s".
    static std::string TimeToString(double timeInSeconds);
};

class NumberFormatter {
public:
    /// Fixed-point with `decimalPlaces` decimals (0 for a negative count).
    static std::string FormatDecimal(float value, int decimalPlaces);
    static std::string FormatDecimal(double value, int decimalPlaces);
};

} // namespace Core::Services::Text
