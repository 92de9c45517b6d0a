/*
 * Packs a timelines file together with the clip and the signal table that it refers to. One test
 * loads the packed timeline by name and checks its content; the other feeds in broken bodies and
 * looks for the fault text. Both go through PackTimeline, which gives an empty string when there
 * are no faults.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "pack/packer.h"
#include "pack/steps.h"
#include "platform/assets/asset_store.h"
#include "platform/timeline/timeline.h"

namespace fern::pack {
namespace {

using platform::Files;

// Packs one timelines file beside a clip and a signal table, and gives the faults.
std::string PackTimeline(std::string_view body) {
  const platform::Path content = Files::MakeTemporaryFolder();
  // Signals 9201 and 9901 are the only rows, which makes 77 an unknown signal in the refusal
  // cases.
  Files::Write(content / "tables/table_story_signal.csv", "id,Type,Pause\n9201,92,0\n9901,99,1\n");
  Files::Write(content / "views/clips.xml",
               R"(<clips><clip name="pan"><track property="x" keys="0: 0; 1: 5"/></clip></clips>)");
  Files::Write(content / "views/story.xml", "<timelines>\n" + std::string(body) + "\n</timelines>\n");
  return Join(
      Pack({content}, Files::MakeTemporaryFolder(),
           {{"texts", &PackTexts}, {"clips", &PackClips}, {"tables", &PackTables}, {"timelines", &PackTimelines}}),
      "\n");
}

TEST(PackTimelines, WritesEachTimelineSoThatTheGameLoadsItByName) {
  ASSERT_EQ(PackTimeline(R"(<timeline name="room_story">
      <signal time="1" id="9201"/><signal time="2" id="9901"/>
      <track name="cam" kind="animation" bind="Camera"><clip start="0" end="1" clip="pan"/></track>
    </timeline>)"),
            "");
  const Ptr<platform::Timeline> timeline = platform::AssetStore::Load<platform::Timeline>("room_story");
  ASSERT_TRUE(timeline);
  // The timeline states no length: 2 comes from its last signal, which lies beyond the clip's end
  // at 1. The two signals become the two markers.
  EXPECT_EQ(timeline->length, 2);
  EXPECT_EQ(timeline->markers.size(), 2u);
}

TEST(PackTimelines, RefusesWhatWouldFailInPlayWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<timeline name="a"><signal time="1" id="77"/></timeline>)",
       "story.xml:2: the signal 77 at 1 s is no row of table_story_signal"},
      {R"(<timeline name="a"><track name="cam" kind="animation"><clip start="0" end="1" clip="pna"/></track></timeline>)",
       "story.xml:2: the track 'cam' plays the clip 'pna', which does not exist"},
      {R"(<timeline name="a"><track name="n" kind="sprite"><clip start="0" end="1"/></track></timeline>)",
       "story.xml:2: the track 'n' is of the kind 'sprite', which does not exist"},
      {"<timeline name=\"a\"/>\n<timeline name=\"A\"/>", "story.xml:3: there is another timeline named 'A'"},
  };
  for (const auto& [body, fault] : cases) EXPECT_THAT(PackTimeline(body), testing::HasSubstr(fault)) << body;
}

}  // namespace
}  // namespace fern::pack
