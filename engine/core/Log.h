#pragma once
// One-line log messages with a level. The console sink is always there; tests add a
// LogCapture to read what was written.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Messages below this level are not printed on the console (captures still see them).
    static void SetConsoleLevel(LogLevel level);
};

/// Records every message written while it lives. Captures nest; each sees everything.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// For reading once no other thread can be logging; Contains and Count are safe any time.
    const std::vector<LogRecord>& Records() const { return records_; }
    /// True when some message contains `text`.
    bool Contains(std::string_view text) const;
    /// How many messages are exactly `text`.
    int Count(std::string_view text) const;
    void Clear();

  private:
    friend class Log;
    std::vector<LogRecord> records_;
};

}  // namespace engine
