/*
 * Assets are looked up by name, without extension and whatever the case, first in a mounted bundle
 * and then in a fresh content folder. A second test checks what is logged for a file that cannot
 * be read.
 */
#include "platform/assets/asset_store.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

namespace fern::platform {
namespace {

// The listener added below is not removed by its test, so the string it appends to must not be a
// local.
std::string logged;

TEST(AssetStore, PrefersTheLatestBundleAndNeverAnswersInsideARequest) {
  Files::SetContentFolder(Files::MakeTemporaryFolder());
  Files::Write(Files::ContentFolder() / "notes/Greeting.txt", "shipped");
  EXPECT_EQ(AssetStore::Load<TextAsset>("greeting")->text, "shipped");

  const Path file = Files::DataFolder() / "update.zip";
  Bundle::WriteZip(file, {{"greeting.txt", "updated"}});
  const Ptr<Bundle> update = Bundle::OpenZip(file);
  AssetStore::Mount(update);
  const Ptr<AssetRequest> request = AssetStore::LoadAsync<TextAsset>("Greeting");
  EXPECT_FALSE(request->IsDone());
  AssetStore::Poll();
  EXPECT_EQ(request->Asset<TextAsset>()->text, "updated");

  AssetStore::Unmount(update);
  EXPECT_EQ(AssetStore::Load<TextAsset>("greeting")->text, "shipped");
}

TEST(AssetStore, NamesADamagedFile) {
  Files::SetContentFolder(Files::MakeTemporaryFolder());
  // The header claims a size of about 2 GB in a file of 12 bytes.
  Files::Write(Files::ContentFolder() / "pop.wav", "RIFF\xff\xff\xff\x7fWAVE");
  RegisterAudio();
  Log::OnEntry().Add([](const LogEntry& entry) { logged += entry.message; });
  EXPECT_FALSE(AssetStore::Load<AudioClip>("missing"));
  // A name that is not found gives null silently; a damaged file gives null and a log entry.
  EXPECT_EQ(logged, "");
  EXPECT_FALSE(AssetStore::Load<AudioClip>("pop"));
  EXPECT_THAT(logged, testing::HasSubstr("pop.wav"));
  EXPECT_THROW(Bundle::OpenZip(Files::ContentFolder() / "pop.wav"), ParseError);
}

}  // namespace
}  // namespace fern::platform
