#pragma once
// The screen in pixels (the logical layout size; the window may show it scaled).
// The app's screen (EngineSettings) until something sets another.

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
