// The fuzz programs' readers, over their seeds and over every input that once found a fault, under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "fuzz/targets.h"
#include "platform/app/files.h"

namespace fern {
namespace {

using platform::Files;

TEST(FuzzRegressions, EveryInputThatFoundAFaultIsReadSafely) {
  for (const fuzz::Target& target : fuzz::Targets()) {
    SCOPED_TRACE(target.name);
    int seeds = 0;
    for (const std::string_view folder : {"fuzz/seeds", "fuzz/regressions"}) {
      for (const std::filesystem::path& file : Files::List(std::filesystem::path(folder) / target.name)) {
        SCOPED_TRACE(file.string());
        const std::optional<std::string> bytes = Files::Read(file);
        ASSERT_TRUE(bytes);
        EXPECT_NO_THROW(target.run(*bytes));
        seeds += folder == "fuzz/seeds";
      }
    }
    EXPECT_GT(seeds, 0) << "the fuzz program has nothing to start from";
  }
}

}  // namespace
}  // namespace fern
