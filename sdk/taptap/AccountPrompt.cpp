#include "sdk/taptap/AccountPrompt.h"

#include "sdk/taptap/OverlayParts.h"

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"

namespace taptap {

AccountPrompt* AccountPrompt::Create(engine::Transform* parent, const Account& account) {
    auto* rect = parts::OverlayCanvas(kName, parent, kSortingOrder);
    auto* prompt = rect->gameObject()->AddComponent<AccountPrompt>();
    prompt->Build(account);
    return prompt;
}

void AccountPrompt::Build(const Account& account) {
    engine::Transform* root = gameObject()->transform();
    parts::Scrim(root);
    // A sheet rising from the bottom edge, as system account pickers do.
    engine::ui::Image* sheet =
        parts::Box(root, kSheet, {0.5f, 0.0f}, {0, -40}, {1080, 1000}, parts::kSheet, 56.0f);
    engine::Transform* s = sheet->gameObject()->transform();
    engine::ui::Image* head =
        parts::Box(s, "title", {0.5f, 1.0f}, {0, -80}, {900, 80}, {0, 0, 0, 0}, 0.0f);
    head->raycastTarget = false;
    parts::Label(head->gameObject()->transform(), "使用发行平台账号登录", 44.0f, parts::kInk);

    engine::ui::Image* avatar =
        parts::Box(s, "avatar", {0.5f, 1.0f}, {0, -230}, {150, 150}, parts::kBrand, 75.0f);
    avatar->raycastTarget = false;
    // The name's first character, whole: a Chinese one is three bytes of UTF-8.
    size_t first = account.name.empty() ? 0 : 1;
    while (first < account.name.size() && (account.name[first] & 0xC0) == 0x80) ++first;
    const std::string initial = first ? account.name.substr(0, first) : "?";
    parts::Label(avatar->gameObject()->transform(), initial, 64.0f, parts::kWhite);
    engine::ui::Image* name =
        parts::Box(s, "accountName", {0.5f, 1.0f}, {0, -390}, {900, 70}, {0, 0, 0, 0}, 0.0f);
    name->raycastTarget = false;
    parts::Label(name->gameObject()->transform(), account.name, 48.0f, parts::kInk);
    engine::ui::Image* hint =
        parts::Box(s, "scope", {0.5f, 1.0f}, {0, -470}, {900, 50}, {0, 0, 0, 0}, 0.0f);
    hint->raycastTarget = false;
    parts::Label(hint->gameObject()->transform(), "将获取你的公开信息（昵称、头像）", 32.0f,
                 parts::kInkSoft);

    parts::Button(s, kLoginBtn, "登录", {0.5f, 0.0f}, {0, 250}, {760, 130}, parts::kBrand,
                  parts::kWhite)
        ->onClick.Add(engine::Bind(this, &AccountPrompt::OnLoginClicked));
    parts::Button(s, kCancelBtn, "取消", {0.5f, 0.0f}, {0, 100}, {760, 110}, parts::kGrey,
                  parts::kInk)
        ->onClick.Add(engine::Bind(this, &AccountPrompt::OnCancelClicked));
}

void AccountPrompt::OnLoginClicked() {
    // The first tap decides. A later tap on either button cannot change a choice the owner may
    // already have read.
    if (choice_ == Choice::Pending) choice_ = Choice::Login;
}

void AccountPrompt::OnCancelClicked() {
    if (choice_ == Choice::Pending) choice_ = Choice::Cancel;
}

}  // namespace taptap
