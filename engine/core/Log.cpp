/*
 * Sends each line to one process-wide sink, or to stderr when none is set. Info, Warning and Error
 * all pass through Write, which picks the route. LogCapture puts its own sink in place while it
 * lives and puts the earlier one back afterwards, so captures that overlap must end in reverse
 * order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& VerboseFlag() {
    static bool verbose = false;
    return verbose;
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    auto& sink = CurrentSink();
    // A sink gets Info lines even when verbose is off; the filter below holds for stderr alone.
    if (sink) {
        sink(level, line);
        return;
    }
    if (level == LogLevel::Info && !VerboseFlag()) return;
    const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetVerbose(bool verbose) { VerboseFlag() = verbose; }
bool Log::Verbose() { return VerboseFlag(); }

LogCapture::LogCapture() {
    // The flag isn't changed here; saving it lets the destructor undo a SetVerbose made during the
    // capture.
    previousVerbose_ = Log::Verbose();
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetVerbose(previousVerbose_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
