#include "engine/render/Multisampling.h"

#include "engine/core/Log.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/platform/Prefs.h"

namespace engine {

int Multisampling::Default() {
    return ApplicationHost::Current().defaultMultisampling();
}

int Multisampling::Setting() {
    if (!Prefs::HasKey(kPrefsKey)) return Default();
    const int stored = Prefs::GetInt(kPrefsKey, Default());
    return Valid(stored) ? stored : Default();
}

bool Multisampling::Store(int samples) {
    if (!Valid(samples)) {
        Log::Warning("multisampling: {} samples is not a level (0, 2, 4 or 8); keeping {}", samples,
                     Setting());
        return false;
    }
    Prefs::SetInt(kPrefsKey, samples);
    return true;
}

}  // namespace engine
