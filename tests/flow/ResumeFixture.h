#pragma once
// The game started, stopped and started again on one data directory, as a player's phone
// does when the system kills the app: a fresh harness on the same directory is the game
// started anew. With helpers to play drops, read the board and take the resume.

#include "content/Content.h"
#include "content/game/GameScene.h"
#include "content/panels/PanelPaths.h"
#include "tests/FirstStart.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoardSnapshot.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/BoardSnapshotter.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace resume_flow {

namespace fs = std::filesystem;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;
namespace panels = content::panels;

inline const std::string kMain = panels::kMainPanel;
inline const std::string kResumeBtn = kMain + "/" + panels::main::kResumeGameBtn;
inline const std::string kStartBtn = kMain + "/" + panels::main::kStartGameBtn;
inline const std::string kConfirm = panels::Path(kMain, panels::main::kResumeConfirm);
inline const std::string kConfirmYes =
    panels::Path(kConfirm, panels::main::kResumeCard, panels::main::kResumeConfirmYesBtn);
inline const std::string kConfirmNo =
    panels::Path(kConfirm, panels::main::kResumeCard, panels::main::kResumeConfirmNoBtn);
inline const std::string kInGame = panels::kInGamePanel;

struct ResumeTest : testing::Test {
    fs::path dir;
    std::unique_ptr<engine::testing::Harness> h;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("beadmerge-resume-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Start();
    }
    void TearDown() override {
        h.reset();
        SaveManager::Reset();
        fs::remove_all(dir);
    }

    /// The game started on the data directory, at the main panel.
    void Start() {
        SaveManager::Reset();  // a new process holds no cached records
        h = std::make_unique<engine::testing::Harness>(
            engine::testing::HarnessOptions{.dataDir = dir});
        ASSERT_TRUE(first_start::BootReturningPlayer(*h));
        h->RunFor(0.5f);
        ASSERT_NE(h->Find(kMain), nullptr);
    }
    /// The process gone without a word (nothing runs at its end) and the game started again.
    void Restart() {
        h.reset();
        Start();
    }
    void EnterBoard(const std::string& button) {
        ASSERT_TRUE(h->Tap(button));
        ASSERT_TRUE(
            h->RunUntil([&] { return h->Find(kInGame) != nullptr && Snapshotter(); }, 3.0f));
        h->RunFrames(2);
    }
    void NewGame() { EnterBoard(kStartBtn); }
    void Resume() { EnterBoard(kResumeBtn); }

    BoardSnapshotter* Snapshotter() { return BoardSnapshotter::Instance.Get(); }
    BallManager& Balls() {
        return *h->Find(content::board::kManagersPath)->GetComponent<BallManager>();
    }
    GameOverManager& GameOver() {
        return *h->Find(content::board::kManagersPath)->GetComponent<GameOverManager>();
    }

    /// A finger put down and lifted at world x: the bead drops straight down there.
    void DropAt(float x, float settleSeconds = 0.6f) {
        glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(
            {x, content::BoardLayout::kSpawnY - 1.0f, 0.0f});
        h->input().Tap({s.x, s.y});
        h->RunFor(settleSeconds);
    }
    /// A seeded list of drops across the container.
    void PlayDrops(int n, float settleSeconds = 0.6f) {
        static const float xs[] = {-3.5f, 2.0f, -0.5f, 3.8f, 0.9f, -2.2f, 4.4f, -4.3f, 1.6f, -1.1f};
        for (int i = 0; i < n; ++i) DropAt(xs[i % 10], settleSeconds);
    }
    /// Runs until no bead moves faster than `speed`; false if that takes over `maxSeconds`.
    bool RunUntilAtRest(float speed = 0.01f, float maxSeconds = 20.0f) {
        return h->RunUntil(
            [&] {
                for (const BeadSnapshot& b : Snapshotter()->Capture().beads)
                    if (glm::length(b.velocity) > speed || glm::length(b.spin) > speed * 4.0f)
                        return false;
                return true;
            },
            maxSeconds);
    }
    /// The board as the file holds it now.
    BoardSnapshot OnDisk() {
        std::optional<BoardSnapshot> s = BoardSnapshotStore::Read();
        EXPECT_TRUE(s.has_value()) << "no readable snapshot in " << dir;
        return s.value_or(BoardSnapshot{});
    }
    bool SnapshotExists() { return fs::exists(dir / BoardSnapshotStore::kFileName); }
};

/// Beads of the same kinds in the same order, each within `tolerance` of its place, plus
/// what it covers in `stepSeconds` at its speed (a resumed run's fixed steps may fall one
/// step earlier or later within the frames than the original's).
inline void ExpectSameBeads(const std::vector<BeadSnapshot>& want,
                            const std::vector<BeadSnapshot>& got, float tolerance,
                            const std::string& when, float stepSeconds = 0.0f) {
    ASSERT_EQ(got.size(), want.size()) << when;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << when << ", bead " << i;
        EXPECT_LE(glm::length(got[i].position - want[i].position),
                  tolerance + glm::length(want[i].velocity) * stepSeconds)
            << when << ", bead " << i << " of kind " << static_cast<int>(want[i].kind);
    }
}

}  // namespace resume_flow
