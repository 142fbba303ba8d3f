#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Backends/Headless/HeadlessDriver.h"

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        }
    }
    Engine::HeadlessOptions options;
    options.consoleLog = true;
    Engine::HeadlessDriver driver(options);
    driver.Step(frames);
    std::printf("Ran %d frames.\n", frames);
    return 0;
}
