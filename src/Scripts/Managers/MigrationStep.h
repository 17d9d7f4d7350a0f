#pragma once
// MigrationStep: what to change in the live player record once the game passes a version.

#include "engine/core/Version.h"

#include <functional>

class MigrationStep {
  public:
    engine::Version TargetVersion;
    std::function<void()> Action;
};
