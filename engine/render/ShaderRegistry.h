#pragma once
// ShaderRegistry: shaders by name. The engine's own (Unlit, UnlitAdditive) are always
// there; content registers its looks at boot, and materials are made from what is
// registered. The device compiles each shader the first time it draws with it.
//
//   engine::ShaderRegistry::Register(std::make_shared<engine::Shader>("Gem", vs, fs));
//   auto material = std::make_shared<engine::Material>(engine::ShaderRegistry::Find("Gem"));

#include "engine/render/Shader.h"

#include <memory>
#include <string_view>

namespace engine {

class ShaderRegistry {
  public:
    /// Adds `shader` under its name, replacing one registered before under that name.
    static void Register(std::shared_ptr<Shader> shader);
    /// The shader registered under `name`; null (and one error line) when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static bool Contains(std::string_view name);
};

}  // namespace engine
