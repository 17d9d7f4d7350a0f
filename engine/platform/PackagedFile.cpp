/*
 * Reads a whole file through SDL in one go, checking its size before allocating anything.
 */
#include "engine/platform/PackagedFile.h"

#include <SDL.h>

namespace engine {

std::optional<std::string> ReadPackagedFile(const std::string& path, size_t limit) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");  // needs no SDL_Init
    if (!file) return std::nullopt;
    const Sint64 size = SDL_RWsize(file);
    std::optional<std::string> text;
    // An unknown (negative) size gives nothing, whereas an empty file gives an empty string.
    if (size >= 0 && static_cast<uint64_t>(size) <= limit) {
        text.emplace(static_cast<size_t>(size), '\0');
        // Asks for one item of the full size, so a short read returns 0 and is dropped.
        if (size > 0 && SDL_RWread(file, text->data(), static_cast<size_t>(size), 1) != 1)
            text.reset();
    }
    SDL_RWclose(file);
    return text;
}

}  // namespace engine
