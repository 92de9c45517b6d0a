#pragma once

#include <vector>

#include "ai/functions/ai_function.h"

namespace fern {

class NormalArticle;

// A house that creatures walk into and stay in while the map is crowded. It only keeps count of who is on the way and
// who is inside; the creatures' own function decides when they come out. Nothing is saved: the bindings come back.
class NAStayHomeFunction : public IAIFunction, public IAIFunctionBind {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override { MoveOnTheWayToReady(id); }
  void UnBindCA(int id) override;
  bool IsBinderNotLimit(bool /*justIncludeDoing*/) override { return true; }

  // Whether anyone is inside or on the way.
  bool GetResult() const { return !readyList.empty() || !onTheWayList.empty(); }
  int GetReadyCount() const { return static_cast<int>(readyList.size()); }
  int GetOnTheWayCount() const { return static_cast<int>(onTheWayList.size()); }
  bool HasReady() const { return !readyList.empty(); }
  bool HasOnTheWay() const { return !onTheWayList.empty(); }
  void MoveOnTheWayToReady(int id);

 private:
  void AddOnTheWay(int id) { Add(onTheWayList, id); }
  void RemoveOnTheWay(int id) { Remove(onTheWayList, id); }
  void AddReady(int id) { Add(readyList, id); }
  static void Add(std::vector<int>& list, int id);
  static void Remove(std::vector<int>& list, int id);

  NormalArticle* owner = nullptr;
  std::vector<int> readyList;     // inside, in the order they came
  std::vector<int> onTheWayList;  // bound and walking there
};

}  // namespace fern
