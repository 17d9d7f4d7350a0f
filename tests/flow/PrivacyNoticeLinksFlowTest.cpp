// The privacy notice's 《用户协议》 and 《隐私政策》 tapped as a player taps them: each opens
// its page and leaves the notice up; the words beside them open nothing; a drag on the
// notice still scrolls it, and the links at its end work once scrolled into view.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/01_Base/GameConst.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace panels = content::panels;
using VeskStudio::Frame::_01_Base::GameConst;

const std::string kNoticeView = panels::kPrivacyNoticeView;

struct PrivacyNoticeLinks : testing::Test {
    engine::testing::Harness h;
    engine::ui::Text* notice = nullptr;

    void SetUp() override {
        UI_FirstStartGuide::MarkAllFinished();  // the tutorial has its own tests
        content::RegisterScenes(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(content::kBootScene));
        h.RunFor(0.5f);
        ASSERT_TRUE(h.IsVisible(panels::kPrivacyPanel));
        engine::GameObject* text = h.Find(panels::kPrivacyNoticeText);
        ASSERT_NE(text, nullptr);
        notice = text->GetComponent<engine::ui::Text>();
        ASSERT_NE(notice, nullptr);
    }
    /// Where the `occurrence`-th link tagged `id` is drawn (its first line).
    engine::ui::Rect LinkRect(const std::string& id, int occurrence) {
        for (int i = 0; i < notice->LinkCount(); ++i)
            if (notice->LinkId(i) == id && occurrence-- == 0)
                return notice->LinkScreenRects(i).at(0);
        ADD_FAILURE() << "no such link " << id;
        return {};
    }
    void TapAt(glm::vec2 at) {
        h.input().Tap(at);
        h.RunFrames(3);
    }
    bool InView(const engine::ui::Rect& r) {
        auto* view = static_cast<engine::ui::RectTransform*>(h.Find(kNoticeView)->transform());
        const engine::ui::Rect v = view->ScreenRect();
        return v.Contains(r.min) && v.Contains(r.max);
    }
};

TEST_F(PrivacyNoticeLinks, EachLinkOpensItsPageAndTheNoticeStaysUp) {
    ASSERT_EQ(notice->LinkCount(), 4) << "both documents, named at the top and at the end";
    const engine::ui::Rect agreement = LinkRect(panels::kAgreementLinkId, 0);
    const engine::ui::Rect policy = LinkRect(panels::kPolicyLinkId, 0);
    ASSERT_TRUE(InView(agreement));
    ASSERT_TRUE(InView(policy));

    TapAt(agreement.center());
    TapAt({agreement.max.x + 20, agreement.center().y});  // "和", between the two
    TapAt({agreement.min.x - 20, agreement.center().y});  // "读", before the first
    TapAt(policy.center());
    EXPECT_EQ(h.device().openedUrls,
              (std::vector<std::string>{panels::kAgreementUrl, panels::kPolicyUrl}));
    EXPECT_TRUE(h.IsVisible(panels::kPrivacyPanel));
    EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckPrivacyPopup), "") << "nothing agreed yet";

    ASSERT_TRUE(h.Tap(panels::kPrivacyAgreeBtn));
    EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckPrivacyPopup), GameConst::PrivacyPopupPass);
    EXPECT_EQ(h.device().openedUrls.size(), 2u);
}

TEST_F(PrivacyNoticeLinks, ADragOnTheNoticeScrollsItAndTheClosingLinksWorkInView) {
    const engine::ui::Rect before = LinkRect(panels::kPolicyLinkId, 1);
    EXPECT_FALSE(InView(before)) << "the closing sentence starts below the view";
    ASSERT_TRUE(h.Drag(kNoticeView, {0, 1400}, 20));
    h.RunFor(1.0f);
    EXPECT_TRUE(h.device().openedUrls.empty()) << "a drag over the links follows none";
    const engine::ui::Rect after = LinkRect(panels::kPolicyLinkId, 1);
    EXPECT_GT(after.min.y, before.min.y + 300) << "the notice scrolled up";
    ASSERT_TRUE(InView(after));
    TapAt(after.center());
    EXPECT_EQ(h.device().openedUrls, std::vector<std::string>{panels::kPolicyUrl});
}

}  // namespace
