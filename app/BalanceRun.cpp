/*
 * Builds one battle for each level, policy and seed, runs them as child processes with a cap on
 * how many live at once, and writes averages to two tables. RunBalance lists the levels, RunAll
 * fills each Battle from the summary file its child leaves, and WriteTables works from those
 * values in memory. The level number, counted from 1, ties the steps together: it is the child's
 * start level, part of the folder name and part of the key of the table rows.
 */
#include "BalanceRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "CardPolicies.h"
#include "Features/GameClasses.h"
#include "Features/GameLevel/Data/GameSettings.h"
#include "Features/GameLevel/Data/LevelSettings.h"
#include "engine/Assets/AssetDatabase.h"

extern char** environ;

namespace App {

namespace {

namespace fs = std::filesystem;

// The vector that owns these must not grow during RunAll, which keeps pointers to its elements.
// The result fields keep their defaults when the child leaves no usable summary, and the battle
// then counts as unfinished.
struct Battle {
    int level = 0; // from 1, over all worlds
    std::string policy;
    int seed = 0;
    fs::path folder;
    pid_t pid = -1;
    // Read from the child's summary.
    bool finished = false;
    bool won = false;
    double mainPointHealth = 0.0;
    double gameSeconds = 0.0;
    int playerLevel = 0;
};

struct LevelName {
    int world = 0;
    int level = 0;
    std::string name;
};

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text past 511 characters is cut, since vsnprintf stops at the buffer's size and ends the text
// with a null.
std::string Format(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::vector<LevelName> CampaignLevels() {
    Features::RegisterGameClasses();
    std::vector<LevelName> levels;
    const auto* settings = Engine::AssetDatabase::Load<Features::GameLevel::Data::GameSettings>("Settings/GameSettings.json");
    for (int world = 0; settings && world < settings->WorldsCount(); ++world) {
        const auto& worldLevels = settings->GetWorldSettings(world)->Levels();
        for (std::size_t level = 0; level < worldLevels.size(); ++level) {
            const auto* levelSettings = worldLevels[level].TryGet();
            // A level whose settings are missing still takes a place, with an empty name, because
            // the position in this list gives the number passed to --start-level. With worlds of 3
            // and 2 levels, the second world's first level is number 4.
            levels.push_back({world, static_cast<int>(level), levelSettings ? levelSettings->LevelName() : std::string()});
        }
    }
    return levels;
}

std::string ThisExecutable() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("velmorine") : self.string();
}

std::vector<std::string> ChildArguments(const AppOptions& options, const Battle& battle) {
    std::vector<std::string> args{ThisExecutable(), "--headless", "--autoplay", "--levels", "1",
                                  "--policy", battle.policy, "--seed", std::to_string(battle.seed),
                                  "--start-level", std::to_string(battle.level),
                                  "--data-dir", battle.folder.string(),
                                  "--summary-json", (battle.folder / "summary.json").string()};
    if (!options.assetsDir.empty()) {
        args.insert(args.end(), {"--assets", options.assetsDir});
    }
    return args;
}

// The child's output goes to its own folder, so many children never mix their lines.
bool Start(const AppOptions& options, Battle& battle) {
    // The folder must exist before the spawn, as the child opens its log there.
    fs::create_directories(battle.folder);
    const auto args = ChildArguments(options, battle);
    std::vector<char*> argv;
    for (const auto& arg : args) {
        // These pointers lead into args, which has to stay alive and unchanged until the spawn
        // returns.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (battle.folder / "stdout.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Runs after the open above, so stderr follows stdout into the log; in the other order it
    // would go to the parent's stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int result = posix_spawn(&battle.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

void ReadSummary(Battle& battle) {
    std::ifstream file(battle.folder / "summary.json");
    // With exceptions off, a missing or broken file gives a discarded value rather than a throw.
    // The contains test has to precede the indexing, because indexing a const json object requires
    // that the key is there.
    const auto summary = nlohmann::json::parse(file, nullptr, false);
    if (summary.is_discarded() || !summary.contains("battles") || summary["battles"].empty()) {
        return;
    }
    const auto& entry = summary["battles"][0];
    battle.finished = entry.value("outcome", "") != "in progress";
    battle.won = entry.value("outcome", "") == "won";
    battle.mainPointHealth = entry.value("mainPointHealth", 0.0);
    battle.gameSeconds = entry.value("gameSeconds", 0.0);
    battle.playerLevel = entry.value("playerLevel", 0);
}

void RunAll(const AppOptions& options, std::vector<Battle>& battles, int jobs) {
    std::size_t next = 0;
    std::size_t done = 0;
    std::map<pid_t, Battle*> running;
    const auto progress = [&] {
        std::fprintf(stderr, "\rbalance: %zu/%zu battles done, %zu running   ", done, battles.size(), running.size());
        std::fflush(stderr);
    };
    // Each turn fills the free slots and then waits for one child. With 4 jobs and 10 battles, 4
    // start at once and the fifth starts when one of them has ended and been read.
    while (done < battles.size()) {
        while (next < battles.size() && static_cast<int>(running.size()) < jobs) {
            Battle& battle = battles[next++];
            if (Start(options, battle)) {
                running[battle.pid] = &battle;
            } else {
                // A failed start counts as done, or the loop would wait for a child that does not
                // exist.
                ++done;
            }
        }
        progress();
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        const auto found = running.find(pid);
        // waitpid gives -1 when no child is left, for instance after the last starts failed; the
        // loop condition then decides whether to go on.
        if (found == running.end()) {
            continue;
        }
        // Read first, since the folder with the summary is removed next.
        ReadSummary(*found->second);
        std::error_code ignored;
        fs::remove_all(found->second->folder, ignored);
        // The pid leaves the map before another child starts, because the system may hand the same
        // number out again.
        running.erase(found);
        ++done;
    }
    progress();
    std::fputc('\n', stderr);
}

struct Row {
    int battles = 0;
    int wins = 0;
    int unfinished = 0;
    double health = 0.0;
    double seconds = 0.0;
    double playerLevel = 0.0;
};

// A battle without a summary adds zeros to the sums but still counts, so it pulls the averages
// down. With 10 battles, 4 wins and one such battle, the win rate is 4 / 10 and the health sum is
// divided by 10 as well.
std::map<std::pair<int, std::string>, Row> Tally(const std::vector<Battle>& battles) {
    std::map<std::pair<int, std::string>, Row> rows;
    for (const Battle& battle : battles) {
        Row& row = rows[{battle.level, battle.policy}];
        ++row.battles;
        row.wins += battle.won ? 1 : 0;
        row.unfinished += battle.finished ? 0 : 1;
        row.health += battle.mainPointHealth;
        row.seconds += battle.gameSeconds;
        row.playerLevel += battle.playerLevel;
    }
    return rows;
}

void WriteTables(const AppOptions& options, const std::vector<LevelName>& levels, const std::vector<Battle>& battles) {
    const auto rows = Tally(battles);
    std::ofstream csv(options.balanceOut + ".csv");
    std::ofstream md(options.balanceOut + ".md");
    csv << "world,level,name,policy,battles,win_rate,main_point_health_left,game_seconds,player_level,unfinished\n";
    md << "| Level | Policy | Battles | Win rate | Main point health left | Game seconds | Player level |\n"
       << "|---|---|---:|---:|---:|---:|---:|\n";
    // Rows follow the level number and then the policy list, so the order in which the children
    // ended does not show.
    for (int number = 1; number <= static_cast<int>(levels.size()); ++number) {
        const LevelName& level = levels[static_cast<std::size_t>(number - 1)];
        for (const std::string& policy : CardPolicyNames()) {
            const auto found = rows.find({number, policy});
            if (found == rows.end() || found->second.battles == 0) {
                continue;
            }
            const Row& row = found->second;
            // A double, so that wins / n is not an integer division: 4 of 10 gives 0.4, not 0.
            const double n = row.battles;
            csv << Format("%d,%d,\"%s\",%s,%d,%.3f,%.1f,%.1f,%.2f,%d\n", level.world + 1, level.level + 1,
                          level.name.c_str(), policy.c_str(), row.battles, row.wins / n, row.health / n, row.seconds / n,
                          row.playerLevel / n, row.unfinished);
            md << Format("| W%d L%d %s | %s | %d | %.0f %% | %.1f | %.1f | %.2f |\n", level.world + 1, level.level + 1,
                         level.name.c_str(), policy.c_str(), row.battles, 100.0 * row.wins / n, row.health / n,
                         row.seconds / n, row.playerLevel / n);
        }
    }
}

} // namespace

int RunBalance(const AppOptions& options) {
    // Set before CampaignLevels loads the settings; ChildArguments gives the children the same
    // folder.
    if (!options.assetsDir.empty()) {
        Engine::AssetDatabase::SetRoot(options.assetsDir);
    }
    const auto levels = CampaignLevels();
    if (levels.empty()) {
        std::fprintf(stderr, "balance: the content has no level\n");
        return 1;
    }
    const fs::path work = fs::path(options.balanceOut + ".runs");
    std::vector<Battle> battles;
    for (int number = 1; number <= static_cast<int>(levels.size()); ++number) {
        for (const std::string& policy : CardPolicyNames()) {
            for (int seed = 1; seed <= options.balanceSeeds; ++seed) {
                Battle battle;
                battle.level = number;
                battle.policy = policy;
                battle.seed = seed;
                battle.folder = work / Format("L%d-%s-%d", number, policy.c_str(), seed);
                battles.push_back(battle);
            }
        }
    }
    // hardware_concurrency may return 0 when the count is unknown, and with 0 jobs RunAll would
    // start nothing.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = options.balanceJobs > 0 ? options.balanceJobs : cores;
    std::fprintf(stderr, "balance: %zu levels x %zu policies x %d seeds, %d at once\n", levels.size(),
                 CardPolicyNames().size(), options.balanceSeeds, jobs);
    RunAll(options, battles, jobs);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    WriteTables(options, levels, battles);
    std::fprintf(stderr, "balance: wrote %s.md and %s.csv\n", options.balanceOut.c_str(), options.balanceOut.c_str());
    return 0;
}

} // namespace App
