// velmorine: the game in a window, or headless for simulations and tests.
#include "AppOptions.h"
#include "BalanceRun.h"
#include "HeadlessRun.h"
#include "WindowRun.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = App::ParseOptions(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    if (options->balance) {
        return App::RunBalance(*options);
    }
    return options->headless ? App::RunHeadless(*options) : App::RunWindow(*options);
}
