/*
 * Packs small level files in temporary folders and checks that a sound grid lands in the output
 * under its own relative path, while a damaged one is reported.
 */
#include <gmock/gmock.h>

#include "pack/packer.h"
#include "pack/steps.h"
#include "platform/app/files.h"

namespace fern::pack {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelStep, PacksASoundLevelAndNamesTheLineOfADamagedOne) {
  const Path content = Files::MakeTemporaryFolder();
  const Path output = Files::MakeTemporaryFolder();
  const auto pack = [&] { return Pack({content}, output, {{.name = "levels", .run = &PackLevels}}); };
  Files::Write(content / "levels/level5.level", "grid\n  g g\n  g .\ng plot=1\n");
  EXPECT_THAT(pack(), IsEmpty());
  EXPECT_TRUE(Files::Exists(output / "levels/level5.level"));

  Files::Write(content / "levels/level6.level", "grid\n  g g\n  g\ng plot=1\n");
  EXPECT_THAT(pack(), ElementsAre("levels/level6.level:3: This row has 1 cells, not 2"));
}

}  // namespace
}  // namespace fern::pack
