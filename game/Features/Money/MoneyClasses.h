#pragma once

namespace Features::Money {

/// Makes the currency catalogue's authored classes known to the content reader. Calling it
/// again does nothing.
void RegisterMoneyClasses();

} // namespace Features::Money
