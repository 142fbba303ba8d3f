/*
 * Pins down the exact text produced for numbers, currency amounts and durations. The formatters
 * differ on purpose in the tables below: some round, some cut digits off, and each has its own
 * spacing and suffixes. The functions are static and need no engine scene, so plain tests with
 * tables of value and expected text suffice.
 */
#include <gtest/gtest.h>

#include "Core/Services/Text/NumberFormatters.h"
#include "Core/Services/Text/NumberText.h"

using namespace Core::Services::Text;

namespace {

TEST(NumberText, FixedRoundsHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // The float nearest to 2.675 lies slightly below it, yet the result is "2.68", because
    // rounding works on the decimal form and not on the binary value. A negative number that
    // rounds to zero loses its sign, and 9.996 carries over into an extra digit.
    for (const Case& c : {Case{0.5f, 0, "1"}, Case{1.5f, 0, "2"}, Case{2.5f, 0, "3"}, Case{-2.5f, 0, "-3"},
                          Case{2.675f, 2, "2.68"}, Case{0.7f, 1, "0.7"}, Case{-0.04f, 1, "0.0"}, Case{9.996f, 2, "10.00"},
                          Case{200.0f, 0, "200"}, Case{1.0f, 3, "1.000"}}) {
        EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
}

TEST(NumberText, GeneralHasUpToSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven digits hide the float error in 0.1 + 0.2, while 1234567 still fits without an
    // exponent. No trailing zeros are written.
    for (const Case& c : {Case{0.7f, "0.7"}, Case{1.5f, "1.5"}, Case{200.0f, "200"}, Case{0.1f + 0.2f, "0.3"},
                          Case{-12.25f, "-12.25"}, Case{1234567.0f, "1234567"}, Case{0.0f, "0"}, Case{1.15f, "1.15"}}) {
        EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
    }
}

TEST(NumberFormatters, CurrencyAmounts) {
    struct Case {
        int value;
        const char* text;
    };
    // Amounts keep three significant digits and cut off the rest, so 12345 gives "12.3K" and
    // 999999 stays "999K" and never shows more than is owned.
    for (const Case& c : {Case{999, "999"}, Case{1000, "1K"}, Case{1050, "1.05K"}, Case{1200, "1.2K"}, Case{12345, "12.3K"},
                          Case{12000, "12K"}, Case{999999, "999K"}, Case{1500000, "1.5M"}, Case{-5, "-5"}}) {
        EXPECT_EQ(CurrenciesStringFormatter::Format(c.value), c.text) << c.value;
    }
    EXPECT_EQ(CurrenciesStringFormatter::GetDigits(6), "");
    EXPECT_EQ(CurrenciesStringFormatter::GetDigits(-1), "");
}

TEST(NumberFormatters, LargeNumbersAndDurations) {
    EXPECT_EQ(FendralTextFormatter::FormatNumber(1500), "1.5 K");
    EXPECT_EQ(FendralTextFormatter::FormatNumber(2000000), "2 M");
    // This formatter rounds, so 999999 becomes "1000 K" and does not move up to the next unit.
    EXPECT_EQ(FendralTextFormatter::FormatNumber(999999), "1000 K");
    EXPECT_EQ(FendralTextFormatter::FormatNumber(12.4), "12");
    struct Case {
        double seconds;
        const char* text;
    };
    // Two neighbouring units are shown and the rest is dropped: 90000 is 86400 + 3600, so "1d1h".
    // Under a minute, seconds go to the nearest ten with ties to the even ten, so 15 and 25 both
    // give "20s" and 35 gives "40s"; 0 shows "5s".
    for (const Case& c : {Case{3661, "1h1m"}, Case{90000, "1d1h"}, Case{700000, "1w1d"}, Case{40000000, "1y13w"},
                          Case{15, "20s"}, Case{25, "20s"}, Case{35, "40s"}, Case{0, "5s"}, Case{6, "10s"}, Case{61, "1m"}}) {
        EXPECT_EQ(FendralTimeFormatter::TimeToString(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
