#include "Scripts/WallFixer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>

void WallFixer::OnStart() {
    Fit();
}

void WallFixer::Fit() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (!mainCamera || !leftWall || !rightWall) return;
    // The camera's own view, not the screen's: a camera drawing into part of the screen
    // shows less than the screen does.
    const float visibleLeft = mainCamera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).x;
    const float visibleRight = mainCamera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x;
    const float centre = (visibleLeft + visibleRight) * 0.5f;
    float half = (visibleRight - visibleLeft) * 0.5f;
    if (maxInnerHalfWidth > 0.0f) half = std::min(half, maxInnerHalfWidth);
    innerLeft_ = centre - half;
    innerRight_ = centre + half;
    const float offset = half + wallThickness * 0.5f;
    rightWall->SetPosition({centre + offset, 0.0f, 0.0f});
    leftWall->SetPosition({centre - offset, 0.0f, 0.0f});
}
