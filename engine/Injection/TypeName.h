#pragma once
// Readable type names for the container's errors ("No registration for type Game::IWallet").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

/// The demangled, namespace-qualified name of a type (the raw name where demangling is absent).
std::string ReadableTypeName(const std::type_info& type);
std::string ReadableTypeName(std::type_index type);
/// The name without namespaces or enclosing classes ("Game::Scopes::Global" gives "Global").
std::string SimpleTypeName(const std::string& qualifiedName);

template <typename T>
std::string TypeName() {
    return ReadableTypeName(typeid(T));
}

} // namespace Engine
