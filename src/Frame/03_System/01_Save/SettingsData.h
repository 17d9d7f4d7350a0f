#pragma once
// SettingsData: the framework's general settings record (volumes, vibration, language).
// The framework declares it for games that want it; this game keeps its switches in
// PlayerSetting and never creates or saves one. No field has an initial value of its own.

#include "Frame/02_Manager/06_Localization/LanguageType.h"
#include "Frame/03_System/01_Save/RecordFields.h"
#include "Frame/03_System/01_Save/SaveFormat.h"
#include "engine/serialization/Nrbf.h"

#include <memory>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

class SettingsData {
  public:
    float CurrBgmVolume = 0.0f;
    float CurrSfxVolume = 0.0f;
    bool IsVibrateOn = false;
    _02_Manager::LanguageType CurrentLanguageType = _02_Manager::LanguageType::Chinese;
    bool isChangeLanguage = false;
};

/// The language is written as .NET writes an enum: an object of the enum's class whose one
/// member "value__" is the Int32 value.
template <>
struct EnumRecord<_02_Manager::LanguageType> {
    static constexpr std::string_view ClassName = "VeskStudio.Frame._02_Manager.LanguageType";
    static constexpr auto First = _02_Manager::LanguageType::Chinese;
    static constexpr auto Last = _02_Manager::LanguageType::ChineseTraditional;
    static constexpr std::string_view Noun = "language";
};

template <>
struct RecordFields<SettingsData> {
    static constexpr std::string_view ClassName =
        "VeskStudio.Frame._03_System._01_Save.SettingsData";
    static constexpr auto fields =
        std::make_tuple(Field("CurrBgmVolume", &SettingsData::CurrBgmVolume),
                        Field("CurrSfxVolume", &SettingsData::CurrSfxVolume),
                        Field("IsVibrateOn", &SettingsData::IsVibrateOn),
                        Field("CurrentLanguageType", &SettingsData::CurrentLanguageType),
                        Field("isChangeLanguage", &SettingsData::isChangeLanguage));
};

template <>
struct SaveFormat<SettingsData> {
    static const std::string ClassName;
    static const std::string LanguageTypeClassName;
    static const std::vector<std::string>& ExpectedClasses();
    static engine::nrbf::Graph Write(const SettingsData& record);
    static std::shared_ptr<SettingsData> Read(const engine::nrbf::Graph& graph, std::string& error);
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
