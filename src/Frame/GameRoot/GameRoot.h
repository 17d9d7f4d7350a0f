#pragma once
// GameRoot: the start-up behaviour on the boot scene's root object. When created it keeps
// the root across scenes, initialises every manager on it in attachment order, sets the
// frame rate and loads the main scene; when that is loaded it raises "OnGameSceneLoaded".

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/GameRoot/PubChannel.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace VeskStudio::Frame {

class GameRoot : public _01_Base::SingletonMono<GameRoot> {
  public:
    std::string MainSceneName;
    PubChannel pubChannel = PubChannel::TapTap;
    bool isVibrate = false;
    engine::Ref<engine::GameObject> logicalManger;

    /// What runs after "OnGameSceneLoaded" (the start-up hand-off); set by the game.
    static inline std::function<void(GameRoot&)> onSceneLoadedHandOff;

  protected:
    void OnCreate() override;

  private:
    void InitManagers();
    void InitLogicalManger();
    void OnMainSceneLoaded();
};

}  // namespace VeskStudio::Frame
