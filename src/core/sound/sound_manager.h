#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "core/singleton.h"
#include "core/sound/name_manager.h"

namespace fern {

class SoundAgent;

// Plays the music on one channel, and effects on a pool of channels. An empty or absent name plays nothing.
class SoundManager : public SingletonObject<SoundManager> {
 public:
  enum class SoundEnum { OpenView, CloseView, ClickButton };

  SoundManager();
  ~SoundManager() override;

  // Applies the stored volumes and the player's on/off settings.
  void Init();

  void PlayMusic(MaybeText fileName);
  void StopMusic();

  void PlayOneshotSound(MaybeText name);
  void PlaySound(SoundEnum sound);
  // Plays once the sound that a row of the sound table names.
  void PlayTableSound(int rowId);

  // Looping effects are kept by (id, name). Only the six newest copies of one clip are heard.
  void PlayLoopSound(int id, MaybeText name);
  void StopLoopSound(int id, MaybeText name);
  void StopLoopSound(int id);

  // The volumes are stored; the mutes are not.
  float MusicVolume() const;
  void SetMusicVolume(float volume);
  float SoundVolume() const { return soundVolume; }
  void SetSoundVolume(float volume);
  bool MusicMute() const;
  void SetMusicMute(bool mute);
  bool SoundMute() const { return soundMute; }
  void SetSoundMute(bool mute);

  // Sound plays on across accounts.
  void ChangeUser() override {}

  NameManager nameMgr;

 private:
  Ptr<SoundAgent> Takeout();
  void Putback(SoundAgent& agent);
  Ptr<SoundAgent> FindLoop(int id, std::string_view name) const;
  void StopLoop(const Ptr<SoundAgent>& agent);
  void CapCopiesOf(const SoundAgent& agent);

  Ptr<SoundAgent> musicAgent;
  float soundVolume = 1;
  bool soundMute = false;
  std::vector<Ptr<SoundAgent>> agents;  // every effect channel
  std::deque<Ptr<SoundAgent>> cachedAgents;
  std::vector<Ptr<SoundAgent>> playingLoopAgents;  // oldest first
};

namespace SoundSelectorHelper {

// Gives a sound the variants name_1 to name_count, unless it has some already.
void TryAddSoundSelector(std::string_view selectorName, int count);

}  // namespace SoundSelectorHelper
}  // namespace fern
