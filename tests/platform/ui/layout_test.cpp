/*
 * Places small scenes written as text and compares the resulting boxes in whole pixels, measured
 * from the bottom left. The expected numbers follow from a canvas of 1920 by 1080, which is scaled
 * to the screen before boxes are read.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/layout/placement.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class UiLayout : public EmptySceneTest {
 protected:
  /// Left, bottom, width and height, in pixels.
  static std::vector<int> boxOf(std::string_view name, Vec2 screen = kCanvasSize) {
    const Bounds box = placeOnScreen(*findByName(name), screen).value().onScreen();
    std::vector<int> result;
    for (const float side : {box.min.x, box.min.y, box.size().x, box.size().y})
      result.push_back(std::lround(side));
    return result;
  }
};

TEST_F(UiLayout, AnchorsFollowTheScreensEdgesAtEveryShape) {
  place(R"(
    Canvas: {}
    children:
      - {name: Corner, at: [-5, 0], Rect: {anchor: top-right, size: [100, 50], margin: 20}}
      - {name: Strip, Rect: {anchor: bottom, size: [50%, 10]}}
      - {name: Pinned, at: [300, 200], Rect: {anchor: bottom-left, size: 100, centered: true}})");
  // From the right edge: 1920 - 20 margin - 100 width - 5 offset = 1795; from the top: 1080 - 20 -
  // 50 = 1010.
  EXPECT_EQ(boxOf("Corner"), (std::vector{1795, 1010, 100, 50}));
  EXPECT_EQ(boxOf("Corner", {2520, 1080}), (std::vector{2395, 1010, 100, 50}));
  EXPECT_EQ(boxOf("Corner", {1920, 1440}), (std::vector{1795, 1370, 100, 50}));
  // At half size everything halves: 50% of 1920 is 960, shown as 480 and centred at 240.
  EXPECT_EQ(boxOf("Strip", {960, 540}), (std::vector{240, 0, 480, 5}));
  EXPECT_EQ(boxOf("Pinned"), (std::vector{250, 150, 100, 100}));
}

TEST_F(UiLayout, RowsRunFromTheRightShareWhatIsLeftAndCloseGaps) {
  place(R"(
    Canvas: {}
    Stack: {flow: row, gap: 10, padding: 20}
    children: [{name: First, Rect: {size: [100, fill]}}, {name: Second}, {name: Third}])");
  EXPECT_EQ(boxOf("First"), (std::vector{1800, 20, 100, 1040}));
  // 1920 less 40 padding, 100 for First and two gaps of 10 leaves 1760, or 880 each.
  EXPECT_EQ(boxOf("Third"), (std::vector{20, 20, 880, 1040}));
  findByName("First")->hide();
  // The hidden box gives up its gap too: (1920 - 40 - 10) / 2 = 935.
  EXPECT_EQ(boxOf("Second"), (std::vector{965, 20, 935, 1040}));
}

TEST_F(UiLayout, BoxesTakeTheSizeOfWhatTheyHold) {
  place(R"(
    Canvas: {}
    children:
      - name: Column
        Rect: {anchor: top-left, size: [340, auto]}
        Stack: {gap: 10, padding: 5}
        children:
          - {Rect: {size: [fill, auto]}, Text: {text: "a\nb", size: 20}}
          - {Grid: {cell: 100, gap: 10}, children: [{repeat: 4, name: Cell$(i)}]})");
  // Padding, two lines of text, the gap, two grid rows of 100 with 10 between them, padding.
  EXPECT_NEAR(boxOf("Column")[3], 5 + 54 + 10 + 210 + 5, 1);
  // Three cells take 320 of the inner 330, so the grid is centred with 5 to spare on each side;
  // the first cell is the rightmost, at 5 + 5 + 220.
  EXPECT_EQ(boxOf("Cell0")[0], 230);
  EXPECT_EQ(boxOf("Cell3")[0], 230);
  EXPECT_EQ(boxOf("Cell3")[1], boxOf("Cell0")[1] - 110);
}

TEST_F(UiLayout, RowsOutOfViewAreNotPlaced) {
  place(R"(
    Canvas: {}
    Scroll: {}
    Stack: {gap: 0}
    children: [{repeat: 1000, Rect: {size: [fill, 108]}, children: [{name: Label}]}])");
  // Ten rows of 108 fill the height of 1080, which makes 20 boxes with their labels, against over
  // 2000 for the whole list.
  EXPECT_LT(placeScreen(kCanvasSize).size(), 30u);
}

}  // namespace
}  // namespace shabgard
