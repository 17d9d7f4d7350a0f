/*
 * Copies SDL's base path into a filesystem path, then frees SDL's own string.
 */
#include "engine/platform/ExecutablePath.h"

#include <SDL.h>

namespace engine {

std::filesystem::path ExecutableDirectory() {
    char* base = SDL_GetBasePath();  // needs no SDL_Init
    if (!base) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

}  // namespace engine
