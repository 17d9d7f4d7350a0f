/*
 * Gives UI tests a running engine with one canvas, builders for boxes, images and buttons on it,
 * and pointer gestures. The builders stack: a button is an image box with a Button added, and an
 * image box is a centred plain box. Gestures queue one sample and run one frame at a time, so the
 * UI has handled each step before the next one arrives.
 */
#pragma once
// A headless engine with one overlay canvas scaled for 1080 x 1920, and helpers to build
// boxes and drive pointers through the UI's event system.

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPhase.h"

#include <gtest/gtest.h>

class UiFixture : public ::testing::Test {
  protected:
    // Must stay the first member: the canvas objects below are created in the engine it starts.
    engine::testing::Harness h;
    engine::ui::RectTransform* root = engine::ui::RectTransform::Create("Canvas");
    engine::ui::Canvas* canvas = root->gameObject()->AddComponent<engine::ui::Canvas>();
    engine::ui::CanvasScaler* scaler = root->gameObject()->AddComponent<engine::ui::CanvasScaler>();

    engine::ui::UiPhase& ui() { return *engine::ui::UiPhase::Current(); }

    /// A fixed-size box hanging at `anchor` of `parent` (the canvas when null).
    engine::ui::RectTransform* Box(const char* name, glm::vec2 anchor, glm::vec2 position,
                                   glm::vec2 size, engine::Transform* parent = nullptr) {
        auto* rt = engine::ui::RectTransform::Create(name, parent ? parent : root);
        rt->Place(anchor, position, size);
        return rt;
    }
    engine::ui::Image* ImageBox(const char* name, glm::vec2 position, glm::vec2 size,
                                engine::Transform* parent = nullptr) {
        // Anchored at the middle of the parent, so position is the offset between the two centres.
        return Box(name, glm::vec2(0.5f), position, size, parent)
            ->gameObject()
            ->AddComponent<engine::ui::Image>();
    }
    engine::ui::Button* ButtonBox(const char* name, glm::vec2 position, glm::vec2 size,
                                  engine::Transform* parent = nullptr) {
        // The image comes first because it is the graphic that pointers hit and that the button
        // tints.
        return ImageBox(name, position, size, parent)
            ->gameObject()
            ->AddComponent<engine::ui::Button>();
    }

    void Pointer(glm::vec2 at, engine::ui::PointerSample::Phase phase, int id = 0) {
        ui().QueuePointer({id, at, phase});
        h.RunFrames(1);
    }
    void TapAt(glm::vec2 at) {
        Pointer(at, engine::ui::PointerSample::Phase::Began);
        Pointer(at, engine::ui::PointerSample::Phase::Ended);
    }
    /// Down at `from`, `steps` moves (one a frame) to `from + delta`, up there.
    void DragFrom(glm::vec2 from, glm::vec2 delta, int steps = 10, bool release = true) {
        Pointer(from, engine::ui::PointerSample::Phase::Began);
        // Moves are even: a delta of 120 in 10 steps advances 12 pixels a frame, and the last move
        // lands exactly on the end point.
        for (int i = 1; i <= steps; ++i)
            Pointer(from + delta * (static_cast<float>(i) / static_cast<float>(steps)),
                    engine::ui::PointerSample::Phase::Moved);
        // Without the release the pointer stays down, and the caller has to end the press.
        if (release) Pointer(from + delta, engine::ui::PointerSample::Phase::Ended);
    }
};
