/*
 * Passes each log line to the console and to a list of registered sinks, and counts lines by
 * level. Info, Warning and Error all lead to Log::Write, which counts the line, copies the sink
 * list and console flag under one mutex, and does the output after letting go of it. The two sinks
 * defined here each guard their own state with a mutex of their own. One collects lines in memory;
 * the other appends to a file and gives the file up at the first append that throws.
 */
#include "engine/Platform/Log.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>

#include "engine/Rendering/RichText.h"
#include "engine/Storage/FileSystem.h"

namespace Engine {

namespace {

// The mutex guards sinks and consoleEnabled. The counts are atomic and are read and changed
// without it.
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool consoleEnabled = true;
    // Indexed by the numeric value of LogLevel, so a new level needs a larger array here and a
    // case in LevelName.
    std::array<std::atomic<std::size_t>, 3> counts{};
};

// The state is built on the first call, so logging also works from the static initialisers of
// other files.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

// A terminal shows rich-text tags as they are written, so the console gets the text they mark up.
std::string ConsoleText(std::string_view text) {
    // Text without a '<' can't hold a tag, so it is copied as it is and skips StripTags.
    return text.find('<') == std::string_view::npos ? std::string(text) : RichText::StripTags(std::string(text));
}

void WriteConsole(LogLevel level, std::string_view marked) {
    const std::string text = ConsoleText(marked);
    FILE* stream = level == LogLevel::Info ? stdout : stderr;
    // Tested on the stream this line goes to: with stdout redirected and stderr on a terminal,
    // errors keep their colour.
    const bool colour = isatty(fileno(stream)) != 0;
    const char* start = "";
    if (colour) {
        start = level == LogLevel::Error ? "\033[31m" : level == LogLevel::Warning ? "\033[33m" : "";
    }
    // The text is printed by length. On a terminal a warning "low" becomes ESC[33m[warning] low
    // ESC[0m; an info line has an empty start, so it gets no reset code either.
    std::fprintf(stream, "%s[%s] %.*s%s\n", start, LevelName(level), static_cast<int>(text.size()), text.data(),
                 colour && *start ? "\033[0m" : "");
}

} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    // Counted before any output, so the count rises even with the console off and no sinks.
    state.counts[static_cast<std::size_t>(level)]++;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool console = false;
    {
        // Sinks are called from a copy, outside the lock, so a sink that logs or adds and removes
        // sinks doesn't deadlock on this mutex. The copied shared pointers keep each sink alive
        // for the loop; a sink removed meanwhile can still receive this one line.
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
        console = state.consoleEnabled;
    }
    if (console) {
        WriteConsole(level, text);
    }
    for (const auto& sink : sinks) {
        sink->Write(level, text);
    }
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Compares pointers, not contents. A sink added twice gets each line twice, and one call here
    // removes both entries.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

std::size_t Log::Count(LogLevel level) { return State().counts[static_cast<std::size_t>(level)]; }

void Log::ResetCounts() {
    for (auto& count : State().counts) {
        count = 0;
    }
}

struct CaptureLogSink::State {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

CaptureLogSink::CaptureLogSink() : _state(std::make_unique<State>()) {}
CaptureLogSink::~CaptureLogSink() = default;

void CaptureLogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_state->mutex);
    // The view may point at a temporary of the caller, so the line keeps its own string.
    _state->lines.push_back({level, std::string(text)});
}

std::vector<LogLine> CaptureLogSink::Lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

std::vector<std::string> CaptureLogSink::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    // Lines() takes the lock and returns a copy. Taking the lock here as well would deadlock,
    // since std::mutex is not recursive.
    for (const auto& line : Lines()) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view fragment) const {
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

struct FileLogSink::State {
    std::mutex mutex;
    std::unique_ptr<AppendOnlyFile> file;
};

// A log file that can't be opened (a planted link or FIFO, a read-only folder) is reported on
// the console and the run goes on without it.
FileLogSink::FileLogSink(const std::string& path) : _state(std::make_unique<State>()) {
    try {
        // If this throws, file stays null and each later Write returns early.
        _state->file = std::make_unique<AppendOnlyFile>(path);
    } catch (const std::exception& error) {
        Log::Warning(std::string("The log file is not written: ") + error.what());
    }
}

FileLogSink::~FileLogSink() = default;

void FileLogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_state->mutex);
    if (!_state->file) {
        return;
    }
    // The mutex is still held in the handler, so logging the failure from there could come back
    // into this Write through Log and deadlock.
    try {
        _state->file->Append('[' + std::string(LevelName(level)) + "] " + std::string(text) + '\n');
    } catch (const std::exception&) {
        _state->file.reset(); // a full disk: stop writing rather than fail every line
    }
}

} // namespace Engine
