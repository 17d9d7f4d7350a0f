#include "Tools/02_SimpleUtils/SimpleMove.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace VeskStudio::Tools::_02_SimpleUtils {

void SimpleMove::Move(const glm::vec3& targetpos) {
    engine::Ref<SimpleMove> self(this);
    engine::Tween::Move(transform(), targetpos, MoveDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self && Frame::_02_Manager::PoolManager::Instance)
                Frame::_02_Manager::PoolManager::Instance->PushGameObject(self->gameObject());
        });
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
