#include "apps/autoplay/CollectionVisit.h"
#include "content/panels/PanelPaths.h"

#include "apps/autoplay/BoardWatch.h"

#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

namespace autoplay {

namespace {

constexpr int kSwipes = 3;
/// Seconds the bot waits for something to appear before it gives the visit up.
constexpr float kPatience = 3.0f;

engine::GameObject* Collection() {
    return ShownPanel(&UI_LogicalManager::GetPCPanel);
}

engine::GameObject* InCollection(std::string_view name) {
    return FindActive(Collection(), name);
}

// Falls back to the origin for an object that has no RectTransform.
glm::vec2 CentreOf(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    return rect ? rect->ScreenRect().center() : glm::vec2(0.0f);
}

/// The newest card: the last one in the list, once the cards have stopped coming.
engine::GameObject* NewestCard() {
    engine::GameObject* cards = InCollection(content::panels::pc::kScItemContainer);
    if (!cards || cards->children().empty()) return nullptr;
    return cards->children().back().get();
}

// Also false while there is no player record, so the visit then tries to enter the text.
bool TextIsSet() {
    auto data = GameDataManager::Instance ? GameDataManager::Instance->PlayerData() : nullptr;
    return data && !data->lastPCEditorText.empty();
}

}  // namespace

engine::Routine VisitCollection(engine::InputSimulator* input, std::function<void()> inView,
                                std::function<void(bool viewed)> done) {
    auto idle = [input] { return !input->busy(); };
    auto tap = [input](engine::GameObject* target) {
        if (target) input->Tap(CentreOf(target));
    };
    auto waitFor = [](std::function<bool()> shown) {
        const float until = engine::Time::unscaledTime() + kPatience;
        return engine::Until{
            [shown, until] { return shown() || engine::Time::unscaledTime() > until; }};
    };

    tap(FindActive(ShownPanel(&UI_LogicalManager::GetMainPanel), content::panels::main::kPcBtn));
    co_await waitFor([] { return Collection() != nullptr; });
    co_await engine::Seconds{1.5f};  // the cards come one by one
    engine::GameObject* card = NewestCard();
    if (!card) {
        tap(InCollection(content::panels::pc::kBackBtn));
        done(false);
        co_return;
    }
    tap(card);
    co_await waitFor([] { return InCollection(content::panels::pc::kTextBtn) != nullptr; });

    if (!TextIsSet()) {
        tap(InCollection(content::panels::pc::kTextBtn));
        co_await waitFor([] { return InCollection(content::panels::pc::kDiyTextBtn) != nullptr; });
        tap(InCollection(content::panels::pc::kDiyTextBtn));
        co_await waitFor([] { return InCollection(content::panels::pc::kInputField) != nullptr; });
        tap(InCollection(content::panels::pc::kInputField));
        co_await engine::Until{idle};
        input->TypeText(kBotFloatingText);
        co_await engine::NextFrame{};
        tap(InCollection(content::panels::pc::kTextEditorBtn));
        co_await engine::Until{idle};
    }

    const float w = static_cast<float>(engine::Screen::width());
    const glm::vec2 from{w * 0.7f, static_cast<float>(engine::Screen::height()) * 0.5f};
    for (int i = 0; i < kSwipes; ++i) {
        input->Drag(from, from - glm::vec2(w * 0.15f, 0.0f), 6);
        co_await engine::Until{idle};
        co_await engine::Seconds{0.3f};
    }
    if (inView) inView();
    tap(InCollection(content::panels::pc::kBackBtn));  // out of the view
    co_await engine::Until{idle};
    co_await engine::Seconds{0.2f};
    tap(InCollection(content::panels::pc::kBackBtn));  // out of the collection
    co_await engine::Until{idle};
    co_await waitFor([] { return Collection() == nullptr; });
    done(true);
}

}  // namespace autoplay
