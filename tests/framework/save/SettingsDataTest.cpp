// The framework's SettingsData record in its save file.

#include "Frame/03_System/01_Save/SaveManager.h"
#include "Frame/03_System/01_Save/SettingsData.h"
#include "SaveTestSupport.h"
#include "engine/io/Files.h"
#include "engine/serialization/NrbfReader.h"

#include <gtest/gtest.h>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
using VeskStudio::Frame::_02_Manager::LanguageType;
using Format = SaveFormat<SettingsData>;

// Restart ends the engine and resets SaveManager before the files are copied onto a fresh engine,
// so what LoadSetting returns has to come from disk. 0.25 and 0.75 are exact in binary, which is
// why the volumes can be compared without a tolerance.
TEST(SettingsData, EveryFieldRoundTripsThroughASettingFile) {
    savetest::RestartableHarness h;
    auto saved = std::make_shared<SettingsData>();
    saved->CurrBgmVolume = 0.25f;
    saved->CurrSfxVolume = 0.75f;
    saved->IsVibrateOn = true;
    saved->CurrentLanguageType = LanguageType::Vietnamese;
    saved->isChangeLanguage = true;
    SaveManager::SaveSetting(saved, "settingsData");
    h.Restart();
    const auto loaded = SaveManager::LoadSetting<SettingsData>("settingsData");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CurrBgmVolume, 0.25f);
    EXPECT_EQ(loaded->CurrSfxVolume, 0.75f);
    EXPECT_TRUE(loaded->IsVibrateOn);
    EXPECT_EQ(loaded->CurrentLanguageType, LanguageType::Vietnamese);
    EXPECT_TRUE(loaded->isChangeLanguage);

    // The language is an enum object, as a .NET reader expects it.
    const auto bytes = engine::ReadFileBytes(h.dataDir() / "settingData" / "settingsData").value();
    const auto graph = engine::nrbf::Reader::Read(bytes, {Format::ExpectedClasses(), {}});
    ASSERT_TRUE(graph);
    // The member holds a reference and the enum is a class object of its own, so the id has to be
    // followed through the graph. An inline integer here would make std::get throw.
    const auto* language = graph->FindClass(std::get<engine::nrbf::ObjectRef>(
        graph->FindClass(graph->root)->Find("CurrentLanguageType")->value));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->name, "VeskStudio.Frame._02_Manager.LanguageType");
    // Vietnamese was saved above, and its underlying value is 5.
    EXPECT_EQ(std::get<int32_t>(language->Find("value__")->value), 5);
}

// Writes a default record, then changes the language inside the graph, because 42 has to reach
// Read as file data. Read must return null and name both the field and the value.
TEST(SettingsData, ALanguageOutsideTheEnumerationIsAnError) {
    engine::nrbf::Graph graph = Format::Write(SettingsData());
    for (auto& [id, object] : graph.objects())
        if (auto* c = std::get_if<engine::nrbf::ClassObject>(&object);
            c && c->name == Format::LanguageTypeClassName)
            c->members[0].value = int32_t{42};
    std::string error;
    EXPECT_EQ(Format::Read(graph, error), nullptr);
    EXPECT_EQ(error, "CurrentLanguageType 42 is not a language");
}

}  // namespace
