#include "content/panels/PrivacyPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/ui/Style.h"

#include "Scripts/UI/UI_PravacyPanel.h"
#include "Tools/02_SimpleUtils/SimpleTmpTool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content {

namespace {

namespace ui = engine::ui;

namespace tools = VeskStudio::Tools::_02_SimpleUtils;

constexpr const char* kAgreementWords = "《用户协议》";
constexpr const char* kPolicyWords = "《隐私政策》";

/// The publisher's pages for the two documents the notice names.
std::vector<tools::LinkSetting> NoticeLinks() {
    // Each id must equal the one NoticeText puts in the markup, so both take it from the same
    // panels constant.
    return {
        {panels::kAgreementLinkId, tools::LinkType::OuterUrl, panels::kAgreementUrl, ""},
        {panels::kPolicyLinkId, tools::LinkType::OuterUrl, panels::kPolicyUrl, ""},
    };
}

std::string NoticeText() {
    const std::string agreement = style::LinkMarkup(panels::kAgreementLinkId, kAgreementWords);
    const std::string policy = style::LinkMarkup(panels::kPolicyLinkId, kPolicyWords);
    return "欢迎来到《珠光宝气》！\n\n"
           "我们非常重视你的个人信息和隐私保护。在你开始游戏前，请仔细阅读" +
           agreement + "和" + policy +
           "，以及以下说明：\n\n"
           "一、我们收集的信息\n"
           "为了让你登录游戏、保存进度并观看奖励视频，我们会在你同意后启用发行平台登录服务和广告服"
           "务。"
           "登录时，发行平台会向我们提供你的昵称和账号标识；广告服务可能读取设备型号、系统版本等设"
           "备信息，用于投放和统计广告。\n\n"
           "二、信息的使用\n"
           "账号标识只用于识别你的游戏进度和兑换礼包；你的游戏进度保存在本设备上，我们不会上传。\n"
           "\n"
           "三、未成年人保护\n"
           "根据国家规定，我们会通过发行平台进行实名认证和防沉迷检查，未成年人的游戏时间将受到限制"
           "。\n\n"
           "四、你的权利\n"
           "你可以随时在设置中查看你的用户编号。拒绝本说明将无法进入游戏，下次打开时我们会再次询问"
           "你。\n\n"
           "点击“同意”即表示你已阅读并同意" +
           agreement + "和" + policy + "。";
}

/// The notice in a clipped, vertically scrolling view.
void BuildNotice(engine::Transform* card) {
    ui::Image* inset = style::Panel(card, panels::privacy::kNotice,
                                    {{0.5f, 1.0f}, {0, -180}, {760, 900}}, style::Surface::Inset);
    // The view fills the inset with a centred pivot, which the scroll's bounds expect.
    ui::RectTransform* viewRect =
        ui::RectTransform::Create(panels::privacy::kView, inset->transform());
    viewRect->Stretch();
    engine::GameObject* view = viewRect->gameObject();
    view->AddComponent<ui::RectMask>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->movementType = ui::ScrollRect::MovementType::Clamped;
    ui::RectTransform* content =
        ui::RectTransform::Create(panels::privacy::kContent, view->transform());
    content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1500});
    scroll->content = content;
    ui::Text* text = style::Body(content, panels::kNoticeTextName, NoticeText(),
                                 {{0.5f, 1.0f}, {0, -30}, {700, 1440}});
    text->alignment = ui::TextAlignment::UpperLeft;
    // Taps on the notice reach its links; drags still scroll the view above it.
    text->raycastTarget = true;
    auto* links = text->gameObject()->AddComponent<tools::SimpleTmpTool>();
    links->canvasCameraType = tools::CanvasCameraType::overlay;
    links->links = NoticeLinks();
    text->fontSize = 36.0f;
    text->wrap = true;
    // The content is as tall as the notice needs, so the end can always be scrolled to.
    const float height = std::max(900.0f, text->PreferredSize().y + 60.0f);
    content->SetSizeDelta({0, height});
    static_cast<ui::RectTransform*>(text->gameObject()->transform())
        ->SetSizeDelta({700, height - 60.0f});
}

void BuildPrivacyPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    auto* panel = go.AddComponent<UI_PravacyPanel>();

    ui::Image* card =
        style::Panel(root, panels::privacy::kCard, {{0.5f, 0.5f}, {0, 0}, {860, 1400}});
    engine::Transform* c = card->transform();
    style::Title(c, "title", "用户协议与隐私政策", {{0.5f, 1.0f}, {0, -70}, {780, 90}});
    BuildNotice(c);
    panel->closeBtn = style::SecondaryButton(c, panels::kRefuseBtn, "拒绝",
                                             {{0.5f, 0.0f}, {-190, 90}, {320, 130}});
    panel->agreeBtn =
        style::PrimaryButton(c, panels::kAgreeBtn, "同意", {{0.5f, 0.0f}, {190, 90}, {320, 130}});
}

}  // namespace

const engine::Prefab& PrivacyPanelPrefab() {
    static const engine::Prefab prefab{panels::kPrivacyPanelName, BuildPrivacyPanel};
    return prefab;
}

}  // namespace content
