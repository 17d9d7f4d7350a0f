#include "Scripts/Managers/ScUnlockManager.h"
