// The text-link tools on a label with links: a tap on a link raises its event or opens its
// page, a tap beside it or on an unlisted id does nothing, the first of a repeated id wins,
// a camera canvas is looked up through the main camera, and a press reads the id.

#include "tests/engine/UiFixture.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Tools/02_SimpleUtils/SimpleHyperLinkHandler.h"
#include "Tools/02_SimpleUtils/SimpleTmpTool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VeskStudio::Tools::_02_SimpleUtils;
using VeskStudio::Frame::_02_Manager::EventManager;

namespace {

constexpr const char* kMarkup =
    "看<link=\"rules\">规则</link>，<link=\"site\">官网</link>，<link=\"gone\">旧页</link>，"
    "<link=\"bad\">坏链</link>，或<link=\"wrong\">错事</link>";

struct SimpleTmpToolTest : UiFixture {
    std::vector<std::string> raised;
    engine::ui::Text* label = nullptr;

    void SetUp() override {
        engine::GameObject::Create("Root")->AddComponent<EventManager>()->Init();
        for (const char* name : {"OnShowRules", "OnShowRulesAgain"})
            EventManager::Instance->AddListener(
                name, engine::Delegate<void()>([this, name] { raised.emplace_back(name); }));
        EventManager::Instance->AddListener("OnScore",
                                            engine::Delegate<void(int32_t)>([](int32_t) {}));
    }
    /// The label with the tool, built as a layout builds it: every field set before the
    /// tool is created.
    SimpleTmpTool* Build(CanvasCameraType type = CanvasCameraType::overlay) {
        static CanvasCameraType cameraType;
        cameraType = type;
        static const engine::Prefab prefab{
            "label", [](engine::GameObject& go) {
                auto* rt = go.ReplaceTransform<engine::ui::RectTransform>();
                rt->Place({0.5f, 0.5f}, {0, 0}, {1000, 120});
                auto* text = go.AddComponent<engine::ui::Text>();
                text->fontSize = 60.0f;
                text->SetText(kMarkup);
                auto* tool = go.AddComponent<SimpleTmpTool>();
                tool->canvasCameraType = cameraType;
                tool->links = {
                    {"rules", LinkType::InnerGame, "", "OnShowRules"},
                    {"site", LinkType::OuterUrl, "https://beadmerge.example/", ""},
                    {"rules", LinkType::InnerGame, "", "OnShowRulesAgain"},  // a repeat: ignored
                    {"bad", LinkType::OuterUrl, "file:///etc/hosts", ""},
                    {"wrong", LinkType::InnerGame, "", "OnScore"},  // its event carries a score
                };
            }};
        engine::GameObject* go = engine::Instantiate(prefab, root);
        label = go->GetComponent<engine::ui::Text>();
        h.RunFrames(1);
        return go->GetComponent<SimpleTmpTool>();
    }
    glm::vec2 CentreOf(const char* id) {
        for (int i = 0; i < label->LinkCount(); ++i)
            if (label->LinkId(i) == id) return label->LinkScreenRects(i).at(0).center();
        ADD_FAILURE() << "no link " << id;
        return {};
    }
    void TapOn(glm::vec2 at) {
        h.input().Tap(at);
        h.RunFrames(3);
    }
};

TEST_F(SimpleTmpToolTest, IndexesItsLinksByIdAndTheFirstOfARepeatedIdWins) {
    SimpleTmpTool* tool = Build();
    ASSERT_EQ(tool->linkDictionary.size(), 4u);
    EXPECT_EQ(tool->linkDictionary.at("rules").EventActionName, "OnShowRules");
    EXPECT_EQ(tool->label.Get(), label) << "its own object's label";
}

TEST_F(SimpleTmpToolTest, ATapOnAnInnerLinkRaisesItsEventAndOnAnOuterOneOpensItsPage) {
    Build();
    TapOn(CentreOf("rules"));
    EXPECT_EQ(raised, std::vector<std::string>{"OnShowRules"});
    EXPECT_TRUE(h.device().openedUrls.empty());
    TapOn(CentreOf("site"));
    EXPECT_EQ(h.device().openedUrls, std::vector<std::string>{"https://beadmerge.example/"});
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(SimpleTmpToolTest, TapsBesideALinkOnAnUnlistedIdOrABadAddressDoNothing) {
    Build();
    const engine::ui::Rect first = label->LinkScreenRects(0).at(0);
    TapOn({first.min.x - 30, first.center().y});  // "看", before every link
    TapOn(CentreOf("gone"));                      // marked up, but not in the list
    TapOn(CentreOf("bad"));                       // a file address: refused
    TapOn(CentreOf("wrong"));                     // an event of another shape: logged
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(h.device().openedUrls.empty());
    EXPECT_TRUE(h.log().Contains("refused to open a non-web address"));
    EXPECT_TRUE(h.log().Contains("OnScore"));
}

TEST_F(SimpleTmpToolTest, ACameraCanvasFindsItsLinksThroughTheMainCameraOnly) {
    auto* eye = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    eye->gameObject()->tag = "MainCamera";
    eye->transform()->SetPosition({3, 4, -20});
    canvas->renderMode = engine::ui::RenderMode::ScreenCamera;
    canvas->worldCamera = eye;
    canvas->planeDistance = 50.0f;
    SimpleTmpTool* tool = Build(CanvasCameraType::camera);
    EXPECT_EQ(tool->mainCamera.Get(), eye);
    TapOn(CentreOf("rules"));
    EXPECT_EQ(raised, std::vector<std::string>{"OnShowRules"});
    tool->canvasCameraType = CanvasCameraType::overlay;  // told wrongly how it is seen
    TapOn(CentreOf("rules"));
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(SimpleTmpToolTest, APressOnALinkIsReadByTheHyperLinkHandlerAndNothingElseHappens) {
    Build();
    auto* reader = label->gameObject()->AddComponent<SimpleHyperLinkHandler>();
    ASSERT_EQ(reader->label.Get(), label);
    label->gameObject()->GetComponent<SimpleTmpTool>()->SetEnabled(false);
    h.input().Press(CentreOf("site"));
    h.RunFrames(2);
    EXPECT_EQ(reader->pressedLinkId(), "site");
    h.input().Release();
    h.RunFrames(2);
    const engine::ui::Rect first = label->LinkScreenRects(0).at(0);
    h.input().Press({first.min.x - 30, first.center().y});
    h.RunFrames(2);
    EXPECT_EQ(reader->pressedLinkId(), "");
    h.input().Release();
    h.RunFrames(2);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(h.device().openedUrls.empty());
}

}  // namespace
