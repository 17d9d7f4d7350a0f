// SdlInput against SDL's real event queue (events only: no window is needed).

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;
using Harness = engine::testing::Harness;

// Takes window pixels with y down, as SDL reports them. SDL copies the event into its queue, so a
// local variable is enough; nothing reads it until the next frame runs.
void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

struct MapCase {
    const char* name;
    glm::vec2 window;
    glm::vec2 pixel;
    glm::vec2 screen;
};

class SdlMouse : public ::testing::TestWithParam<MapCase> {};

// The mouse is finger 0, mapped from window pixels (y down) through the letterbox to screen
// pixels (y up).
TEST_P(SdlMouse, IsTouchZeroInScreenPixels) {
    const MapCase& c = GetParam();
    Harness h;
    h.engine().Install(std::make_unique<engine::SdlInput>(c.window));
    PushButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.pixel.x), static_cast<int>(c.pixel.y));
    h.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::GetTouch(0).position.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, c.screen.y, 1e-3f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// In the square window the 1080 by 1920 screen shrinks by 1000 / 1920 to a width of 562.5, leaving
// bars of 218.75 on both sides. Pixel (500, 1000) is the middle of the bottom edge, hence (540,
// 0). At the same size only y flips: 1920 - 1 = 1919.
INSTANTIATE_TEST_SUITE_P(
    Windows, SdlMouse,
    ::testing::Values(MapCase{"HalfSizeCentre", {540, 960}, {270, 480}, {540, 960}},
                      MapCase{"HalfSizeTopLeft", {540, 960}, {0, 0}, {0, 1920}},
                      MapCase{"SquareWindowBars", {1000, 1000}, {500, 1000}, {540, 0}},
                      MapCase{"SameSize", {1080, 1920}, {1079, 1}, {1079, 1919}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlInput, DragThenReleaseAndHover) {
    Harness h;
    h.engine().Install(std::make_unique<engine::SdlInput>(glm::vec2(540, 960)));
    PushMotion(10, 10);  // hover: no touch, but the pointer moves
    h.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    // The window is half the screen size, so (10, 10) doubles to (20, 20) and y flips to 1920 - 20
    // = 1900.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(20, 1900));
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    // A frame must pass between press and motion, so that the touch is past Began when the
    // movement arrives.
    h.RunFrames(1);
    PushMotion(110, 100);
    h.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is in screen pixels as well: 10 window pixels become 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(20, 0));
    PushButton(SDL_MOUSEBUTTONUP, 110, 100);
    h.RunFrames(1);
    // A released finger is still listed for the frame in which it ends, which lets callers see the
    // Ended phase.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(SdlInput, QuitBackgroundAndTextEvents) {
    Harness h;
    h.engine().Install(std::make_unique<engine::SdlInput>(glm::vec2(540, 960)));
    // Keeps each pause call in order, so a repeated or missing call would show in the checks.
    struct PauseLog : engine::Behaviour {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto* log = engine::GameObject::Create("log")->AddComponent<PauseLog>();
    h.RunFrames(1);

    SDL_Event e{};
    e.type = SDL_APP_DIDENTERBACKGROUND;
    SDL_PushEvent(&e);
    // Clears the event before it is used again, because its fields share one block of memory and
    // old values would carry over.
    e = {};
    e.type = SDL_TEXTINPUT;
    // The character takes three bytes in UTF-8, so this also shows that text longer than one byte
    // arrives whole.
    SDL_strlcpy(e.text.text, "珠", sizeof(e.text.text));
    SDL_PushEvent(&e);
    h.RunFrames(1);
    EXPECT_EQ(log->seen, std::vector<bool>{true});
    ASSERT_EQ(Input::textEvents().size(), 1u);
    EXPECT_EQ(Input::textEvents()[0].text, "珠");

    e = {};
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    h.RunFrames(1);
    EXPECT_EQ(log->seen, (std::vector<bool>{true, false}));
    // Text events last for one frame: the character from the frame before must be gone.
    EXPECT_TRUE(Input::textEvents().empty());
    // Quitting only raises a flag for the main loop to read; the frame in which it arrives still
    // runs, and the resume event queued before it is delivered.
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
