#include "Scripts/PlayerDataJson.h"

using engine::json::Json;

namespace {

template <class T, class F>
Json Array(const std::vector<std::shared_ptr<T>>& items, F toJson) {
    Json out = Json::array();
    for (const auto& item : items) out.push_back(item ? toJson(*item) : Json());
    return out;
}

Json UnlockJson(const ScUnlockStatus& s) {
    return {{"Id", s.Id}, {"CurrentExp", s.CurrentExp}, {"Unlocked", s.Unlocked}};
}
Json PlaceJson(const DiyScSlotPlaceDta& p) {
    return {{"id", p.id}, {"slotPosition", p.slotPosition}};
}
Json DiyJson(const DiyScData& d) {
    return {{"id", d.id},
            {"isUnderWork", d.isUnderWork},
            {"isMaking", d.isMaking},
            {"isFinished", d.isFinished},
            {"hasNotified", d.hasNotified},
            {"DiyBallObjects", Array(d.DiyBallObjects, PlaceJson)}};
}
Json BallJson(const BallData& b) {
    return {{"id", b.id}, {"ballName", b.ballName}, {"currentNum", b.currentNum}};
}
Json ShopJson(const std::shared_ptr<ShopBallRefreshData>& s) {
    if (!s) return nullptr;
    return {{"LastRefreshDate", s->LastRefreshDate},
            {"canRefresh", s->canRefresh},
            {"lastShopBallRefreshID", s->lastShopBallRefreshID}};
}
Json DailyJson(const std::shared_ptr<DailyRewardData>& d) {
    if (!d) return nullptr;
    return {{"LastClaimDate", d->LastClaimDate},
            {"ClaimedCountToday", d->ClaimedCountToday},
            {"specialClaimCount", d->specialClaimCount},
            {"NormalRewardResult", d->NormalRewardResult()},
            {"SpecialRewardResult", d->SpecialRewardResult()}};
}

/// Sets `out` from j[key] when it is there and not null; a wrong type throws.
template <class T>
void Field(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

template <class T, class F>
void List(const Json& j, const char* key, std::vector<std::shared_ptr<T>>& out, F fromJson) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    out.clear();
    for (const Json& item : it->get_ref<const Json::array_t&>())
        if (!item.is_null()) out.push_back(fromJson(item));
}

std::shared_ptr<ScUnlockStatus> UnlockFrom(const Json& j) {
    auto s = std::make_shared<ScUnlockStatus>();
    Field(j, "Id", s->Id);
    Field(j, "CurrentExp", s->CurrentExp);
    Field(j, "Unlocked", s->Unlocked);
    return s;
}
std::shared_ptr<DiyScSlotPlaceDta> PlaceFrom(const Json& j) {
    auto p = std::make_shared<DiyScSlotPlaceDta>();
    Field(j, "id", p->id);
    Field(j, "slotPosition", p->slotPosition);
    return p;
}
std::shared_ptr<DiyScData> DiyFrom(const Json& j) {
    auto d = std::make_shared<DiyScData>();
    Field(j, "id", d->id);
    Field(j, "isUnderWork", d->isUnderWork);
    Field(j, "isMaking", d->isMaking);
    Field(j, "isFinished", d->isFinished);
    Field(j, "hasNotified", d->hasNotified);
    List(j, "DiyBallObjects", d->DiyBallObjects, PlaceFrom);
    return d;
}
std::shared_ptr<BallData> BallFrom(const Json& j) {
    auto b = std::make_shared<BallData>();
    Field(j, "id", b->id);
    Field(j, "ballName", b->ballName);
    Field(j, "currentNum", b->currentNum);
    return b;
}
std::shared_ptr<ShopBallRefreshData> ShopFrom(const Json& j) {
    auto s = std::make_shared<ShopBallRefreshData>();
    Field(j, "LastRefreshDate", s->LastRefreshDate);
    Field(j, "canRefresh", s->canRefresh);
    Field(j, "lastShopBallRefreshID", s->lastShopBallRefreshID);
    return s;
}
std::shared_ptr<DailyRewardData> DailyFrom(const Json& j) {
    auto d = std::make_shared<DailyRewardData>();
    Field(j, "LastClaimDate", d->LastClaimDate);
    Field(j, "ClaimedCountToday", d->ClaimedCountToday);
    Field(j, "specialClaimCount", d->specialClaimCount);
    return d;
}

}  // namespace

Json PlayerDataJson::ToJson(const PlayerData& d) {
    return {{"HighestScore", d.HighestScore},
            {"lastPlayScore", d.lastPlayScore},
            {"currentScId", d.currentScId},
            {"currentScUnlockProgress", engine::json::FloatNumber(d.currentScUnlockProgress)},
            {"ballCoins", d.ballCoins},
            {"Unlocks", Array(d.Unlocks, UnlockJson)},
            {"DiyScDatas", Array(d.DiyScDatas, DiyJson)},
            {"BallDatas", Array(d.BallDatas, BallJson)},
            {"ShopBallRefreshData", ShopJson(d.ShopBallRefreshData)},
            {"lastPCEditorText", d.lastPCEditorText},
            {"dailyRewardData", DailyJson(d.dailyRewardData)},
            {"booster001", d.booster001},
            {"IsMakingDiySC", d.IsMakingDiySC},
            {"booster002", d.booster002},
            {"booster003", d.booster003},
            {"isGetStaterPack", d.isGetStaterPack}};
}

std::shared_ptr<PlayerData> PlayerDataJson::FromText(const std::string& text, std::string& error) {
    std::optional<Json> j = engine::json::Parse(text, &error);
    if (!j) return nullptr;
    if (!j->is_object()) {
        error = "a player record is a JSON object";
        return nullptr;
    }
    auto d = std::make_shared<PlayerData>();
    try {
        Field(*j, "HighestScore", d->HighestScore);
        Field(*j, "lastPlayScore", d->lastPlayScore);
        Field(*j, "currentScId", d->currentScId);
        Field(*j, "currentScUnlockProgress", d->currentScUnlockProgress);
        Field(*j, "ballCoins", d->ballCoins);
        List(*j, "Unlocks", d->Unlocks, UnlockFrom);
        List(*j, "DiyScDatas", d->DiyScDatas, DiyFrom);
        List(*j, "BallDatas", d->BallDatas, BallFrom);
        if (auto it = j->find("ShopBallRefreshData"); it != j->end() && !it->is_null())
            d->ShopBallRefreshData = ShopFrom(*it);
        Field(*j, "lastPCEditorText", d->lastPCEditorText);
        if (auto it = j->find("dailyRewardData"); it != j->end() && !it->is_null())
            d->dailyRewardData = DailyFrom(*it);
        Field(*j, "booster001", d->booster001);
        Field(*j, "IsMakingDiySC", d->IsMakingDiySC);
        Field(*j, "booster002", d->booster002);
        Field(*j, "booster003", d->booster003);
        Field(*j, "isGetStaterPack", d->isGetStaterPack);
    } catch (const Json::exception& e) {
        error = e.what();
        return nullptr;
    }
    return d;
}
