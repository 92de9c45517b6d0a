#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Files;

constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;

// Every kind of activity that has a gate on the new homeland, all running at once, as a player of home level 12 finds
// them on a busy week.
std::filesystem::path AllRunning() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  for (const auto& [id, type, level] :
       {std::tuple{3101, 1, 9101}, std::tuple{3201, 2, 9998}, std::tuple{3301, 3, 9998}, std::tuple{3401, 4, 9998},
        std::tuple{3501, 5, 9998}, std::tuple{3601, 6, 9998}}) {
    activities.push_back({{"act_id", id},
                          {"type", type},
                          {"line_id", id * 100},
                          {"level_id", level},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", 0},
                          {"reward", 2 * 24 * kHour},
                          {"close", 3 * 24 * kHour}});
  }
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

struct Span {
  float left = 1e9f, right = -1e9f;
};

// Where a widget's rect stands across the screen.
Span SpanOf(const platform::Node& node) {
  Span span;
  if (const platform::RectLayout* rect = platform::RectLayout::Of(node)) {
    for (const Vec3 corner : rect->WorldCorners()) {
      const float x = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner).x;
      span.left = std::min(span.left, x);
      span.right = std::max(span.right, x);
    }
  }
  return span;
}

// Where a line of text is drawn across the screen: its width, centred in its rect.
Span InkOf(const platform::Node& node) {
  const Span box = SpanOf(node);
  const auto text = node.GetComponent<platform::Text>();
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!text || !rect || rect->Width() <= 0) return box;
  const float half = text->PreferredWidth() * (box.right - box.left) / rect->Width() / 2;
  const float middle = (box.left + box.right) / 2;
  return {middle - half, middle + half};
}

// The row of gates along the top, with every kind running: the pills of time under the gates keep a clear gap between
// them, and each gate's points picture stands clear of its count by a gap, from 4:3 to 21:9 and on the small laptop
// windows, where the row is drawn smaller to fit between the home level panel and the buttons down the right.
TEST(ActivityGateLayout, ThePillsUnderTheGatesKeepApartAndThePointsPictureClearOfItsCount) {
  MapGame game({.dataFolder = AllRunning(), .offline = false});
  const Ref<platform::Node> content = game.Find("UIActivityGateView/Content");
  const auto gates = [&] {
    std::vector<Ref<platform::Node>> shown;
    for (const Ptr<platform::Node>& slot : content->Children()) {
      if (!slot->ActiveSelf()) continue;
      for (const Ptr<platform::Node>& gate : slot->Children()) {
        if (gate->ActiveSelf()) shown.push_back(gate);
      }
    }
    return shown;
  };
  game.WaitUntil("six gates", [&] { return gates().size() >= 6; });
  game.Wait(1);
  for (const auto [windowWidth, windowHeight] :
       {std::pair{1440, 1080}, {1920, 1080}, {2400, 1080}, {2520, 1080}, {1024, 640}, {1024, 768}, {1280, 720}}) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    const int width = platform::Screen::Width();
    game.Wait(0.2f);
    std::vector<Span> pills;
    for (const Ref<platform::Node>& gate : gates()) {
      pills.push_back(SpanOf(*gate->Find("Btn/TimeBg")));
      const Ref<platform::Node> picture = gate->Find("Btn/Points/Jifen");
      if (!picture || !picture->ActiveInHierarchy()) continue;
      const Span icon = SpanOf(*picture);
      const Span count = InkOf(*gate->Find("Btn/Points/Text"));
      // 16 units: 8 pixels of the 1024 x 640 window, where the row is drawn smallest.
      EXPECT_GE(count.left - icon.right, 16)
          << gate->Name() << "'s points picture on its count \""
          << gate->Find("Btn/Points/Text")->GetComponent<platform::Text>()->GetText() << "\" at " << width;
    }
    std::ranges::sort(pills, {}, &Span::left);
    // 18 of the screen's 1080 units high: 11 pixels of the 1024 x 640 window.
    for (size_t i = 1; i < pills.size(); ++i) {
      EXPECT_GE(pills[i].left - pills[i - 1].right, 18) << "pills " << i - 1 << " and " << i << " at " << width;
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

}  // namespace
}  // namespace fern
