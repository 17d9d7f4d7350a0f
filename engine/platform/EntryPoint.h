#pragma once
// Included by the file that defines the program's main(). On Android, SDL's Java glue
// loads the game as a library and calls SDL_main, which this header makes of main();
// on desktops it changes nothing.

#include <SDL_main.h>
