#pragma once
// Input: what game code asks about touches and the pointer, for the current engine.
// The mouse is finger 0 on desktop; the first finger down is the primary pointer, which
// the mouse-button calls describe.
//
//   if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began &&
//       !Input::IsPointerOverUI(Input::GetTouch(0).fingerId)) TakeBead();

#include "engine/input/InputBackend.h"
#include "engine/input/Touch.h"

#include <vector>

namespace engine {

class Input {
  public:
    static int TouchCount();
    /// The i-th touch of this frame, in order of pressing; a default touch (with a log
    /// line) when out of range.
    static Touch GetTouch(int index);

    /// Only button 0 exists: the primary pointer. Down/Up are true in one frame each.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static glm::vec2 mousePosition();

    /// Whether the pointer is over UI that takes pointer input; false until the UI installs
    /// its test with SetPointerOverUiTest (after the input backend is installed).
    static bool IsPointerOverUI(int pointerId = 0);
    static void SetPointerOverUiTest(PointerOverUiTest test);

    /// Text typed this frame (commits and compositions), for a focused input field.
    static const std::vector<TextInputEvent>& textEvents();

  private:
    /// The current engine's backend; null while the null input is installed.
    static InputBackend* Backend();
};

}  // namespace engine
