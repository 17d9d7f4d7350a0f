#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

using UiLayout = UiFixture;

namespace {

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f);
    EXPECT_NEAR(r.min.y, min.y, 0.01f);
    EXPECT_NEAR(r.max.x, max.x, 0.01f);
    EXPECT_NEAR(r.max.y, max.y, 0.01f);
}

}  // namespace

TEST_F(UiLayout, AtTheReferenceResolutionCanvasUnitsArePixels) {
    // Place hangs the box by the corner that matches its anchor: the top right lands on (1080 -
    // 20, 1920 - 30) = (1060, 1890), and the size taken from that gives the lower left (860,
    // 1790).
    RectTransform* corner = Box("corner", {1, 1}, {-20, -30}, {200, 100});
    RectTransform* full = RectTransform::Create("full", root);
    full->Stretch(10.0f);
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectRect(root->ScreenRect(), {0, 0}, {1080, 1920});
    ExpectRect(corner->ScreenRect(), {860, 1790}, {1060, 1890});
    ExpectRect(full->ScreenRect(), {10, 10}, {1070, 1910});
}

TEST_F(UiLayout, TheScalerMatchesWidthOrHeightOnOtherScreens) {
    RectTransform* corner = Box("corner", {1, 1}, {-20, -30}, {200, 100});
    struct Case {
        glm::ivec2 screen;
        float match;
        float scale;
        glm::vec2 cornerMax;  ///< screen pixels of the box's top-right corner
    } cases[] = {
        {{1080, 2340}, 0.0f, 1.0f, {1060, 2310}},  // taller phone, width matched
        {{1440, 2560}, 0.0f, 4.0f / 3.0f, {1060 * 4 / 3.0f, 2560 - 40}},  // same aspect, larger
        {{1080, 2340},
         1.0f,
         2340.0f / 1920.0f,
         {1080 - 20 * 2340.0f / 1920.0f, 2340 - 30 * 2340.0f / 1920.0f}},
    };
    // Match 0 scales by width and match 1 by height. In the last case the scale is 2340 / 1920 =
    // 1.21875, so the margin of 20 becomes 24.375 pixels and the corner's right edge lies at
    // 1055.625.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.screen.x << "x" << c.screen.y << " match " << c.match);
        Screen::SetSize(c.screen.x, c.screen.y);
        scaler->matchWidthOrHeight = c.match;
        h.RunFrames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas still covers the whole screen, so its width in canvas units shrinks as the
        // scale grows: 1080 / 1.21875 is about 886.
        EXPECT_NEAR(root->rect().width(), c.screen.x / c.scale, 0.01f);
        const Rect r = corner->ScreenRect();
        EXPECT_NEAR(r.max.x, c.cornerMax.x, 0.05f);
        EXPECT_NEAR(r.max.y, c.cornerMax.y, 0.05f);
        EXPECT_NEAR(r.width(), 200 * c.scale, 0.05f);
    }
}

TEST_F(UiLayout, StretchedAnchorsFollowTheParentAndPivotPlacesTheBox) {
    RectTransform* panel = RectTransform::Create("panel", root);
    panel->Stretch();
    RectTransform* bottom = RectTransform::Create("bottom", panel);
    // On a stretched axis the size delta is added to the parent's size, so 0 means equally wide.
    // The pivot at the bottom makes the 200 units grow upwards from the edge.
    bottom->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 200});
    h.RunFrames(1);
    ExpectRect(bottom->ScreenRect(), {0, 0}, {1080, 200});
    EXPECT_FLOAT_EQ(bottom->rect().width(), 1080.0f);

    Screen::SetSize(1200, 1920);
    // Matching the height keeps the scale at 1920 / 1920 = 1, so the extra 120 pixels of width
    // become canvas units and the strip widens to 1200.
    scaler->matchWidthOrHeight = 1.0f;
    h.RunFrames(1);
    ExpectRect(bottom->ScreenRect(), {0, 0}, {1200, 200});
}

TEST_F(UiLayout, KeptRectanglesFollowAParentsNewSizeAndANewParent) {
    RectTransform* wide = RectTransform::Create("wide", root);
    wide->Place({0.5f, 0.5f}, {0, 0}, {800, 400});
    RectTransform* narrow = RectTransform::Create("narrow", root);
    narrow->Place({0.5f, 0.5f}, {0, 0}, {200, 100});
    RectTransform* fill = RectTransform::Create("fill", wide);
    fill->Stretch(10);
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(fill->rect().width(), 780.0f);
    wide->SetSizeDelta({600, 400});
    // Read without running a frame: the child's cached rectangle must be dropped as soon as the
    // parent's size changes, giving 600 - 2 x 10.
    EXPECT_FLOAT_EQ(fill->rect().width(), 580.0f);
    // False keeps the local values, so the inset of 10 now applies to the narrow parent: 200 - 20
    // = 180.
    fill->SetParent(narrow, false);
    EXPECT_FLOAT_EQ(fill->rect().width(), 180.0f);
    h.RunFrames(1);
    ExpectRect(fill->ScreenRect(), {450, 920}, {630, 1000});
}

TEST_F(UiLayout, ScreenAndLocalPointsConvertBothWays) {
    RectTransform* box = Box("box", {0.5f, 0.5f}, {100, 50}, {300, 200});
    // The anchored position places the pivot. With the pivot in the lower left corner, that corner
    // sits at (640, 1010), the screen centre plus (100, 50), and local points are measured from
    // there.
    box->SetPivot({0, 0});
    h.RunFrames(1);
    glm::vec2 local;
    ASSERT_TRUE(box->ScreenPointToLocal({640, 1010}, local));
    EXPECT_NEAR(local.x, 0.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    const glm::vec2 back = box->LocalToScreen({300, 200});
    EXPECT_NEAR(back.x, 940.0f, 0.01f);
    EXPECT_NEAR(back.y, 1210.0f, 0.01f);
    EXPECT_TRUE(box->ContainsScreenPoint({700, 1100}));
    EXPECT_FALSE(box->ContainsScreenPoint({600, 1100}));
}

TEST_F(UiLayout, MovingTheTransformMovesTheAnchoredPositionAndKeepsZ) {
    RectTransform* box = Box("box", {0, 0}, {10, 10}, {50, 50});
    h.RunFrames(1);
    // Writing the local position must feed back into the anchored one, 10 + 5 = 15, or the next
    // layout would undo the move. Layout also has to leave z alone.
    box->SetLocalPosition(glm::vec3(box->localPosition().x + 5, box->localPosition().y, 5000));
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, 15.0f);
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(box->localPosition().z, 5000.0f);
    EXPECT_TRUE(box->ContainsScreenPoint({30, 30}))
        << "z does not move an overlay rectangle on screen";
}

TEST_F(UiLayout, ImagesAreDrawnInHierarchyOrderAtTheirScreenCorners) {
    Image* back = ImageBox("back", {0, 0}, {200, 100});
    back->color = {1, 0, 0, 1};
    Image* front = ImageBox("front", {0, 0}, {100, 100});
    front->color = {0, 0, 1, 1};
    h.RunFrames(1);
    const auto& vertices = canvas->drawList().vertices();
    // Four vertices per image, the earlier sibling first so that the later one covers it. Corners
    // run from the lower left through the lower right, so index 6 is the front image's upper right
    // corner.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(vertices[4].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(vertices[0].position, glm::vec2(440, 910));
    EXPECT_EQ(vertices[6].position, glm::vec2(590, 1010));
}

TEST_F(UiLayout, AListIsKeptWhileNothingItDrawsChangesAndRedrawnWithEachChange) {
    Image* back = ImageBox("back", {0, 0}, {200, 100});
    Image* front = ImageBox("front", {0, 0}, {100, 100});
    Text* label =
        Box("label", glm::vec2(0.5f), {0, 300}, {400, 80})->gameObject()->AddComponent<Text>();
    label->SetText("12");
    h.RunFrames(2);
    const UiDrawList& list = canvas->drawList();
    auto expectKept = [&](const char* after) {
        const uint32_t version = list.version();
        h.RunFrames(3);
        EXPECT_EQ(list.version(), version)
            << "nothing changed after " << after << ": the list is kept";
    };
    expectKept("the first frames");
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a colour",
         [&] {
             front->color = {0, 0, 1, 1};
         },
         [&] { EXPECT_EQ(list.vertices()[4].color, glm::vec4(0, 0, 1, 1)); }},
        {"a move",
         [&] {
             front->rectTransform()->SetAnchoredPosition({50, 0});
         },
         [&] { EXPECT_EQ(list.vertices()[4].position, glm::vec2(540, 910)); }},
        {"a scale",
         [&] {
             front->transform()->SetLocalScale({2, 2, 1});
         },
         [&] { EXPECT_EQ(list.vertices()[4].position, glm::vec2(490, 860)); }},
        {"a tint",
         [&] {
             front->tint = {0.5f, 0.5f, 0.5f, 1};
         },
         [&] { EXPECT_EQ(list.vertices()[4].color, glm::vec4(0, 0, 0.5f, 1)); }},
        {"a group's alpha", [&] { front->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f; },
         [&] { EXPECT_EQ(list.vertices()[4].color, glm::vec4(0, 0, 0.5f, 0.5f)); }},
        {"a rounded corner", [&] { front->cornerRadius = 10.0f; },
         [&] { EXPECT_EQ(list.vertices()[4].shape.z, 20.0f) << "at the scale above"; }},
        {"a text's colour",
         [&] {
             label->color = {1, 0, 0, 1};
         },
         [&] { EXPECT_EQ(list.vertices()[8].color, glm::vec4(1, 0, 0, 1)); }},
        {"a text", [&] { label->SetText("123"); },
         [&] { EXPECT_EQ(list.vertices().size(), 4u + 4u + 12u); }},
        {"a text as long", [&] { label->SetText("456"); },
         [&] { EXPECT_EQ(list.vertices().size(), 4u + 4u + 12u); }},
        {"a fill",
         [&] {
             back->type = Image::Type::Filled;
             back->SetFillAmount(0.5f);
         },
         [&] { EXPECT_EQ(list.vertices()[1].position, glm::vec2(540, 910)); }},
        {"a hidden object", [&] { front->gameObject()->SetActive(false); },
         [&] { EXPECT_EQ(list.vertices().size(), 4u + 12u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const uint32_t version = list.version();
        const std::vector<UiVertex> backBefore(list.vertices().begin(),
                                               list.vertices().begin() + 4);
        c.make();
        h.RunFrames(1);
        EXPECT_NE(list.version(), version) << "the list is drawn again";
        c.check();
        if (std::string(c.change) != "a fill") {  // the one change to the first graphic
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(list.vertices()[i].position, backBefore[i].position);
        }
        expectKept(c.change);
    }
    // What was kept, drawn over in place and drawn again add up to what a fresh drawing makes.
    const std::vector<UiVertex> kept = list.vertices();
    const std::vector<uint32_t> keptIndices = list.indices();
    const size_t keptBatches = list.batches().size();
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    h.RunFrames(1);
    ASSERT_EQ(list.vertices().size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(list.vertices()[i].position, kept[i].position) << i;
        EXPECT_EQ(list.vertices()[i].uv, kept[i].uv) << i;
        EXPECT_EQ(list.vertices()[i].color, kept[i].color) << i;
        EXPECT_EQ(list.vertices()[i].shape, kept[i].shape) << i;
        EXPECT_EQ(list.vertices()[i].mode, kept[i].mode) << i;
    }
    EXPECT_EQ(list.indices(), keptIndices);
    EXPECT_EQ(list.batches().size(), keptBatches);
}

TEST_F(UiLayout, ACameraCanvasFillsTheCamerasViewAndTapsHitThroughIt) {
    auto* eye = GameObject::Create("MainCamera")->AddComponent<Camera>();
    eye->gameObject()->tag = "MainCamera";
    eye->transform()->SetPosition({3, 4, -20});
    for (auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        SCOPED_TRACE(projection == Camera::Projection::Perspective ? "perspective"
                                                                   : "orthographic");
        eye->projection = projection;
        canvas->renderMode = RenderMode::ScreenCamera;
        canvas->worldCamera = eye;
        canvas->planeDistance = 50.0f;
        RectTransform* corner = Box("corner", {1, 1}, {-20, -30}, {200, 100});
        h.RunFrames(1);
        EXPECT_FALSE(canvas->isOverlay());
        // The canvas is sized to fill the camera's view at its distance, so the pixel corners
        // match those of the overlay canvas under either projection.
        ExpectRect(root->ScreenRect(), {0, 0}, {1080, 1920});
        ExpectRect(corner->ScreenRect(), {860, 1790}, {1060, 1890});
        EXPECT_TRUE(corner->ContainsScreenPoint({960, 1840}));
        // The camera stands at z = -20, and 50 further on is 30.
        EXPECT_NEAR(root->position().z, 30.0f, 1e-3f) << "planeDistance in front of the camera";
        // The loop builds a new corner on each pass, so the old one is removed first.
        DestroyImmediate(corner->gameObject());
    }
}

TEST_F(UiLayout, AWorldCanvasIsARectangleInTheSceneSeenThroughTheMainCamera) {
    auto* eye = GameObject::Create("MainCamera")->AddComponent<Camera>();
    eye->gameObject()->tag = "MainCamera";
    canvas->renderMode = RenderMode::World;
    // 200 units at a scale of 0.01 make a square two scene units wide, centred straight ahead of
    // the camera, so it appears in the middle of the screen and stays clear of the corners.
    root->SetSizeDelta({200, 200});
    root->SetPosition({0, 0, 10});
    root->SetLocalScale(glm::vec3(0.01f));
    h.RunFrames(1);
    // No worldCamera is set on this canvas, so it has to fall back to the main camera.
    EXPECT_EQ(canvas->eventCamera(), eye);
    const Rect onScreen = root->ScreenRect();
    EXPECT_NEAR(onScreen.center().x, 540.0f, 0.5f);
    EXPECT_NEAR(onScreen.center().y, 960.0f, 0.5f);
    EXPECT_TRUE(root->ContainsScreenPoint({540, 960}));
    EXPECT_FALSE(root->ContainsScreenPoint({10, 10}));
}
