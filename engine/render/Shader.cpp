#include "engine/render/Shader.h"

#include "engine/render/GpuReleaseQueue.h"

namespace engine {

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource,
               BlendMode blend, std::string instancedVector)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      blend_(blend),
      instancedVector_(std::move(instancedVector)),
      id_(GpuReleaseQueue::NextId()) {}

}  // namespace engine
