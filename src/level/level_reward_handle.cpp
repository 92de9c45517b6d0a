/*
 * Runs a paced queue of cures followed by article placements, driven by Update. For an article it
 * asks the map for a cell by message, and OnLevelRewardArticleCell takes the answer, removes the
 * article from the queue and has the sprite created. The sweep ends in Finish, whether both queues
 * have run dry, an article found no room or Stop was called.
 */
#include "level/level_reward_handle.h"

#include <algorithm>
#include <array>

#include "config/base_config.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "level/level_place_search.h"
#include "level/messages.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "platform/app/clock.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/data/base_sprite_data.h"

namespace fern {

namespace {

constexpr std::array kPolluted = {CellState::Infected, CellState::Serious};
constexpr int kStepRow = 20;
constexpr int kPlacedSound = 10;

}  // namespace

void LevelRewardHandle::CureAllCell(const Action<>& callback) {
  _isStart = true;
  _infectedList.clear();
  if (const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy)
    _infectedList = map->GetCellsInStates(kPolluted);
  // The cures sweep the map in the same order in which LevelPlaceSearch looks for room.
  std::ranges::sort(_infectedList, &LevelPlaceSearch::Before);
  _completeCallBack = callback;
}

// The two lists run in parallel: the same index holds an article and its animation, so they must
// grow and shrink together.
void LevelRewardHandle::AddSprite(const Ptr<BaseSpriteData>& data, const Ptr<SpriteSequenceAniData>& animation) {
  _spriteDataList.push_back(data);
  _spriteSequenceAniDatas.push_back(animation);
}

// One cell or one article a step, so that they come one after the other.
void LevelRewardHandle::Update() {
  // The step time starts at -1 and is read from the configuration here, on the first update, even
  // before the sweep has started.
  if (_stepTime <= 0) _stepTime = BaseConfig(kStepRow).Float("Parameter1");
  if (!_isStart) return;
  const double now = platform::Clock::RealTimeSinceStartup();
  if (now - _lastCallTime <= _stepTime) return;
  // Counting from now, not from when the step was due, means a long frame is followed by one step
  // and not by a burst.
  _lastCallTime = now;

  if (!_infectedList.empty()) {
    const Cell cell = _infectedList.front();
    _infectedList.erase(_infectedList.begin());
    const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
    // The cell may have changed since the list was taken, so its state is checked again; a cell
    // that is no longer polluted still uses up its step.
    if (map && (map->IsState(cell, CellState::Infected) || map->IsState(cell, CellState::Serious))) {
      Notify(MSG_CELL_DO_CURE, cell);
    }
  }
  // This also runs in the step that took the last cell: with two cells and one article, step two
  // cures the second cell and asks for the article's place.
  if (_infectedList.empty() && !_spriteDataList.empty()) {
    Notify(MSG_LEVEL_REWARD_ARTICLE_CELL, _spriteDataList.front()->ID,
           {this, &LevelRewardHandle::OnLevelRewardArticleCell});
  }
  // The flag is tested again because the answer may already have called Finish, whose callback may
  // have emptied the lists; without the test the callback could run twice.
  if (_isStart && _infectedList.empty() && _spriteDataList.empty()) Finish();
}

void LevelRewardHandle::OnLevelRewardArticleCell(bool found, Vec3 position) {
  // Without room the whole sweep ends, and the article stays at the head of the queue.
  if (!found) {
    Finish();
    return;
  }
  if (_spriteDataList.empty()) return;
  const Ptr<BaseSpriteData> record = _spriteDataList.front();
  const Ptr<SpriteSequenceAniData> animation = _spriteSequenceAniDatas.front();
  _spriteDataList.erase(_spriteDataList.begin());
  _spriteSequenceAniDatas.erase(_spriteSequenceAniDatas.begin());
  record->SetDataValue(record->ID, position, true);
  Notify(MSG_CREATE_SPRITE, record, animation);
  SoundManager::GetInstance().PlayOneshotSound(TableDatas::GetData("table_sound_config", kPlacedSound, "SoundSource"));
}

void LevelRewardHandle::Stop() { Finish(); }

void LevelRewardHandle::Finish() {
  // Cleared before the callback runs, so that a sweep started from inside the callback stays
  // started.
  _isStart = false;
  if (_completeCallBack) _completeCallBack();
}

void LevelRewardHandle::Release() {
  _spriteDataList.clear();
  _spriteSequenceAniDatas.clear();
  _infectedList.clear();
}

}  // namespace fern
