#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/routine.h"
#include "core/singleton.h"
#include "ui/popups/ui_pop_up_base_model.h"

namespace fern {

// Keeps one requested popup on the screen at a time; the others wait in line. Requests come on MSG_UI_OPEN_POPUPPANEL.
class UIPopUpManager : public SingletonObject<UIPopUpManager> {
 public:
  void Init();
  // Forgets the waiting requests and closes the popup on the screen.
  void CloseAll();
  void ChangeUser() override;

  // Whether the view is one that some popup type opens.
  static bool CheckViewIsPopUpView(std::string_view viewName);

 private:
  void OpenPopUpPanel(const Ptr<UIPopUpBaseModel>& model);
  void OpenPanel_logic(const Ptr<UIPopUpBaseModel>& model);
  void UIManagerHideView(const std::string& viewName);
  void ReleaseNext();
  Routine OpenNextFrame(Ptr<UIPopUpBaseModel> model);

  void OnMultiDeviceLogin();
  void MultiDeviceLogin_callback(bool success);

  bool m_popUpIsShowing = false;
  PopUpType m_popUpType = PopUpType::CommonPopUp;
  std::deque<Ptr<UIPopUpBaseModel>> m_msgModelQueue;
};

}  // namespace fern
