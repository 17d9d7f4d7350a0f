#include "apps/autoplay/DropReplay.h"

#include "apps/autoplay/BoardWatch.h"
#include "apps/autoplay/FrameFigures.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_MainPanel.h"
#include "engine/app/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace autoplay {

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::LoadSceneManager;

constexpr int kSettleFrames = 300;    // 5 s still after the last drop
constexpr int kMaxTailFrames = 3600;  // a pile that never settles still ends
constexpr float kStillSpeed = 0.05f;

bool PileIsStill(BallManager& balls) {
    for (const auto& child : balls.ballParent->gameObject()->children()) {
        const Ball* b = child->GetComponent<Ball>();
        if (b && b->CanBeMerged() && b->rb && glm::length(b->rb->velocity()) > kStillSpeed)
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<Drop>> ParseDrops(const std::string& text, std::string& error) {
    std::vector<Drop> drops;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos ||
            line[line.find_first_not_of(" \t")] == '#')
            continue;
        std::istringstream fields(line);
        Drop d;
        int kind = 0;
        std::string rest;
        if (!(fields >> d.frame >> d.x >> kind) || (fields >> rest) || kind < 1 || kind > 12) {
            error = fmt::format("line {}: expected 'frame x kind' with kind 1..12, got '{}'",
                                number, line);
            return std::nullopt;
        }
        if (!drops.empty() && d.frame < drops.back().frame) {
            error = fmt::format("line {}: frames must not go back in time", number);
            return std::nullopt;
        }
        d.kind = static_cast<BallType>(kind);
        drops.push_back(d);
    }
    return drops;
}

std::optional<std::vector<Drop>> ReadDrops(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseDrops(text.str(), error);
}

/// As the player starts a game: the main panel's start button when the menu shows it.
void StartBoard() {
    engine::GameObject* menu = ShownPanel(&UI_LogicalManager::GetMainPanel);
    if (UI_MainPanel* panel = menu ? menu->GetComponent<UI_MainPanel>() : nullptr)
        panel->OnClickStartGameBtn();
    else
        LoadSceneManager::Instance->LoadSceneAsync(SceneNames::kGame);
}

namespace {

/// The board after the start button, once the loading cover is gone; null if it never came.
BallManager* LoadBoard(engine::Engine& engine) {
    StartBoard();
    BallManager* balls = nullptr;
    for (int i = 0; i < 120 && !(balls && !ShownPanel(&UI_LogicalManager::GetLoadingPanel)); ++i) {
        StepFrame(engine);
        balls = FindBallManager(engine);
    }
    return balls;
}

void PlayDrop(BallManager& balls, engine::InputSimulator& input, const Drop& d) {
    for (size_t i = 0; i < balls.ballPrefabs.size(); ++i)
        if (balls.ballPrefabs[i].ballType == d.kind) balls.nextBallIndex = static_cast<int32_t>(i);
    if (engine::Camera* camera = engine::Camera::Main()) {
        glm::vec3 screen = camera->WorldToScreenPoint({d.x, 0.0f, 0.0f});
        input.Tap({screen.x, 1500.0f});
    }
}

void Summarise(const FrameFigures& figures, ReplayResult& result) {
    const FrameSummary s = figures.Summary();
    result.frameMsMedian = s.frameMsMedian;
    result.frameMsMean = s.frameMsMean;
    result.physicsMsMedian = s.physicsMsMedian;
    result.beyondPhysicsMsMedian = s.beyondPhysicsMsMedian;
}

}  // namespace

ReplayResult RunDropReplay(engine::Engine& engine, engine::InputSimulator& input,
                           const std::vector<Drop>& drops,
                           const std::function<void(int64_t)>& afterFrame) {
    ReplayResult result;
    // Recorded drops are the board only: the first-start guide would take the first taps.
    UI_FirstStartGuide::MarkAllFinished();
    // Nor is the merge-bar reward: its pop-up pauses the board after the 80th merge.
    if (UI_LogicalManager::Instance)
        UI_LogicalManager::Instance->UI_ProgressBarRewardPanel = nullptr;
    engine::Delegate<void(BallType, glm::vec3)> countMerges = [&](BallType, glm::vec3) {
        ++result.merges;
    };
    EventManager::Instance->AddListener(ProjectConst::OnNewBallSpawnAfterMerge, countMerges);
    // The board goes with its scene when the game ends: held as a Ref, looked at while it lives.
    engine::Ref<BallManager> balls(LoadBoard(engine));
    if (!balls) {
        EventManager::Instance->RemoveListener(ProjectConst::OnNewBallSpawnAfterMerge, countMerges);
        return result;
    }
    StepFrame(engine);  // the board's first frame: its managers start

    FrameFigures figures;
    EscapeWatch escaped;
    // One frame, timed; false once the game is over (the board is gone or going).
    auto frame = [&] {
        StepFrame(engine, figures);
        if (afterFrame) afterFrame(static_cast<int64_t>(figures.frames()));
        BallManager* board = balls.Get();
        auto* over = board ? board->gameObject()->GetComponent<GameOverManager>() : nullptr;
        if (!board || !over || over->gameEnded) {
            result.gameOver = true;
            return false;
        }
        escaped.Check(*board);
        result.beadsEnd = board->GetBallNum();
        return true;
    };

    size_t next = 0;
    uint64_t f = 0;
    bool playing = true;
    for (; playing && next < drops.size(); ++f) {
        while (next < drops.size() && drops[next].frame == f) {
            PlayDrop(*balls, input, drops[next++]);
            ++result.drops;
        }
        playing = frame();
    }
    int still = 0;
    for (int tail = 0; playing && tail < kMaxTailFrames && still < kSettleFrames; ++tail, ++f) {
        playing = frame();
        still = playing && PileIsStill(*balls) ? still + 1 : 0;
    }
    EventManager::Instance->RemoveListener(ProjectConst::OnNewBallSpawnAfterMerge, countMerges);

    result.frames = f;
    result.escaped = escaped.count();
    Summarise(figures, result);
    return result;
}

std::string FormatReplayLine(const ReplayResult& r) {
    return fmt::format(
        "replay: frames {} drops {} merges {} beads_end {} escaped {} frame_ms_median {:.3f} "
        "frame_ms_mean {:.3f} "
        "physics_ms_median {:.3f} beyond_physics_ms_median {:.3f} game_over {}",
        r.frames, r.drops, r.merges, r.beadsEnd, r.escaped, r.frameMsMedian, r.frameMsMean,
        r.physicsMsMedian, r.beyondPhysicsMsMedian, r.gameOver ? 1 : 0);
}

}  // namespace autoplay
