#include "Frame/03_System/03_Stat/CharacterStat.h"

#include "Frame/03_System/03_Stat/ICharacterStatDependency.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace VeskStudio::Frame::_03_System::_03_Stat {

namespace {

void Collect(const engine::GameObject& go, std::vector<engine::Ref<engine::Component>>& out) {
    for (const auto& component : go.components())
        if (dynamic_cast<ICharacterStatDependency*>(component.get()))
            out.emplace_back(component.get());
    for (const auto& child : go.children()) Collect(*child, out);
}

}  // namespace

CharacterStat::CharacterStat() {
    for (FloatStat* stat : {&MaxHP, &Attack, &Defence, &CritChance, &CritDamage, &AttackSpeed,
                            &AttackRange, &MaxTarget})
        stat->characterStat = this;
}

void CharacterStat::UpdateStats() {
    if (!engine::Engine::HasCurrent()) return;
    // Listed first: a dependent may change the tree while it is told.
    std::vector<engine::Ref<engine::Component>> dependents;
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    for (engine::Scene* scene : {&scenes.persistent(), &scenes.active()})
        for (const auto& root : scene->rootObjects()) Collect(*root, dependents);
    for (const auto& ref : dependents)
        if (auto* dependent = dynamic_cast<ICharacterStatDependency*>(ref.Get()))
            dependent->UpdateStats(*this);
}

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
