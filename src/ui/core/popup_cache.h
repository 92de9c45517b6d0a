#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class UIModel;

// Holds back the screens that pop up unasked, for each game state, and lets them out one at a time.
class PopupCache : public Object {
 public:
  static constexpr int kEveryTime = -1;

  struct PopupCacheData {
    std::string viewName;
    Ptr<UIModel> args;
  };

  // Lists the views that each map mode holds back.
  void RegisterGameLists();
  // `count` requests for the view will be held. The first registration of a name stays.
  void Register(std::string_view viewName, int count, int gameState);
  // While a state is in process, nothing is let out.
  void SetProcess(int gameState, bool value);

  // Whether the request was taken, which needs a listed view and a model that asks for it.
  bool Hold(int gameState, std::string_view viewName, const Ptr<UIModel>& args);
  // The oldest request, if its turn has come; the state is then in process.
  std::optional<PopupCacheData> Release(int gameState);
  void DropRequests();
  // Whether a request for the view, or any at all, waits in the state's queue.
  bool Waits(int gameState, std::string_view viewName) const;
  bool Waits(int gameState) const;
  // Drops the requests for the view that wait in any state's queue.
  void Forget(std::string_view viewName);

 private:
  struct State {
    bool popupProcess = false;
    std::deque<PopupCacheData> popupCache;
    OrderedMap<std::string, int> popupViewData;  // view name to the requests still to be held
  };

  OrderedMap<int, State> states;
};

}  // namespace fern
