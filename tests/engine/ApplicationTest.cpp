// Application: what game code asks of the running app, answered by the engine it runs in.

#include "engine/platform/Application.h"
#include "engine/platform/WebUrl.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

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
