#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace fern {

// The watch-an-advert button: the kit's <videobutton>. While its advert cools down it shows the time left instead.
class UIVideoButton : public platform::Component {
 public:
  // The badge on the button: none, a text, or a text with the energy or the diamond icon.
  enum class eVideoButtonTipsType { NONE, PURE_TEXT, PHYSICAL, DIAMOND };

  // An advert id of -1 has no cool-down. An empty label leaves the button to translate its own.
  void SetTips(eVideoButtonTipsType type, std::string_view tipsText = {}, int adID = -1, std::string_view label = {});

 protected:
  void Awake() override { Init(); }

 private:
  void Init();
  void RefreshLocalization();
  void AdCountdownFunc(int adID, int seconds);
  void ShowFace(bool coolingDown);
  void ShowTips();

  eVideoButtonTipsType m_buttonType = eVideoButtonTipsType::NONE;
  std::string m_tipsText;
  int m_adID = -1;
  bool m_customButtonText = false;
  bool m_initialized = false;
};

}  // namespace fern
