/*
 * Demangles a type's runtime name and trims it to the bare class name, falling back to the raw
 * name if demangling fails.
 */
#include "Core/Utilities/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Core::Utilities {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then every qualifier before the last "::".
    if (const auto angle = name.find('<'); angle != std::string::npos) {
        // Cutting here first keeps a "::" inside the arguments out of the later search:
        // a::Box<b::Item> becomes a::Box, then Box.
        name.resize(angle);
    }
    if (const auto colon = name.rfind("::"); colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

} // namespace Core::Utilities
