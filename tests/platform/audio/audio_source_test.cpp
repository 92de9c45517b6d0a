/*
 * A source is driven by explicit mixer ticks, first with no device and then with a dummy one, to
 * show that its clock does not depend on real output. The second test turns on the mixer's
 * recording and reads the cues that each start of a sound leaves behind.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/node.h"

namespace fern::platform {
namespace {

TEST(AudioSource, KeepsTimeAlikeWithAndWithoutADevice) {
  // SDL's dummy driver opens without sound hardware; the variable has to be set before the mixer
  // opens.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Ptr<AudioClip> clip = Make<AudioClip>();
  // Half a second: two ticks of 0.4 wrap once and leave the clip at 0.3. The paused tick must not
  // count, or the clip would be over at 0.7 before the check that it still plays.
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

// A clip of a quiet tenth of a second and a loud one: the loud moment counts, not the length of the quiet.
Ptr<AudioClip> QuietThenLoud(const char* name) {
  const Ptr<AudioClip> clip = Make<AudioClip>();
  clip->name = name;
  for (int i = 0; i < AudioClip::kSampleRate; ++i) {
    // The first tenth swings between 3277 and -3277, about 0.1 of full scale, and the rest is
    // zero, so an average over the whole clip would come out well below 0.1.
    const int16_t level = i < AudioClip::kSampleRate / 10 ? 3277 : 0;
    clip->samples.push_back(static_cast<int16_t>(i % 2 ? level : -level));
  }
  return clip;
}

TEST(AudioSource, WhatBeginsToSoundIsNotedWhileRecording) {
  const Ref<AudioSource> source = Node::Create("speaker")->AddComponent<AudioSource>();
  source->SetClip(QuietThenLoud("tune"));
  source->Play();
  Mixer::SetRecording(true);
  EXPECT_TRUE(Mixer::Cues().empty()) << "what began before is not noted";

  source->SetVolume(0.5f);
  source->SetLoop(true);
  source->Play();
  source->SetMute(true);
  source->PlayOneShot(QuietThenLoud("knock"), 0.5f);
  // Set after two cues are noted, so only the third carries it: 0.5 x 0.5 x 0.5 = 0.125, and a
  // loudness of 0.1 x 0.125 = 0.0125.
  Mixer::SetVolume(0.5f);
  source->SetMute(false);
  source->PlayOneShot(QuietThenLoud("knock"), 0.5f);
  Mixer::SetVolume(1);

  ASSERT_EQ(Mixer::Cues().size(), 3u);
  const Cue& tune = Mixer::Cues()[0];
  EXPECT_EQ(tune.clip, "tune");
  EXPECT_TRUE(tune.loop);
  EXPECT_FLOAT_EQ(tune.volume, 0.5f);
  EXPECT_NEAR(tune.loudness, 0.05f, 0.001f);
  EXPECT_EQ(Mixer::Cues()[1].volume, 0) << "muted";
  EXPECT_FALSE(Mixer::Cues()[1].loop);
  EXPECT_FLOAT_EQ(Mixer::Cues()[2].volume, 0.125f) << "the source's, the shot's and the mixer's";
  EXPECT_NEAR(Mixer::Cues()[2].loudness, 0.0125f, 0.001f);

  Mixer::SetRecording(false);
  source->Play();
  EXPECT_TRUE(Mixer::Cues().empty());
  source->Stop();
}

}  // namespace
}  // namespace fern::platform
