/*
 * Turns exceptions into "type: message" text; the exception_ptr overload rethrows to recover the
 * object and hands standard ones to the other overload.
 */
#include "engine/Platform/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates with malloc, hence the free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Log lines name the simple type, as the game's texts do.
    const auto lastColon = name.rfind("::");
    // "Engine::ContentError" becomes "ContentError".
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

} // namespace

std::string DescribeException(const std::exception& error) {
    // Through a polymorphic reference typeid gives the thrown type, not std::exception.
    return Demangle(typeid(error).name()) + ": " + error.what();
}

std::string DescribeException(std::exception_ptr error) {
    if (!error) {
        return "unknown error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return DescribeException(e);
    } catch (...) {
        return "non-standard exception";
    }
}

} // namespace Engine
