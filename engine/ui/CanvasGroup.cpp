/*
 * Combines the enabled groups met while climbing from an object to its root. Alphas multiply, so
 * 0.5 under 0.5 gives 0.25, and a single false flag locks the result; no groups leave the
 * defaults.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
    Effect effect;
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (const auto& component : g->components()) {
            const CanvasGroup* group = component->As<CanvasGroup>();
            if (!group || !group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // The climb ends only after this object's other groups are combined too.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace engine::ui
