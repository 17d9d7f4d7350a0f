#include "Frame/03_System/01_Save/SettingsData.h"

#include "engine/serialization/NrbfView.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;
using _02_Manager::LanguageType;

const std::string SaveFormat<SettingsData>::ClassName =
    "VeskStudio.Frame._03_System._01_Save.SettingsData";
const std::string SaveFormat<SettingsData>::LanguageTypeClassName =
    "VeskStudio.Frame._02_Manager.LanguageType";

const std::vector<std::string>& SaveFormat<SettingsData>::ExpectedClasses() {
    static const std::vector<std::string> names = {ClassName, LanguageTypeClassName};
    return names;
}

Graph SaveFormat<SettingsData>::Write(const SettingsData& s) {
    Graph g;
    ClassObject language{LanguageTypeClassName, kGameLibrary, {}};
    language.Add("value__", TypeInfo::Primitive(PrimitiveType::Int32),
                 static_cast<int32_t>(s.CurrentLanguageType));
    const ObjectRef languageRef = g.Add(std::move(language));
    ClassObject c{ClassName, kGameLibrary, {}};
    c.Add("CurrBgmVolume", TypeInfo::Primitive(PrimitiveType::Single), s.CurrBgmVolume)
        .Add("CurrSfxVolume", TypeInfo::Primitive(PrimitiveType::Single), s.CurrSfxVolume)
        .Add("IsVibrateOn", TypeInfo::Primitive(PrimitiveType::Boolean), s.IsVibrateOn)
        .Add("CurrentLanguageType", TypeInfo::Class(LanguageTypeClassName, kGameLibrary),
             languageRef)
        .Add("isChangeLanguage", TypeInfo::Primitive(PrimitiveType::Boolean), s.isChangeLanguage);
    g.root = g.Add(std::move(c));
    return g;
}

namespace {
/// The enum object's value; a language outside the enumeration is an error.
void ReadLanguage(const Graph& g, const Value& ref, LanguageType& out, std::string& error) {
    if (std::holds_alternative<std::monostate>(ref)) return;
    ClassView v(g, ref, SaveFormat<SettingsData>::LanguageTypeClassName, error);
    int32_t value = static_cast<int32_t>(out);
    v.Read("value__", value);
    if (!error.empty()) return;
    if (value < static_cast<int32_t>(LanguageType::Chinese) ||
        value > static_cast<int32_t>(LanguageType::ChineseTraditional)) {
        error = "CurrentLanguageType " + std::to_string(value) + " is not a language";
        return;
    }
    out = static_cast<LanguageType>(value);
}
}  // namespace

std::shared_ptr<SettingsData> SaveFormat<SettingsData>::Read(const Graph& g, std::string& error) {
    ClassView v(g, g.root, ClassName, error);
    if (!v.ok()) return nullptr;
    auto s = std::make_shared<SettingsData>();
    v.Read("CurrBgmVolume", s->CurrBgmVolume)
        .Read("CurrSfxVolume", s->CurrSfxVolume)
        .Read("IsVibrateOn", s->IsVibrateOn)
        .Read("isChangeLanguage", s->isChangeLanguage);
    if (v.ok()) ReadLanguage(g, v.Get("CurrentLanguageType"), s->CurrentLanguageType, error);
    return error.empty() ? s : nullptr;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
