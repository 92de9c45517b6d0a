/*
 * Runs the music channel and a pool of effect channels. An effect takes an idle channel through
 * Takeout; a one-shot returns it through the agent's finish callback, while a loop keeps it in
 * playingLoopAgents until it is stopped. Volume and mute are applied to a channel when it is
 * taken, and later changes are passed on to the running loops, so a one-shot already playing keeps
 * its old settings.
 */
#include "core/sound/sound_manager.h"

#include <ranges>

#include "base/lists.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/sound/sound_agent.h"
#include "platform/app/preferences.h"
#include "platform/audio/audio_source.h"

namespace fern {
namespace {

using platform::Preferences;

// Players' volumes are stored under these keys; renaming one would bring that volume back to its
// default of 1.
constexpr char key_music_volume[] = "music_volume";
constexpr char key_sound_volume[] = "sound_volume";
constexpr int kClickSoundRow = 7;
constexpr int kMostAudibleCopies = 6;

// For loops a missing name is logged as an error, whereas the one-shot calls ignore it silently.
bool IsNamed(MaybeText name) {
  if (IsNullOrEmpty(name)) Logger::LogError(Logger::StrConcat("没有找到声音：", name));
  return !IsNullOrEmpty(name);
}

}  // namespace

// The music source loops from the start, so its agent never waits for an end and needs no
// callback.
SoundManager::SoundManager() : musicAgent(Make<SoundAgent>()) { musicAgent->Source().SetLoop(true); }

SoundManager::~SoundManager() = default;

void SoundManager::Init() {
  SetMusicVolume(Preferences::GetFloat(key_music_volume, 1));
  SetSoundVolume(Preferences::GetFloat(key_sound_volume, 1));
  // The settings say whether sound is on, the source whether it is muted, hence the negation.
  SetMusicMute(!GameConstants::Music());
  SetSoundMute(!GameConstants::Sound());
}

void SoundManager::PlayMusic(MaybeText fileName) {
  if (!IsNullOrEmpty(fileName)) musicAgent->Play(*fileName);
}

void SoundManager::StopMusic() { musicAgent->Stop(); }

void SoundManager::PlayOneshotSound(MaybeText name) {
  if (IsNullOrEmpty(name)) return;
  const Ptr<SoundAgent> agent = Takeout();
  // Takeout does not reset the loop flag, and a reused channel may last have played a loop. It has
  // to be set before Play, which reads it.
  agent->Source().SetLoop(false);
  agent->Play(*name);
}

void SoundManager::PlaySound(SoundEnum sound) {
  switch (sound) {
    case SoundEnum::OpenView: return PlayOneshotSound("sound_openpanel");
    case SoundEnum::CloseView: return PlayOneshotSound("sound_closepanel");
    case SoundEnum::ClickButton: return PlayTableSound(kClickSoundRow);
  }
}

void SoundManager::PlayTableSound(int rowId) { PlayOneshotSound(TableDatas::GetDataSound(rowId, "SoundSource")); }

void SoundManager::PlayLoopSound(int id, MaybeText name) {
  if (!IsNamed(name)) return;
  // Refusing a second start keeps each (id, name) pair unique in the list, so a stop finds exactly
  // the channel meant.
  if (FindLoop(id, *name)) return Logger::LogError(Logger::StrFormat("不能重复播放循环音效{0} {1}", id, name));
  const Ptr<SoundAgent> agent = Takeout();
  // The key keeps the logical name, while Play may get a variant's clip name. Stopping therefore
  // works without knowing which variant was picked.
  agent->Id = {id, std::string(*name)};
  agent->Source().SetLoop(true);
  agent->Play(nameMgr.GetOne(*name));
  // Listed before the cap is applied, so that the new copy counts as the newest.
  playingLoopAgents.push_back(agent);
  CapCopiesOf(*agent);
}

void SoundManager::StopLoopSound(int id, MaybeText name) {
  if (!IsNamed(name)) return;
  const Ptr<SoundAgent> agent = FindLoop(id, *name);
  if (!agent) return Logger::LogError(Logger::StrFormat("不能停止一个没有播放的循环音效 {0} {1}", id, name));
  StopLoop(agent);
}

void SoundManager::StopLoopSound(int id) {
  // Walks a copy, because StopLoop removes agents from the list.
  for (const Ptr<SoundAgent>& agent : std::vector(playingLoopAgents)) {
    if (agent->Id.id == id) StopLoop(agent);
  }
}

// The music source itself holds the volume and mute; only the effects need fields for them, as
// their channels change.
float SoundManager::MusicVolume() const { return musicAgent->Source().Volume(); }

void SoundManager::SetMusicVolume(float volume) {
  musicAgent->Source().SetVolume(volume);
  Preferences::SetFloat(key_music_volume, volume);
}

void SoundManager::SetSoundVolume(float volume) {
  soundVolume = volume;
  Preferences::SetFloat(key_sound_volume, volume);
  for (const Ptr<SoundAgent>& agent : playingLoopAgents) agent->Source().SetVolume(volume);
}

bool SoundManager::MusicMute() const { return musicAgent->Source().Mute(); }

void SoundManager::SetMusicMute(bool mute) { musicAgent->Source().SetMute(mute); }

void SoundManager::SetSoundMute(bool mute) {
  soundMute = mute;
  // A copy silenced by the cap stays silent when the effects are unmuted.
  for (const Ptr<SoundAgent>& agent : playingLoopAgents) agent->Source().SetMute(mute || agent->block);
}

Ptr<SoundAgent> SoundManager::Takeout() {
  // The pool grows only when no channel is idle and never shrinks, so its size is the largest
  // number of effects held at once.
  if (cachedAgents.empty()) {
    agents.push_back(Make<SoundAgent>(Action<SoundAgent&>(this, &SoundManager::Putback)));
    cachedAgents.push_back(agents.back());
  }
  const Ptr<SoundAgent> agent = cachedAgents.front();
  cachedAgents.pop_front();
  agent->Id = {};
  agent->block = false;
  agent->Source().SetVolume(soundVolume);
  agent->Source().SetMute(soundMute);
  return agent;
}

void SoundManager::Putback(SoundAgent& agent) {
  agent.Stop();
  // Goes to the back while Takeout takes from the front, so the channel idle longest is reused
  // first.
  cachedAgents.emplace_back(&agent);
}

Ptr<SoundAgent> SoundManager::FindLoop(int id, std::string_view name) const {
  const IdStruct key{id, std::string(name)};
  for (const Ptr<SoundAgent>& agent : playingLoopAgents) {
    if (agent->Id == key) return agent;
  }
  return nullptr;
}

// The stopping copy still counts towards the cap, so a muted one comes back only at the next stop.
void SoundManager::StopLoop(const Ptr<SoundAgent>& agent) {
  // Putback leaves the agent's name alone, and CapCopiesOf still needs it to find the other
  // copies.
  Putback(*agent);
  CapCopiesOf(*agent);
  RemoveFirst(playingLoopAgents, agent);
}

// Goes from the newest copy to the oldest and counts those already passed. With eight copies the
// newest six see 0 to 5 and are heard; the two oldest see 6 and 7 and are muted. Blocked copies
// play on silently, so they can be heard again without a restart. Copies are matched by clip, so
// each variant has its own cap.
void SoundManager::CapCopiesOf(const SoundAgent& agent) {
  int newerCopies = 0;
  for (const Ptr<SoundAgent>& copy : std::views::reverse(playingLoopAgents)) {
    if (copy->Name() != agent.Name()) continue;
    copy->block = newerCopies++ >= kMostAudibleCopies;
    copy->Source().SetMute(soundMute || copy->block);
  }
}

void SoundSelectorHelper::TryAddSoundSelector(std::string_view selectorName, int count) {
  NameManager& names = SoundManager::GetInstance().nameMgr;
  // Keeps an existing selector along with its memory of the last pick, so repeated calls do no
  // harm.
  if (names.HasName(selectorName)) return;
  std::vector<std::string> variants;
  // Numbers start at 1: "step" with a count of 3 gives step_1, step_2 and step_3.
  for (int number = 1; number <= count; ++number) variants.push_back(Format("{0}_{1}", selectorName, number));
  names.RegisterSelector({selectorName, variants});
}

}  // namespace fern
