#include "engine/core/Log.h"

#include "engine/core/AppIdentity.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {
namespace {

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>(
            AppIdentity::Current().name, std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::debug);
        return l;
    }();
    return *logger;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

// Workers log too (the art cache, the font lookup): captures are filled under one lock.
std::mutex& CaptureMutex() {
    // The mutex is not recursive: code that holds it must not log, or it would deadlock in
    // Log::Write.
    static std::mutex mutex;
    return mutex;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    {
        std::lock_guard lock(CaptureMutex());
        for (LogCapture* capture : Captures())
            capture->records_.push_back({level, std::string(message)});
    }
    Console().log(ToSpd(level), "{}", message);
}

void LogCapture::Clear() {
    std::lock_guard lock(CaptureMutex());
    records_.clear();
}

void Log::SetConsoleLevel(LogLevel level) {
    Console().set_level(ToSpd(level));
}

LogCapture::LogCapture() {
    std::lock_guard lock(CaptureMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    // Leaving the list under the lock, before records_ is destroyed, keeps a worker's Write from
    // appending to a dead capture.
    std::lock_guard lock(CaptureMutex());
    auto& all = Captures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(CaptureMutex());
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(CaptureMutex());
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const LogRecord& r) { return r.message == text; }));
}

}  // namespace engine
