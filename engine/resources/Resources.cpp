#include "engine/resources/Resources.h"

namespace engine {

std::map<std::string, Resources::Entry>& Resources::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::shared_ptr<ResourceRequest> Resources::StartRequest(void* asset) {
    // Assets are in memory already; completing at once still makes the caller wait a frame,
    // since a routine's wait never ends in the frame it began.
    auto request = std::make_shared<ResourceRequest>(asset);
    request->Complete();
    return request;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

}  // namespace engine
