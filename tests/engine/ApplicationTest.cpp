// Application: what game code asks of the running app, answered by the engine it runs in.

#include "engine/core/AppIdentity.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebUrl.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Counts the quit callbacks, so that a repeated one is noticed too.
struct QuitLog : engine::Behaviour {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

TEST(Application, QuitEndsTheLoopAfterOneOnApplicationQuit) {
    engine::testing::Harness h;
    auto* log = engine::GameObject::Create("log")->AddComponent<QuitLog>();
    h.RunFrames(1);
    engine::Application::Quit();
    // The second request must not notify again. No frame runs before the checks, so the callback
    // has to arrive within Quit itself.
    engine::Application::Quit();
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_EQ(log->quits, 1);
}

TEST(Application, AnswersTheEnginesDataDirectoryAndFrameRate) {
    engine::testing::Harness h;
    EXPECT_EQ(engine::Application::persistentDataPath(), h.engine().settings().dataDir);
    // The value is read back through both Application and the engine, which shows that the two
    // share one setting.
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(h.engine().targetFrameRate(), 30);
}

// Regenerable files go to the user's cache folder, apart from the saves.
TEST(Application, TheCacheFolderIsTheUsersAndNotTheDataFolder) {
    struct Env {
        const char* name;
        std::optional<std::string> was;
        explicit Env(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) was = v;
        }
        ~Env() {
            if (was)
                ::setenv(name, was->c_str(), 1);
            else
                ::unsetenv(name);
        }
    } xdg("XDG_CACHE_HOME"), home("HOME");
    // The folder is named after the app that runs (this test program declares its own).
    const std::string app = engine::AppIdentity::Current().name;
    ::setenv("XDG_CACHE_HOME", "/tmp/cache-home", 1);
    EXPECT_EQ(engine::Application::DefaultCachePath(), "/tmp/cache-home/" + app);
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);  // not absolute: ignored, as XDG says
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(engine::Application::DefaultCachePath(), "/home/player/.cache/" + app);
    ::unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(engine::Application::DefaultCachePath(), "/home/player/.cache/" + app);
    EXPECT_NE(engine::Application::DefaultCachePath(), engine::Application::DefaultDataPath());
}

TEST(Application, OnlyWebAddressesReachTheURLOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The accepted rows show that the scheme may be in capitals and that a port or user part is
    // allowed. The refused ones cover other schemes, a missing host, spaces, control characters
    // and unencoded non-ASCII text.
    const Case cases[] = {
        {"https://beadmerge.example/privacy-policy", true},
        {"http://beadmerge.example", true},
        {"HTTPS://beadmerge.example:8443/a?b=c#d", true},
        {"https://user@beadmerge.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"mailto:someone@beadmerge.example", false},
        {"tapsdk://review", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://beadmerge.example/a b", false},
        {"https://beadmerge.example/\n", false},
        {"https://beadmerge.example/\x01", false},
        {"https://例子.example/", false},  // not percent- or punycode-encoded
        {" https://beadmerge.example/", false},
        {"", false},
    };
    engine::testing::Harness h;
    for (const Case& c : cases) {
        EXPECT_EQ(engine::WebUrl::IsWebUrl(c.url), c.opened) << c.url;
        // Refused addresses are passed in as well, since the opener has to drop them itself.
        engine::Application::OpenURL(c.url);
    }
    std::vector<std::string> expected;
    for (const Case& c : cases)
        if (c.opened) expected.emplace_back(c.url);
    // Comparing the whole list catches an address that is missing, extra, altered or out of order.
    EXPECT_EQ(h.device().openedUrls, expected);
}

}  // namespace
