#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "map/camera/pan_cover.h"

namespace fern {
namespace {

// A 1920 by 1080 screen looked at every 40 pixels, with a column of buttons down its right: the last two columns.
std::vector<bool> ButtonsDownTheRight(Cell size) {
  std::vector<bool> looks(static_cast<size_t>(size.x * size.y), false);
  for (int row = 0; row < size.y; ++row) {
    for (int column = size.x - 2; column < size.x; ++column) looks[static_cast<size_t>(row * size.x + column)] = true;
  }
  return looks;
}

TEST(PanCover, APointIsHiddenUnderOrNearAButtonAndOffTheScreenOnlyIfItWasShown) {
  const Cell size(48, 27);
  const PanCover cover({1920, 1080}, size, ButtonsDownTheRight(size), 16);
  const struct {
    PanCover::Point point;
    Vec2 shift;
    int hidden;
    const char* why;
  } cases[] = {
      {{{960, 540}, true}, {0, 0}, 0, "in the middle"},
      {{{1900, 540}, true}, {0, 0}, 1, "under the buttons"},
      // The buttons' looks begin at x = 1860; a look before them counts as near.
      {{{1830, 540}, true}, {0, 0}, 1, "a look from the buttons"},
      {{{1750, 540}, true}, {0, 0}, 0, "two looks from them"},
      {{{1900, 540}, true}, {-200, 0}, 0, "panned out from under them"},
      {{{960, 540}, true}, {0, 600}, 1, "panned off the top"},
      {{{960, 10}, true}, {0, 0}, 1, "within the edge"},
      {{{960, -100}, false}, {0, 0}, 0, "off the screen and not shown"},
      {{{960, -100}, false}, {0, 300}, 0, "brought onto the screen"},
      {{{-100, 540}, false}, {2000, 0}, 1, "brought under the buttons"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(cover.Hidden({each.point}, each.shift), each.hidden) << each.why;
    EXPECT_EQ(cover.Hidden({each.point}, {each.shift.x}, {each.shift.y}), std::vector<int>{each.hidden}) << each.why;
  }
}

// The grid of pans counts what each pan alone counts, on screens whose looks are not a whole number of pixels apart,
// with buttons scattered and points on the looks' edges, as the first view's pans are laid out.
TEST(PanCover, EveryPanOfAGridCountsAsThatPanAlone) {
  std::mt19937 random(7);
  for (const Vec2 screen : {Vec2(1920, 1080), Vec2(1440, 1080), Vec2(1366, 768), Vec2(2520, 1080), Vec2(30, 20)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    const Cell size(std::max(1, static_cast<int>(screen.x / 40)), std::max(1, static_cast<int>(screen.y / 40)));
    std::vector<bool> looks(static_cast<size_t>(size.x * size.y));
    for (size_t look = 0; look < looks.size(); ++look) looks[look] = random() % 5 == 0;
    const PanCover cover(screen, size, looks, 16);

    const Vec2 reach = screen / 3.0f;
    const Vec2 grain = screen / Vec2(size) / 2.0f;
    std::vector<PanCover::Point> points;
    std::uniform_real_distribution<float> across(-reach.x, screen.x + reach.x);
    std::uniform_real_distribution<float> up(-reach.y, screen.y + reach.y);
    for (int point = 0; point < 300; ++point) {
      Vec2 at(across(random), up(random));
      // Some on the lines between looks, and many at the same place, as the articles of a row stand.
      if (point % 4 == 0) at = glm::floor(at / grain) * grain;
      if (point % 7 == 0 && !points.empty()) at = points.back().at;
      points.push_back({at, at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y});
    }
    std::vector<float> xs;
    std::vector<float> ys;
    for (float x = -reach.x; x <= reach.x; x += grain.x) xs.push_back(x);
    for (float y = -reach.y; y <= reach.y; y += grain.y) ys.push_back(y);

    const std::vector<int> grid = cover.Hidden(points, xs, ys);
    ASSERT_EQ(grid.size(), xs.size() * ys.size());
    int differences = 0;
    for (size_t x = 0; x < xs.size(); ++x) {
      for (size_t y = 0; y < ys.size(); ++y) {
        const int alone = cover.Hidden(points, {xs[x], ys[y]});
        if (grid[x * ys.size() + y] != alone && ++differences <= 5)
          ADD_FAILURE() << "the pan by " << xs[x] << "," << ys[y] << ": " << grid[x * ys.size() + y] << " against "
                        << alone;
      }
    }
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace
}  // namespace fern
