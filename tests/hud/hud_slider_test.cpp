#include <gtest/gtest.h>

#include "hud/parts/hud_slider.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"

namespace fern {
namespace {

// A count over a bar reads the whole part of what the bar shows, though a share such as 53/100 lies just below its
// true value as a float.
TEST(HUDSliderTest, ItsCountShowsEveryShareAsItWasMeant) {
  const Ref<platform::Node> node = platform::Node::Create("Bar");
  const Ref<HUDSlider> bar = node->AddComponent<HUDSlider>();
  bar->Text = node->AddComponent<platform::WorldText>();
  struct Case {
    int done, total;
    const char* shown;
  };
  for (const Case& test : {Case{53, 100, "53/100"}, Case{29, 100, "29/100"}, Case{7, 10, "7/10"}, Case{1, 3, "1/3"},
                           Case{0, 8, "0/8"}, Case{8, 8, "8/8"}, Case{57, 100, "57/100"}}) {
    bar->SetTotleNum(test.total);
    bar->SetProgress(static_cast<float>(test.done) / static_cast<float>(test.total));
    EXPECT_EQ(bar->Text->GetText(), test.shown);
  }
  // Without a total, a percentage to a tenth.
  bar->SetTotleNum(0);
  bar->SetProgress(0.53f);
  EXPECT_EQ(bar->Text->GetText(), "53%");
  node->Destroy();
}

}  // namespace
}  // namespace fern
