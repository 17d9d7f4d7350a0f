#pragma once
// The screen in pixels (the logical layout size; the window may show it scaled).
// Default 1080 x 1920 portrait.

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
