#include "engine/core/AppIdentity.h"

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
// Workers read it too (the font lookup): declared and copied under one lock.
std::mutex& IdentityMutex() {
    static std::mutex mutex;
    return mutex;
}
AppIdentity& Declared() {
    static AppIdentity identity;
    return identity;
}
}  // namespace

const char* AppIdentity::Environment(std::string_view key) const {
    const std::string variable = environmentPrefix + std::string(key);
    return std::getenv(variable.c_str());
}

AppIdentity AppIdentity::Current() {
    std::lock_guard lock(IdentityMutex());
    return Declared();
}

void AppIdentity::Declare(AppIdentity identity) {
    std::lock_guard lock(IdentityMutex());
    Declared() = std::move(identity);
}

}  // namespace engine
