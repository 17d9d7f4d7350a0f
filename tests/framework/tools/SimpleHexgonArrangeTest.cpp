// The hexagonal arrangement: cells round the grid's origin, row by row, each child on the
// next centre in the world's xz plane.

#include "Tools/02_SimpleUtils/SimpleHexgonArrange.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VeskStudio::Tools::_02_SimpleUtils::HexagonGrid;
using VeskStudio::Tools::_02_SimpleUtils::SimpleHexgonArrange;

namespace {

struct SimpleHexgonArrangeTest : testing::Test {
    engine::testing::Harness h;
    engine::GameObject* gridObject = engine::GameObject::Create("grid");
    HexagonGrid* grid = gridObject->AddComponent<HexagonGrid>();
    engine::GameObject* holder = engine::GameObject::Create("holder");
    SimpleHexgonArrange* arrange = holder->AddComponent<SimpleHexgonArrange>();

    std::vector<engine::GameObject*> Children(int n) {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < n; ++i) {
            std::string name =
                std::to_string(i);  // g++ 12 -O3 misreads "c" + to_string as overlapping
            out.push_back(engine::GameObject::Create("c" + name, holder->transform()));
        }
        return out;
    }
};

TEST_F(SimpleHexgonArrangeTest, CellCentresCloseUpWithOddRowsShiftedByHalfACell) {
    grid->cellSize = {2.0f, 4.0f};
    struct Case {
        glm::ivec2 cell;
        glm::vec3 centre;
    };
    const Case cases[] = {
        {{0, 0}, {0.0f, 0.0f, 0.0f}},   {{1, 0}, {2.0f, 0.0f, 0.0f}},
        {{0, 1}, {1.0f, 3.0f, 0.0f}},   {{-1, -1}, {-1.0f, -3.0f, 0.0f}},
        {{2, -2}, {4.0f, -6.0f, 0.0f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->GetCellCenterLocal(c.cell), c.centre) << c.cell.x << "," << c.cell.y;
    gridObject->transform()->SetPosition({10.0f, 20.0f, 30.0f});
    EXPECT_EQ(grid->GetCellCenterWorld({1, 0}), glm::vec3(12.0f, 20.0f, 30.0f));
}

TEST_F(SimpleHexgonArrangeTest, ChildrenTakeTheCellsRowByRowInTheXzPlane) {
    arrange->grid = grid;
    arrange->maxRows = 2;
    arrange->maxCols = 4;  // cells (-1, -2) .. (0, 1)
    std::vector<engine::GameObject*> kids = Children(8);
    kids[0]->transform()->SetPosition({5.0f, 5.0f, 5.0f});
    arrange->StartArrange();
    ASSERT_EQ(arrange->childList.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const glm::ivec2 cell{-1 + i / 4, -2 + i % 4};
        const glm::vec3 centre = grid->GetCellCenterWorld(cell);
        EXPECT_EQ(kids[static_cast<size_t>(i)]->transform()->position(),
                  glm::vec3(centre.x, 0.0f, centre.y))
            << "child " << i;
    }
    EXPECT_TRUE(h.log().Contains("hexagon cell (-1, -2)"));
    EXPECT_TRUE(h.log().Contains("hexagon cell (0, 1)")) << "every cell's centre is logged";
}

TEST_F(SimpleHexgonArrangeTest, OddCountsLeaveTheLastRowOutAndExtraChildrenStayPut) {
    arrange->grid = grid;
    arrange->maxRows = 3;  // rows -1 and 0 only
    arrange->maxCols = 1;  // no column at all: 0 up to below 0
    std::vector<engine::GameObject*> kids = Children(5);
    for (engine::GameObject* kid : kids) kid->transform()->SetPosition({7.0f, 8.0f, 9.0f});
    arrange->StartArrange();
    EXPECT_EQ(kids[0]->transform()->position(), glm::vec3(7.0f, 8.0f, 9.0f)) << "no cell";

    arrange->maxCols = 2;  // columns -1 and 0: four cells for five children
    arrange->StartArrange();
    const glm::vec3 expected[] = {
        {-0.5f, 0.0f, -0.75f}, {-1.0f, 0.0f, 0.0f}, {0.5f, 0.0f, -0.75f}, {0.0f, 0.0f, 0.0f}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(kids[i]->transform()->position(), expected[i]) << i;
    EXPECT_EQ(kids[4]->transform()->position(), glm::vec3(7.0f, 8.0f, 9.0f))
        << "no cell left for it";
}

}  // namespace
