// velmorine: the game in a window, or headless for simulations and tests.
#include "AppOptions.h"
#include "HeadlessRun.h"
#include "WindowRun.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = App::ParseOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    return options->headless ? App::RunHeadless(*options) : App::RunWindow(*options);
}
