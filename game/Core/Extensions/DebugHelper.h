#pragma once
// A logger that prefixes each line with the maker tag and a coloured label (rich-text markup
// for a log view). Every line goes out at information level, whatever its label says.
#include <string>
#include <string_view>

namespace Core::Extensions {

class DebugHelper {
public:
    static void LogInitialize(std::string_view moduleName);
    static void LogReady(std::string_view moduleName);
    static void LogException(std::string_view moduleName, std::string_view message);
    static void LogWarning(std::string_view moduleName, std::string_view message);
    static void LogEvent(std::string_view moduleName, std::string_view message);
    static void Log(std::string_view moduleName, std::string_view message);
    static void LogGetRemoteData(std::string_view key, std::string_view message);
    /// The tag alone; writes nothing.
    static std::string QrzPrefix();
};

} // namespace Core::Extensions
