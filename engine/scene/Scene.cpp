/*
 * Defines Scene's destructor where GameObject is complete, as deleting the roots requires.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

}  // namespace engine
