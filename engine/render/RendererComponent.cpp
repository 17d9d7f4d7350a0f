/*
 * Keeps one process-wide list of enabled renderer components: OnEnable appends to it and OnDisable
 * takes out.
 */
#include "engine/render/RendererComponent.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<RendererComponent*>& Listed() {
    static auto* renderers = new std::vector<RendererComponent*>();  // outlives every component
    return *renderers;
}
}  // namespace

const std::vector<RendererComponent*>& RendererComponent::All() {
    return Listed();
}

void RendererComponent::OnEnable() {
    Listed().push_back(this);
}

void RendererComponent::OnDisable() {
    auto& all = Listed();
    // Remove-erase keeps the other components in the order they were enabled.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
