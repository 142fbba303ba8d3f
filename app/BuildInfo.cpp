/*
 * Turns macros fixed at compile time into the version texts.
 */
#include "BuildInfo.h"

namespace App {

const char* Version() { return VELMORINE_VERSION; }

// For the C++ standard, __cplusplus 201703 / 100 is 2017, and % 100 leaves 17.
std::string VersionText() {
    return std::string("velmorine ") + VELMORINE_VERSION + "\nbuilt " VELMORINE_BUILD_TYPE ", " VELMORINE_COMPILER
           ", C++" + std::to_string(__cplusplus / 100 % 100) + ", sanitizers " VELMORINE_SANITIZERS;
}

} // namespace App
