/*
 * Builds one rich-text line per call from the fixed tag, a label and the caller's text, then
 * passes it to the engine log. The public logging methods differ in the label they choose and
 * share the two Write helpers, so a change to the line layout belongs in those helpers.
 */
#include "Core/Extensions/DebugHelper.h"

#include "engine/Platform/Log.h"

namespace Core::Extensions {

namespace {

constexpr std::string_view Tag = "<b>[<color=red>Q</color><color=blue>R</color><color=green>Z</color>]</b> ";

void Write(std::string_view label, std::string_view subject) {
    std::string line(Tag);
    // Labels end in their own space, so the subject is appended directly.
    line.append(label).append(subject);
    Engine::Log::Info(line);
}

// Puts one space between subject and message; an empty message leaves that space at the end of the
// line.
void Write(std::string_view label, std::string_view subject, std::string_view message) {
    std::string line(Tag);
    line.append(label).append(subject).append(" ").append(message);
    Engine::Log::Info(line);
}

} // namespace

void DebugHelper::LogInitialize(std::string_view moduleName) { Write("<b>Initialize: </b> ", moduleName); }
void DebugHelper::LogReady(std::string_view moduleName) { Write("<b><color=green>Ready: </color></b> ", moduleName); }
void DebugHelper::LogException(std::string_view moduleName, std::string_view message) {
    Write("<b><color=red>Exception: </color></b> ", moduleName, message);
}
void DebugHelper::LogWarning(std::string_view moduleName, std::string_view message) {
    Write("<b><color=yellow>Warning: </color></b> ", moduleName, message);
}
void DebugHelper::LogEvent(std::string_view moduleName, std::string_view message) {
    Write("<b><color=grey>Event: </color></b> ", moduleName, message);
}
void DebugHelper::Log(std::string_view moduleName, std::string_view message) {
    Write("<b><color=grey>Log: </color></b> ", moduleName, message);
}
// The key takes the place that the other methods give to the module name.
void DebugHelper::LogGetRemoteData(std::string_view key, std::string_view message) {
    Write("<b><color=grey>Get data: </color></b> ", key, message);
}
std::string DebugHelper::QrzPrefix() { return std::string(Tag); }

} // namespace Core::Extensions
