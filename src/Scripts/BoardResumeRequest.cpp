/*
 * Carries a snapshot between scenes in a component on GameDataManager's object. Place fills that
 * component and Take empties and destroys it, so each snapshot is handed out at most once.
 */
#include "Scripts/BoardResumeRequest.h"

#include "Scripts/Managers/GameDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace {

engine::GameObject* GameRootObject() {
    return GameDataManager::Instance ? GameDataManager::Instance->gameObject() : nullptr;
}

}  // namespace

bool BoardResumeRequest::Place(BoardSnapshot snapshot) {
    engine::GameObject* root = GameRootObject();
    if (!root) return false;
    BoardResumeRequest* request = root->GetComponent<BoardResumeRequest>();
    // An existing request is reused, so a second Place before Take replaces the first snapshot.
    if (!request) request = root->AddComponent<BoardResumeRequest>();
    request->snapshot = std::move(snapshot);
    return true;
}

std::optional<BoardSnapshot> BoardResumeRequest::Take() {
    engine::GameObject* root = GameRootObject();
    BoardResumeRequest* request = root ? root->GetComponent<BoardResumeRequest>() : nullptr;
    if (!request) return std::nullopt;
    // Moved out first, because the request is gone after DestroyImmediate.
    BoardSnapshot snapshot = std::move(request->snapshot);
    engine::DestroyImmediate(request);
    return snapshot;
}
