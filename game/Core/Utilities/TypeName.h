#pragma once
// The simple name of a type (no namespace, no enclosing class), as the game's log texts print
// it. A type may declare `static constexpr std::string_view TypeName`; otherwise the compiler's
// name is demangled and trimmed.
#include <string>
#include <string_view>
#include <typeinfo>

namespace Core::Utilities {

std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
    if constexpr (requires { T::TypeName; }) {
        return std::string(T::TypeName);
    } else {
        return SimpleTypeName(typeid(T));
    }
}

} // namespace Core::Utilities
