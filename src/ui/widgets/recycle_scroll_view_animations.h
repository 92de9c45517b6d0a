#pragma once

#include <cstdint>
#include <string>

#include "base/delegate.h"
#include "platform/scene/component.h"

namespace fern {

class RecycleScrollView;

// Plays a clip on each shown item of the list on its node, one after another, and holds the list still until the last
// has played.
class RecycleScrollViewItemAnimation : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void StartAni(Action<> cb = {});
  // Hides the shown items, so that the clips bring them in one by one.
  void HideAllObject();

  std::string TfPath;  // of the animated part of an item; empty for the item itself
  std::string AniName;
  int64_t Interval = 0;  // milliseconds from one item to the next

 private:
  void OnDestroy() override;
  void OnDone();
  void OnDoneWith(const Action<>& cb);
  RecycleScrollView* List() const;

  Action<> callBack;
};

// Plays one clip over the whole list on its node, and holds the list still until it has played.
class RecycleScrollViewTfAnimation : public platform::Component {
 public:
  void Describe(platform::Fields& fields) override;

  void StartAni(Action<> cb = {});

  Ref<platform::Node> TFForAni;
  std::string AniName;

 private:
  void OnDestroy() override;
  void OnDone();

  Action<> callBack;
};

}  // namespace fern
