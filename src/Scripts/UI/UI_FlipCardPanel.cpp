#include "Scripts/UI/UI_FlipCardPanel.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "engine/app/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

engine::ui::RectTransform* RectOf(engine::Transform* t) {
    return dynamic_cast<engine::ui::RectTransform*>(t);
}

}  // namespace

void UI_FlipCardPanel::OnStart() {
    CollectCards();
    PlayCoverAnimation();
}

void UI_FlipCardPanel::OnDestroy() {
    KillSequences();
}

void UI_FlipCardPanel::KillSequences() {
    animationSequence.Kill();
    swapSequence.Kill();
}

void UI_FlipCardPanel::CollectCards() {
    for (const auto& card : cardItem) {
        if (!card) continue;
        if (engine::ui::RectTransform* rect = RectOf(card->transform())) {
            // A transform and its position are added together, so the same index means the same
            // card in both lists; cardCover and originalPositions pair the same way. cardButtons
            // skips cards without a button and must not be indexed with them.
            cardTransforms.emplace_back(rect);
            originalCardPositions.push_back(rect->anchoredPosition());
            if (auto* button = card->GetComponentInChildren<engine::ui::Button>()) {
                cardButtons.emplace_back(button);
                // Locked until the shuffle has ended, or a card could be turned while it is
                // revealed or moving.
                button->interactable = false;
                engine::Ref<engine::ui::Button> ref(button);
                button->onClick.Add(engine::Delegate<void()>([this, ref] {
                    if (ref) OnCardClicked(ref.Get());
                }));
            }
        }
        if (engine::Transform* cover = card->transform()->Find("Cover"))
            if (engine::ui::RectTransform* rect = RectOf(cover)) {
                cardCover.emplace_back(rect);
                originalPositions.push_back(rect->anchoredPosition());
            }
    }
}

// ---- reveal and shuffle -------------------------------------------------------------

void UI_FlipCardPanel::PlayCoverAnimation() {
    KillSequences();
    engine::Sequence sequence = engine::Sequence::Create();
    const size_t covers = cardCover.size();
    for (size_t i = 0; i < covers; ++i) {
        engine::ui::RectTransform* cover = cardCover[i].Get();
        if (!cover) continue;
        const glm::vec2 rest = originalPositions[i];
        sequence.AppendCallback([ref = cardCover[i]] {
            if (ref) ref->SetAsLastSibling();
        });
        sequence.Append(
            engine::Tween::AnchorPos(cover, {rest.x, rest.y + openOffsetY}, openDuration)
                .SetEase(openEase));
        if (i + 1 < covers) sequence.AppendInterval(delayBetweenCards);
    }
    sequence.AppendInterval(openStayTime);
    for (size_t i = 0; i < covers; ++i) {
        engine::ui::RectTransform* cover = cardCover[i].Get();
        if (!cover) continue;
        sequence.Append(engine::Tween::AnchorPos(cover, originalPositions[i], closeDuration)
                            .SetEase(closeEase));
        if (i + 1 < covers) sequence.AppendInterval(delayBetweenCards);
    }
    sequence.AppendCallback([this] { PlaySwap(ShuffledPositions()); });
    sequence.SetLink(this);
    animationSequence = sequence;
}

std::vector<glm::vec2> UI_FlipCardPanel::ShuffledPositions() {
    // Sorting by a random key gives a permutation: places A, B, C with keys 0.7, 0.2, 0.5 become
    // B, C, A. No place is lost or used twice, but a card may keep its own.
    std::vector<std::pair<float, glm::vec2>> keyed;
    engine::Random& random = engine::Engine::Current().random();
    for (const glm::vec2& p : originalCardPositions) keyed.emplace_back(random.Value(), p);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<glm::vec2> targets;
    for (const auto& [key, p] : keyed) targets.push_back(p);
    return targets;
}

void UI_FlipCardPanel::PlaySwap(const std::vector<glm::vec2>& targets) {
    // Stops the swap alone: the reveal sequence is still running the callback that called this.
    swapSequence.Kill();
    engine::Sequence sequence = engine::Sequence::Create();
    const size_t cards = std::min(cardTransforms.size(), targets.size());
    for (size_t i = 0; i < cards; ++i) {
        engine::ui::RectTransform* card = cardTransforms[i].Get();
        if (!card) continue;
        if (i > 0) sequence.AppendInterval(swapDelay);
        sequence.Append(engine::Tween::AnchorPos(card, targets[i], swapDuration)
                            .SetEase(swapEase)
                            .SetDelay(static_cast<float>(i) * 0.05f)
                            .OnComplete([this, i, ref = cardTransforms[i]] {
                                // The new place becomes the card's rest, which ResetAll and the
                                // next shuffle start from.
                                if (ref) originalCardPositions[i] = ref->anchoredPosition();
                            }));
    }
    sequence.OnComplete([this] { SetButtonsClickable(true); });
    sequence.SetLink(this);
    swapSequence = sequence;
}

void UI_FlipCardPanel::ResetAll() {
    // Stopped first, or a running tween would move the pieces again after they are put back.
    KillSequences();
    for (size_t i = 0; i < cardCover.size() && i < originalPositions.size(); ++i)
        if (cardCover[i]) cardCover[i]->SetAnchoredPosition(originalPositions[i]);
    for (size_t i = 0; i < cardTransforms.size() && i < originalCardPositions.size(); ++i)
        if (cardTransforms[i]) cardTransforms[i]->SetAnchoredPosition(originalCardPositions[i]);
}

void UI_FlipCardPanel::SetButtonsClickable(bool clickable) {
    for (const auto& button : cardButtons)
        if (button) button->interactable = clickable;
}

// ---- drawing ------------------------------------------------------------------------

void UI_FlipCardPanel::OnCardClicked(engine::ui::Button* button) {
    // Counted before the test: from 3, three clicks leave 2, 1 and 0 and turn a card; the fourth
    // gives -1 and shows only the tip.
    --drawTimes;
    if (drawTimes < 0) {
        if (UIManager::Instance) UIManager::Instance->ShowTips("没有抽奖次数了！");
        return;
    }
    button->interactable = false;
    if (engine::Transform* cover = button->transform()->Find("Cover"))
        cover->gameObject()->SetActive(false);
}
