/*
 * Runs the packer over temporary content folders with one step at a time, then loads assets as the
 * game does. The first test uses a tiny step of its own that counts its runs, so that skipped and
 * repeated work can be told apart. The others check the pitch of a synthesised clip and that the
 * templates still load with the registered components.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "app/game_setup.h"
#include "pack/steps.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine.h"
#include "platform/scene/node.h"

namespace fern::pack {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Counts PackNotes calls for the whole process and is not reset, so another test that used this
// step would upset the expected count of 1.
int runs = 0;

void PackNotes(PackContext& context) {
  ++runs;
  for (const SourceFile& file : context.Sources("notes", ".txt")) {
    if (file.Read() == "bad") context.Error(file, 1, "is bad");
    context.Write(file.name, file.Read());
  }
}

TEST(Packer, RunsAStepOnlyWhenItsSourcesChangeOrItFailed) {
  const Path content = Files::MakeTemporaryFolder();
  const Path overlay = Files::MakeTemporaryFolder();
  const Path output = Files::MakeTemporaryFolder();
  const auto pack = [&] { return Pack({content, overlay}, output, {{.name = "notes", .run = &PackNotes}}); };
  Files::Write(content / "notes/a.txt", "standard");
  Files::Write(content / "notes/b.txt", "other");
  EXPECT_THAT(pack(), IsEmpty());
  // This file lies outside the notes folder that the step asks for, so the second pack must leave
  // the count at 1.
  Files::Write(content / "unrelated.txt", "x");
  EXPECT_THAT(pack(), IsEmpty());
  EXPECT_EQ(runs, 1);

  // The overlay comes after content in the folder list, so its a.txt wins under the same name.
  // Deleting b.txt must also remove the copy that the first pack wrote.
  Files::Write(overlay / "notes/a.txt", "laid over");
  Files::Delete(content / "notes/b.txt");
  EXPECT_THAT(pack(), IsEmpty());
  EXPECT_EQ(Files::Read(output / "notes/a.txt"), "laid over");
  EXPECT_FALSE(Files::Exists(output / "notes/b.txt"));

  Files::Write(overlay / "notes/a.txt", "bad");
  EXPECT_THAT(pack(), ElementsAre("notes/a.txt:1: is bad"));
  // Nothing changed since the last pack, yet the fault must come again: a failed step may not pass
  // as up to date.
  EXPECT_THAT(pack(), ElementsAre("notes/a.txt:1: is bad"));
}

TEST(Packer, SynthesisesSoundsAtTheirPitch) {
  const Path content = Files::MakeTemporaryFolder();
  Files::Write(content / "sounds/test.sounds", "sound hum drone\n  sine A4 length=1 decay=0\n  sine H4\n");
  EXPECT_THAT(Pack({content}, Files::MakeTemporaryFolder(), {{.name = "sounds", .run = &PackSounds}}),
              ElementsAre(StartsWith("sounds/test.sounds:3:")));
  InstallEngine();
  const Ptr<AudioClip> clip = AssetStore::Load<AudioClip>("drone");
  EXPECT_EQ(clip->Length(), 1);
  int rises = 0;
  // A sine rises through zero once a period, so over one second the count is the frequency: 440
  // for A4. The tolerance of 2 allows for a crossing lost at either end.
  for (size_t i = 1; i < clip->samples.size(); ++i) rises += clip->samples[i - 1] < 0 && clip->samples[i] >= 0;
  EXPECT_NEAR(rises, 440, 2);
}

// The packer checks templates when content changes; this catches a field that was renamed in the code alone.
TEST(Packer, EveryPackedTemplateStillFitsTheCode) {
  InstallEngine();
  RegisterGameComponents();
  for (const std::string& file : AssetStore::ListFiles("templates")) {
    // Load takes a bare name, so the stem drops folder and extension. EXPECT lets the loop go on
    // and name each template that fails.
    EXPECT_TRUE(AssetStore::Load<Node>(Path(file).stem().string())) << file;
  }
}

}  // namespace
}  // namespace fern::pack
