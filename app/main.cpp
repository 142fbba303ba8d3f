// velmorine: the game in a window, or headless for simulations and tests.
#include <chrono>
#include <cstdio>

#include "AppOptions.h"
#include "HeadlessRun.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = App::ParseOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    if (!options->headless) {
        std::fprintf(stderr, "The window is not available in this build yet; running headless.\n");
    }
    return App::RunHeadless(*options);
}
