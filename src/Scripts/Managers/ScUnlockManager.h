#pragma once
// ScUnlockManager: kept on the menu's objects for its name; the fill and unlock steps
// live on the main panel, so it has nothing to do.

#include "engine/scene/Behaviour.h"

class ScUnlockManager : public engine::Behaviour {};
