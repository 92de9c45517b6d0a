#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"

namespace fern {

class BaseSpriteData;
class SpriteSequenceAniData;

// Pays a level's reward out on the map: first it cures the polluted cells one by one, then it brings the reward
// articles in one by one, each on a free healthy cell.
class LevelRewardHandle : public Object {
 public:
  // Starts the sweep; the callback hears of its end.
  void CureAllCell(const Action<>& callback);
  // A reward article that waits its turn.
  void AddSprite(const Ptr<BaseSpriteData>& data, const Ptr<SpriteSequenceAniData>& animation);
  void Update();
  void Start() { _isStart = true; }
  void Stop();
  // Where the first waiting article goes, if it found room.
  void OnLevelRewardArticleCell(bool found, Vec3 position);
  void Release();

 private:
  void Finish();

  std::vector<Ptr<BaseSpriteData>> _spriteDataList;
  std::vector<Ptr<SpriteSequenceAniData>> _spriteSequenceAniDatas;
  std::vector<Cell> _infectedList;
  double _lastCallTime = -1;
  Action<> _completeCallBack;
  float _stepTime = -1;
  bool _isStart = false;
};

}  // namespace fern
