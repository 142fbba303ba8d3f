// velmorine: the game in a window, or headless for simulations and tests.
#include <cstdio>

#include "AppOptions.h"
#include "BalanceRun.h"
#include "ContentFolder.h"
#include "HeadlessRun.h"
#include "WindowRun.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = App::ParseOptions(argc, argv, exitCode);
    // Empty options end the process with the code ParseOptions left in exitCode.
    if (!options) {
        return exitCode;
    }
    const auto content = App::FindContentFolder(options->assetsDir);
    if (content.folder.empty()) {
        std::fprintf(stderr, "velmorine: %s\n", content.error.c_str());
        return 1;
    }
    // Stored back because the run functions receive only the options, not the lookup result.
    options->assetsDir = content.folder;
    // Tested before headless, so balance wins when both are set.
    if (options->balance) {
        return App::RunBalance(*options);
    }
    return options->headless ? App::RunHeadless(*options) : App::RunWindow(*options);
}
