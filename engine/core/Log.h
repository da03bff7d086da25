#pragma once
// Log lines of the engine and the game. Every error or warning the game reports goes through
// here; tests swap the sink to read what was said.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink; returns the previous one. An empty sink restores stderr output.
    static Sink SetSink(Sink sink);
    // Info lines are dropped unless verbose (warnings and errors always pass).
    static void SetVerbose(bool verbose);
    static bool Verbose();
};

// Collects every line written while it lives (and still forwards nothing to stderr).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
    bool previousVerbose_ = false;
};

}  // namespace engine
