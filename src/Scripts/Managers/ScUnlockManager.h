#pragma once
// ScUnlockManager: an empty behaviour. Filling and unlocking bracelets are steps of the
// main panel (UI_MainPanel::OnScFill), so nothing depends on it.

#include "engine/scene/Behaviour.h"

class ScUnlockManager : public engine::Behaviour {};
