#include "engine/platform/Screen.h"

#include "engine/platform/ApplicationHost.h"

namespace engine {

int Screen::width() {
    return ApplicationHost::Current().screenWidth();
}
int Screen::height() {
    return ApplicationHost::Current().screenHeight();
}
void Screen::SetSize(int width, int height) {
    ApplicationHost::Current().SetScreenSize(width, height);
}

}  // namespace engine
