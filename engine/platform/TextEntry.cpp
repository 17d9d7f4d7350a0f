#include "engine/platform/TextEntry.h"

namespace engine::TextEntry {

// The window's own text events carry the keyboard here (SDL's text input).
void Begin(const Field&) {}

void End() {}

std::vector<Event> TakeEvents() {
    return {};
}

}  // namespace engine::TextEntry
