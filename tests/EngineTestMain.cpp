// The engine's and the framework's test programs are a test app of their own: laid out for
// a portrait phone's screen, as their tests are written.

#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    engine::EngineSettings app;
    app.app = {.name = "enginetest", .version = "1.0.0", .environmentPrefix = "ENGINETEST_"};
    app.screenWidth = 1080;
    app.screenHeight = 1920;
    engine::testing::Harness::UseApp(app);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
