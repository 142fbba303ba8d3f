// The main of every test executable. CTest starts one process per test, and each process gets a
// fresh folder of its own: the user's data folder (through VELMORINE_DATA_DIR and XDG_DATA_HOME,
// which the game and every run a test starts read) and the working folder both point inside it,
// so that no test reads or leaves anything outside it. The folder goes when the tests end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class ProcessFolder {
  public:
    ProcessFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmorine-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("velmorine tests: no temporary folder");
            std::exit(EXIT_FAILURE);
        }
        _root = pattern;
        PointAtFolder("VELMORINE_DATA_DIR", _root / "data");
        PointAtFolder("XDG_DATA_HOME", _root / "xdg-data");
        fs::create_directories(_root / "work");
        fs::current_path(_root / "work");
    }
    ~ProcessFolder() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(_root, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

  private:
    static void PointAtFolder(const char* variable, const fs::path& folder) {
        fs::create_directories(folder);
        ::setenv(variable, folder.c_str(), 1);
    }

    fs::path _root;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const ProcessFolder folder;
    return RUN_ALL_TESTS();
}
