#pragma once
// Where the local SDK stand-ins report what the game told them: one JSON object per line in
// analytics.jsonl in the data folder, and the same line in the log at info level. A failure to
// append is logged as a warning and the game goes on, as a real SDK's delivery problems never
// reach the game either.
#include <string>

namespace Engine {

class SdkEventLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    /// Appends `line` (one JSON object, no line break) and logs it.
    static void Write(const std::string& line);
    static std::string FilePath();
};

} // namespace Engine
