/*
 * Registers the two money asset classes by name; the static flag is set before registering, so
 * only the first call in a process does the work.
 */
#include "Features/Money/MoneyClasses.h"

#include "Features/Money/Data/CurrencySetting.h"
#include "Features/Money/Data/MoneyLibrary.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::Money {

void RegisterMoneyClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Engine::ClassRegistry::Register<Data::CurrencySetting>("CurrencySetting");
    Engine::ClassRegistry::Register<Data::MoneyLibrary>("MoneyLibrary");
}

} // namespace Features::Money
