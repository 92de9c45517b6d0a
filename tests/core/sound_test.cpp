/*
 * Plays short clips through the sound manager and reads the audio sources in the scene as a
 * string, one letter for each channel. That string shows which channels were opened, reused, muted
 * or stopped. Clips and stored settings have to be in place before the manager is asked to use
 * them.
 */
#include <gmock/gmock.h>

#include "base/ordered_set.h"
#include "base/routine.h"
#include "core/game_constants.h"
#include "core/sound/sound_button.h"
#include "core/sound/sound_manager.h"
#include "platform/app/preferences.h"
#include "platform/assets/asset_store.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"

namespace fern {
namespace {

using namespace platform;

class SoundManagerTest : public testing::Test {
 protected:
  SoundManagerTest() {
    for (const char* name : {"hammer", "saw", "sound_clickbutton"}) {
      const Ptr<AudioClip> clip = Make<AudioClip>();
      // One second's worth of samples, which the reuse test relies on.
      clip->samples.resize(AudioClip::kSampleRate);
      AssetStore::Add(name, clip);
    }
  }
  // A letter for each channel, the music's first: heard, muted or idle.
  static std::string Channels() {
    std::string states;
    for (const Ptr<Node>& node : Scene::Roots()) {
      if (const Ref<AudioSource> source = node->GetComponent<AudioSource>()) {
        states += !source->IsPlaying() ? '-' : source->Mute() ? 'm' : 'H';
      }
    }
    return states;
  }

  SoundManager& sounds = SoundManager::GetInstance();
};

TEST_F(SoundManagerTest, FollowsTheStoredSettings) {
  // Stored before Init, which takes the settings over. Sound is off but music is not, hence "Hm".
  GameConstants::SetSound(false);
  Preferences::SetFloat("music_volume", 0.25f);
  sounds.Init();
  sounds.PlayMusic("saw");
  sounds.PlayOneshotSound("hammer");
  EXPECT_EQ(Channels(), "Hm");
  EXPECT_EQ(sounds.MusicVolume(), 0.25f);
  // A volume that was never stored is saved as 1.
  EXPECT_EQ(Preferences::GetFloat("sound_volume"), 1);
}

TEST_F(SoundManagerTest, ReusesAChannelOnceItsSoundIsOverOrMissing) {
  // A missing clip gives its channel back, so three calls open two sound channels.
  sounds.PlayOneshotSound("no_such_sound");
  sounds.PlayOneshotSound("hammer");
  sounds.PlayOneshotSound("hammer");
  EXPECT_EQ(Channels(), "-HH");
  // Three frames of 0.6 seconds outlast both clips, and the next sound takes the first free
  // channel.
  for (int frame = 0; frame < 3; ++frame) {
    RoutineRunner::Main().Tick(0.6f, 0.6f);
    RoutineRunner::Main().EndFrame();
  }
  sounds.PlayOneshotSound("saw");
  EXPECT_EQ(Channels(), "-H-");
}

TEST_F(SoundManagerTest, OnlyTheSixNewestCopiesOfALoopAreHeard) {
  for (int id = 1; id <= 7; ++id) sounds.PlayLoopSound(id, "hammer");
  // The same id and clip again opens no channel, while "saw" under id 7 gets its own and does not
  // count among the hammers.
  sounds.PlayLoopSound(7, "hammer");
  sounds.PlayLoopSound(7, "saw");
  // Switching the mute on and off must not make loop 1 heard, which the limit of six keeps silent.
  sounds.SetSoundMute(true);
  sounds.SetSoundMute(false);
  EXPECT_EQ(Channels(), "-mHHHHHHH");
  // Without a name both sounds of id 7 stop, and loop 1 stays muted.
  sounds.StopLoopSound(7);
  EXPECT_EQ(Channels(), "-mHHHHH--");
  // Stopping loop 3 by id and name brings loop 1 back.
  sounds.StopLoopSound(3, "hammer");
  EXPECT_EQ(Channels(), "-HH-HHH--");
}

TEST_F(SoundManagerTest, NeverPicksOneVariantTwiceInARow) {
  SoundSelectorHelper::TryAddSoundSelector("chop", 3);
  std::string last;
  OrderedSet<std::string> heard;
  for (int pick = 0; pick < 100; ++pick) {
    const std::string next = sounds.nameMgr.GetOne("chop");
    // Compares with the previous pick and stores the new one in a single step; the first pick is
    // compared with empty text.
    EXPECT_NE(std::exchange(last, next), next);
    heard.Add(next);
  }
  EXPECT_THAT(heard.Items(), testing::UnorderedElementsAre("chop_1", "chop_2", "chop_3"));
  // A name without registered variants comes back unchanged.
  EXPECT_EQ(sounds.nameMgr.GetOne("saw"), "saw");
}

TEST_F(SoundManagerTest, AWrappedButtonClicksUnlessMuted) {
  const SoundButton button = Node::Create("Button")->AddComponent<Button>();
  button.SetIsMute(true);
  // A muted click does not even open a channel; the one after it adds "H".
  button.Button()->Click();
  EXPECT_EQ(Channels(), "-");
  button.SetIsMute(false);
  button.Button()->Click();
  EXPECT_EQ(Channels(), "-H");
}

}  // namespace
}  // namespace fern
