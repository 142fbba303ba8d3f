// Feeds arbitrary bytes to the command-line parser as argv: the input is cut at each NUL byte
// into arguments. Parsing must end in options or in an exit code (help, a usage error), never
// in a crash or an uncaught exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"velmorine"};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && arguments.size() < 64) {
        const std::size_t cut = rest.find('\0');
        arguments.emplace_back(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    int exitCode = 0;
    const auto options = App::ParseOptions(static_cast<int>(argv.size()), argv.data(), exitCode);
    static_cast<void>(options);
    return 0;
}
