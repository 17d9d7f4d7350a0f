// The game's test programs run every harness on the game's own settings, as the app does.

#include "content/GameSettings.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    engine::testing::Harness::UseApp(content::GameSettings());
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
