#include "engine/render/ShaderRegistry.h"

#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"

#include <map>
#include <string>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Shaders() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> builtins;
        for (const std::shared_ptr<Shader>& s :
             {BuiltinShaders::Unlit(), BuiltinShaders::UnlitAdditive()})
            builtins.emplace(s->name(), s);
        return builtins;
    }();
    return shaders;
}
}  // namespace

void ShaderRegistry::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return Log::Error("shaders: cannot register a null shader");
    // Copied out before the pointer is moved into the map.
    std::string name = shader->name();
    Shaders()[std::move(name)] = std::move(shader);
}

std::shared_ptr<Shader> ShaderRegistry::Find(std::string_view name) {
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    if (it != shaders.end()) return it->second;
    Log::Error("shaders: no shader named '{}' is registered", name);
    return nullptr;
}

bool ShaderRegistry::Contains(std::string_view name) {
    return Shaders().find(name) != Shaders().end();
}

}  // namespace engine
