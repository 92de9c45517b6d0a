#pragma once

#include <map>
#include <vector>

#include "base/object.h"

namespace fern {

class NormalArticle;

// Brings the pets of the open map to life: now and then one kind of pet plays its little action, one pet after the
// other with a pause drawn at random between two, before the next kind follows.
class AIPetAnimation : public Object {
 public:
  AIPetAnimation();
  void Update(float dt);
  void Destroy();

 private:
  void ResetTime();
  float RandomConfig() const;
  bool CheckKindTrigger(float dt);
  bool CheckPetTrigger(float dt);
  void EnterPetLoop();
  void ExitPetLoop();
  static bool IsPet(const NormalArticle& article);
  bool Rebuild();
  void PlayAnimation();

  float config_interval_min = 0;
  float config_interval_max = 0;
  float config_interval_kind = 0;
  float random_interval = 0;
  std::vector<std::vector<int>> pets;
  int petIndex = 0;
  int kindIndex = 0;
  float petTime = 0;
  float kindTime = 0;
  bool isPetLoop = false;
  double preTime = 0;
};

}  // namespace fern
