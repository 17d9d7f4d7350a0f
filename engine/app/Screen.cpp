/*
 * Forwards screen size queries and changes to the current engine and keeps no state of its own.
 */
#include "engine/app/Screen.h"

#include "engine/app/Engine.h"

namespace engine {

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }
void Screen::SetSize(int width, int height) { Engine::Current().SetScreenSize(width, height); }

}  // namespace engine
