#include "Scripts/PlayerDataFormat.h"

#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfView.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;

namespace {

const TypeInfo kInt32 = TypeInfo::Primitive(PrimitiveType::Int32);
const TypeInfo kBool = TypeInfo::Primitive(PrimitiveType::Boolean);
const TypeInfo kSingle = TypeInfo::Primitive(PrimitiveType::Single);
const TypeInfo kString = TypeInfo::String();

ClassObject NewClass(const char* name) {
    return ClassObject{name, kGameLibrary, {}};
}

const ListType& ListOf(const char* className) {
    static std::map<std::string, ListType> types;
    auto it = types.find(className);
    if (it == types.end())
        it = types.emplace(className, ListType::OfClass(className, kGameLibrary)).first;
    return it->second;
}

template <class T, class F>
Value WriteList(Graph& g, const char* className, const std::vector<std::shared_ptr<T>>& items,
                F writeItem) {
    std::vector<Value> values;
    for (const auto& item : items) values.push_back(item ? Value(writeItem(g, *item)) : Value());
    return AddList(g, ListOf(className), std::move(values));
}

/// Reads a list member into `out`; a null list reads as empty, null elements are skipped.
template <class T, class F>
void ReadList(ClassView& v, const char* member, const char* className,
              std::vector<std::shared_ptr<T>>& out, std::string& error, F readItem) {
    const Value& list = v.Get(member);
    if (!v.ok() || std::holds_alternative<std::monostate>(list)) return;
    auto items = ListItems(v.graph(), list, ListOf(className), error);
    if (!items) return;
    out.clear();
    for (const Value& item : *items)
        if (auto read = readItem(v.graph(), item, error)) out.push_back(std::move(read));
}

// ---- companion records -------------------------------------------------------------

ObjectRef WriteUnlock(Graph& g, const ScUnlockStatus& s) {
    ClassObject c = NewClass("ScUnlockStatus");
    c.Add("Id", kString, s.Id)
        .Add("CurrentExp", kInt32, s.CurrentExp)
        .Add("Unlocked", kBool, s.Unlocked);
    return g.Add(std::move(c));
}

std::shared_ptr<ScUnlockStatus> ReadUnlock(const Graph& g, const Value& ref, std::string& error) {
    ClassView v(g, ref, "ScUnlockStatus", error);
    if (!v.ok()) return nullptr;
    auto s = std::make_shared<ScUnlockStatus>();
    v.Read("Id", s->Id).Read("CurrentExp", s->CurrentExp).Read("Unlocked", s->Unlocked);
    return s;
}

ObjectRef WritePlace(Graph& g, const DiyScSlotPlaceDta& p) {
    ClassObject c = NewClass("DiyScSlotPlaceDta");
    c.Add("id", kInt32, p.id).Add("slotPosition", kInt32, p.slotPosition);
    return g.Add(std::move(c));
}

std::shared_ptr<DiyScSlotPlaceDta> ReadPlace(const Graph& g, const Value& ref, std::string& error) {
    ClassView v(g, ref, "DiyScSlotPlaceDta", error);
    if (!v.ok()) return nullptr;
    auto p = std::make_shared<DiyScSlotPlaceDta>();
    v.Read("id", p->id).Read("slotPosition", p->slotPosition);
    return p;
}

ObjectRef WriteDiy(Graph& g, const DiyScData& d) {
    ClassObject c = NewClass("DiyScData");
    c.Add("id", kInt32, d.id)
        .Add("isUnderWork", kBool, d.isUnderWork)
        .Add("isMaking", kBool, d.isMaking)
        .Add("isFinished", kBool, d.isFinished)
        .Add("hasNotified", kBool, d.hasNotified)
        .Add("DiyBallObjects", TypeInfo::SystemClass(ListOf("DiyScSlotPlaceDta").name),
             WriteList(g, "DiyScSlotPlaceDta", d.DiyBallObjects, WritePlace));
    return g.Add(std::move(c));
}

std::shared_ptr<DiyScData> ReadDiy(const Graph& g, const Value& ref, std::string& error) {
    ClassView v(g, ref, "DiyScData", error);
    if (!v.ok()) return nullptr;
    auto d = std::make_shared<DiyScData>();
    v.Read("id", d->id)
        .Read("isUnderWork", d->isUnderWork)
        .Read("isMaking", d->isMaking)
        .Read("isFinished", d->isFinished)
        .Read("hasNotified", d->hasNotified);
    ReadList(v, "DiyBallObjects", "DiyScSlotPlaceDta", d->DiyBallObjects, error, ReadPlace);
    return d;
}

ObjectRef WriteBall(Graph& g, const BallData& b) {
    ClassObject c = NewClass("BallData");
    c.Add("id", kInt32, b.id)
        .Add("ballName", kString, b.ballName)
        .Add("currentNum", kInt32, b.currentNum);
    return g.Add(std::move(c));
}

std::shared_ptr<BallData> ReadBall(const Graph& g, const Value& ref, std::string& error) {
    ClassView v(g, ref, "BallData", error);
    if (!v.ok()) return nullptr;
    auto b = std::make_shared<BallData>();
    v.Read("id", b->id).Read("ballName", b->ballName).Read("currentNum", b->currentNum);
    return b;
}

Value WriteShop(Graph& g, const std::shared_ptr<ShopBallRefreshData>& s) {
    if (!s) return {};
    std::vector<Value> ids(s->lastShopBallRefreshID.begin(), s->lastShopBallRefreshID.end());
    ClassObject c = NewClass("ShopBallRefreshData");
    c.Add("LastRefreshDate", kString, s->LastRefreshDate)
        .Add("canRefresh", kBool, s->canRefresh)
        .Add("lastShopBallRefreshID", TypeInfo::SystemClass(ListType::OfInt32().name),
             AddList(g, ListType::OfInt32(), std::move(ids)));
    return g.Add(std::move(c));
}

std::shared_ptr<ShopBallRefreshData> ReadShop(const Graph& g, const Value& ref,
                                              std::string& error) {
    ClassView v(g, ref, "ShopBallRefreshData", error);
    if (!v.ok()) return nullptr;
    auto s = std::make_shared<ShopBallRefreshData>();
    v.Read("LastRefreshDate", s->LastRefreshDate).Read("canRefresh", s->canRefresh);
    const Value& list = v.Get("lastShopBallRefreshID");
    if (v.ok() && !std::holds_alternative<std::monostate>(list)) {
        if (auto items = ListItems(g, list, ListType::OfInt32(), error))
            for (const Value& item : *items)
                if (const auto* n = std::get_if<int32_t>(&item))
                    s->lastShopBallRefreshID.push_back(*n);
    }
    return s;
}

Value WriteDaily(Graph& g, const std::shared_ptr<DailyRewardData>& d) {
    if (!d) return {};
    ClassObject c = NewClass("DailyRewardData");
    c.Add("LastClaimDate", kString, d->LastClaimDate)
        .Add("ClaimedCountToday", kInt32, d->ClaimedCountToday)
        .Add("specialClaimCount", kInt32, d->specialClaimCount);
    return g.Add(std::move(c));
}

std::shared_ptr<DailyRewardData> ReadDaily(const Graph& g, const Value& ref, std::string& error) {
    ClassView v(g, ref, "DailyRewardData", error);
    if (!v.ok()) return nullptr;
    auto d = std::make_shared<DailyRewardData>();
    v.Read("LastClaimDate", d->LastClaimDate)
        .Read("ClaimedCountToday", d->ClaimedCountToday)
        .Read("specialClaimCount", d->specialClaimCount);
    return d;
}

}  // namespace

// ---- PlayerData --------------------------------------------------------------------

const std::string SaveFormat<PlayerData>::ClassName = "PlayerData";

const std::vector<std::string>& SaveFormat<PlayerData>::ExpectedClasses() {
    static const std::vector<std::string> names = {"PlayerData",
                                                   "ScUnlockStatus",
                                                   "DiyScData",
                                                   "DiyScSlotPlaceDta",
                                                   "BallData",
                                                   "ShopBallRefreshData",
                                                   "DailyRewardData",
                                                   ListOf("ScUnlockStatus").name,
                                                   ListOf("DiyScData").name,
                                                   ListOf("DiyScSlotPlaceDta").name,
                                                   ListOf("BallData").name,
                                                   ListType::OfInt32().name};
    return names;
}

Graph SaveFormat<PlayerData>::Write(const PlayerData& d) {
    Graph g;
    ClassObject c = NewClass("PlayerData");
    c.Add("HighestScore", kInt32, d.HighestScore)
        .Add("lastPlayScore", kInt32, d.lastPlayScore)
        .Add("currentScId", kString, d.currentScId)
        .Add("currentScUnlockProgress", kSingle, d.currentScUnlockProgress)
        .Add("ballCoins", kInt32, d.ballCoins)
        .Add("Unlocks", TypeInfo::SystemClass(ListOf("ScUnlockStatus").name),
             WriteList(g, "ScUnlockStatus", d.Unlocks, WriteUnlock))
        .Add("DiyScDatas", TypeInfo::SystemClass(ListOf("DiyScData").name),
             WriteList(g, "DiyScData", d.DiyScDatas, WriteDiy))
        .Add("BallDatas", TypeInfo::SystemClass(ListOf("BallData").name),
             WriteList(g, "BallData", d.BallDatas, WriteBall))
        .Add("ShopBallRefreshData", TypeInfo::Class("ShopBallRefreshData", kGameLibrary),
             WriteShop(g, d.ShopBallRefreshData))
        .Add("lastPCEditorText", kString, d.lastPCEditorText)
        .Add("dailyRewardData", TypeInfo::Class("DailyRewardData", kGameLibrary),
             WriteDaily(g, d.dailyRewardData))
        .Add("booster001", kInt32, d.booster001)
        .Add("IsMakingDiySC", kBool, d.IsMakingDiySC)
        .Add("booster002", kInt32, d.booster002)
        .Add("booster003", kInt32, d.booster003)
        .Add("isGetStaterPack", kBool, d.isGetStaterPack);
    g.root = g.Add(std::move(c));
    return g;
}

std::shared_ptr<PlayerData> SaveFormat<PlayerData>::Read(const Graph& g, std::string& error) {
    ClassView v(g, g.root, ClassName, error);
    if (!v.ok()) return nullptr;
    auto d = std::make_shared<PlayerData>();
    v.Read("HighestScore", d->HighestScore)
        .Read("lastPlayScore", d->lastPlayScore)
        .Read("currentScId", d->currentScId)
        .Read("currentScUnlockProgress", d->currentScUnlockProgress)
        .Read("ballCoins", d->ballCoins)
        .Read("lastPCEditorText", d->lastPCEditorText)
        .Read("booster001", d->booster001)
        .Read("IsMakingDiySC", d->IsMakingDiySC)
        .Read("booster002", d->booster002)
        .Read("booster003", d->booster003)
        .Read("isGetStaterPack", d->isGetStaterPack);
    ReadList(v, "Unlocks", "ScUnlockStatus", d->Unlocks, error, ReadUnlock);
    ReadList(v, "DiyScDatas", "DiyScData", d->DiyScDatas, error, ReadDiy);
    ReadList(v, "BallDatas", "BallData", d->BallDatas, error, ReadBall);
    if (v.ok()) d->ShopBallRefreshData = ReadShop(g, v.Get("ShopBallRefreshData"), error);
    if (v.ok()) d->dailyRewardData = ReadDaily(g, v.Get("dailyRewardData"), error);
    return error.empty() ? d : nullptr;
}

// ---- PlayerSetting -----------------------------------------------------------------

const std::string SaveFormat<PlayerSetting>::ClassName = "PlayerSetting";

const std::vector<std::string>& SaveFormat<PlayerSetting>::ExpectedClasses() {
    static const std::vector<std::string> names = {"PlayerSetting"};
    return names;
}

Graph SaveFormat<PlayerSetting>::Write(const PlayerSetting& s) {
    Graph g;
    ClassObject c = NewClass("PlayerSetting");
    c.Add("isBGMOn", kBool, s.isBGMOn)
        .Add("isSFXOn", kBool, s.isSFXOn)
        .Add("isVibrationOn", kBool, s.isVibrationOn)
        .Add("versionCode", kString, s.versionCode);
    g.root = g.Add(std::move(c));
    return g;
}

std::shared_ptr<PlayerSetting> SaveFormat<PlayerSetting>::Read(const Graph& g, std::string& error) {
    ClassView v(g, g.root, ClassName, error);
    if (!v.ok()) return nullptr;
    auto s = std::make_shared<PlayerSetting>();
    v.Read("isBGMOn", s->isBGMOn)
        .Read("isSFXOn", s->isSFXOn)
        .Read("isVibrationOn", s->isVibrationOn)
        .Read("versionCode", s->versionCode);
    return error.empty() ? s : nullptr;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
