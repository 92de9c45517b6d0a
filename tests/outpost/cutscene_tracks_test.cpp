#include <gtest/gtest.h>

#include "outpost/cutscene_tracks.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/timeline/timeline.h"
#include "platform/timeline/timeline_player.h"
#include "tests/support/widget_stage.h"

namespace fern {
namespace {

using platform::Node;

class CutsceneTracks : public platform::WidgetStage {};

// A post-processing clip carries its settings only: the node it is bound to is left as the scene made it while the
// clip plays and after it.
TEST_F(CutsceneTracks, APostProcessingClipChangesNothingInTheScene) {
  RegisterCutsceneTracks();
  const Ref<Node> stage = Node::Create("stage", canvas);
  const Ref<Node> tint = Node::Create("Tint", stage);
  const Ref<platform::SpriteRenderer> picture = tint->AddComponent<platform::SpriteRenderer>();
  picture->color = Color(0, 0, 0, 0);
  tint->SetActive(false);
  const Ref<platform::TimelinePlayer> player = stage->AddComponent<platform::TimelinePlayer>();
  player->SetTimeline(platform::Timeline::Parse(R"(
    <timeline name="dusk" length="4">
      <track name="dusk" kind="post_process" bind="Tint">
        <clip start="1" end="3" pptype="1" parameter1="#ff9a50" parameter2="0.3" parameter3="0.5"/>
      </track>
    </timeline>)"));
  player->Play();
  for (int frame = 0; frame < 60; ++frame) player->Advance(1.0 / 30);
  EXPECT_FALSE(tint->ActiveSelf()) << "inside the clip";
  EXPECT_EQ(picture->color, Color(0, 0, 0, 0));
  for (int frame = 0; frame < 45; ++frame) player->Advance(1.0 / 30);
  EXPECT_FALSE(tint->ActiveSelf()) << "after it";
  EXPECT_EQ(picture->color, Color(0, 0, 0, 0));
}

}  // namespace
}  // namespace fern
