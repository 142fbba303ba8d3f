/*
 * Turns compiler type names into readable ones through the C++ ABI demangler where its header
 * exists, and strips namespaces on request.
 */
#include "engine/Injection/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define ENGINE_HAS_CXXABI 1
#endif

namespace Engine {

namespace {

std::string Demangle(const char* mangled) {
#ifdef ENGINE_HAS_CXXABI
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return mangled;
}

} // namespace

std::string ReadableTypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string ReadableTypeName(std::type_index type) {
    return Demangle(type.name());
}

std::string SimpleTypeName(const std::string& qualifiedName) {
    // Template arguments may hold "::" too; only the part before the first '<' counts.
    const std::string head = qualifiedName.substr(0, qualifiedName.find('<'));
    const auto colon = head.rfind("::");
    // "Game::Pool<Engine::Item>" has the last "::" of its head at 4, so the result is
    // "Pool<Engine::Item>", arguments kept.
    return colon == std::string::npos ? qualifiedName : qualifiedName.substr(colon + 2);
}

} // namespace Engine
