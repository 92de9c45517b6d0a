#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "base/routine.h"
#include "core/singleton.h"
#include "ui/popups/covered_closes.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// Keeps one requested popup on the screen at a time; the others wait in line. Requests come on MSG_UI_OPEN_POPUPPANEL.
class UIPopUpManager : public SingletonObject<UIPopUpManager> {
 public:
  UIPopUpManager();

  void Init();
  // Forgets the waiting requests and closes the popup on the screen.
  void CloseAll();
  void ChangeUser() override;

  // Whether the view is one that some popup type opens.
  bool CheckViewIsPopUpView(std::string_view viewName) const;

 private:
  void OpenPopUpPanel(const Ptr<UIPopUpBaseModel>& model);
  void OpenPanel_logic(const Ptr<UIPopUpBaseModel>& model);
  void UIManagerHideView(const std::string& viewName);
  // Ends the turn of the popup on the screen and lets the next one come.
  void OnClosedPopUpPanel();
  void ReleaseNext();
  Routine OpenNextFrame(Ptr<UIPopUpBaseModel> model);

  void OnMultiDeviceLogin();
  void MultiDeviceLogin_callback(bool success);

  bool m_popUpIsShowing = false;
  PopUpType m_popUpType = PopUpType::CommonPopUp;
  OrderedMap<PopUpType, std::string> m_PopUpViewNamesDic;  // no entry: the type has no view in the queue
  std::deque<Ptr<UIPopUpBaseModel>> m_msgModelQueue;
  CoveredCloses coveredCloses;
};

}  // namespace fern
