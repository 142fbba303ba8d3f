#pragma once
// The one place where numbers become text. Every form is culture-invariant ("." as decimal
// separator, no grouping), whatever the machine's locale:
//  - Fixed(value, decimals): the "F<n>" form; rounds half away from zero on the value's
//    shortest decimal form (2.675f gives "2.68", 0.5f with no decimals gives "1").
//  - General(value): the default float form, up to 7 significant digits ("0.7", "1.5", "200").
//  - Integer(value).
#include <cstdint>
#include <string>

namespace Core::Services::Text::NumberText {

std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);
/// At most `decimals` decimals, trailing zeros and a bare separator dropped (the "0.##" form).
std::string UpTo(double value, int decimals);
std::string General(float value);
std::string Integer(std::int64_t value);

} // namespace Core::Services::Text::NumberText
