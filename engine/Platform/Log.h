#pragma once
// The engine's log. Texts pass through verbatim; sinks decide where they go (the console in
// colour on a terminal, a file in the data folder, a capture for tests). The console alone
// leaves out rich-text tags (<b>, <color=...>): the file and the captures keep the text as written. Safe to call from any
// thread: SDK work finished elsewhere may log before it is brought back to the main thread.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Sinks are shared: the log keeps one reference until RemoveSink.
    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    /// Turns the console sink on or off (on by default).
    static void SetConsoleEnabled(bool enabled);
    /// Lines written at each level since the start of the run or the last ResetCounts.
    static std::size_t Count(LogLevel level);
    static void ResetCounts();
};

/// Keeps every line in memory; tests read it.
class CaptureLogSink final : public ILogSink {
public:
    CaptureLogSink();
    ~CaptureLogSink() override;
    void Write(LogLevel level, std::string_view text) override;
    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts(LogLevel level) const;
    /// True when some line at that level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Appends every line to a file, with its level.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    void Write(LogLevel level, std::string_view text) override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
