#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/node.h"

namespace fern::platform {
namespace {

TEST(AudioSource, KeepsTimeAlikeWithAndWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Ptr<AudioClip> clip = Make<AudioClip>();
  clip->samples.resize(AudioClip::kSampleRate / 2);
  const Ref<AudioSource> source = Node::Create("speaker")->AddComponent<AudioSource>();
  source->SetClip(clip);
  for (const bool withDevice : {false, true}) {
    ASSERT_TRUE(!withDevice || Mixer::Open());
    source->SetLoop(true);
    source->Play();
    Mixer::Tick(0.4f);
    Mixer::Tick(0.4f);
    source->SetLoop(false);
    Mixer::SetPaused(true);
    Mixer::Tick(0.4f);
    Mixer::SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    Mixer::Tick(0.4f);
    EXPECT_FALSE(source->IsPlaying());
  }
  Mixer::Close();
}

}  // namespace
}  // namespace fern::platform
