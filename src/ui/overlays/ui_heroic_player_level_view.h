#pragma once

#include <cstdint>
#include "base/delegate.h"
#include "base/geometry.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class HUDSlider;
class UIArrowControl;
class UIHeadIconPartView;
class UIHeroicPlayerLevelPresenter;
namespace platform {
class Slider;
class Text;
}  // namespace platform

// The top left of the new homeland's and the pets' island's main screens: the home level with its bar and score, the
// home's name and head icon, and the buttons of settings, mail, the monthly card, check-in and cloud save. Score that
// is earned flies in, and the panel counts up as it lands.
class UIHeroicPlayerLevelView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  // Level, bar and score, now.
  void SetPlayerLevel();
  // Counts the score up or down to what the player has.
  void ChangeShowingScore();
  void CoinModifyAnimation(int64_t type, int num, Vec3 screenPosition, Action<float> action);
  void SetHomeName(const std::string& name);
  Vec3 GetCheckInBtnPos() const;

  // A flight of score has come and will refresh the panel when it lands.
  bool ReceivedAnimationMsg = false;
  Ref<UIArrowControl> m_uiArrowControl;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void OnOpenAnimationDone() override;

 private:
  // The flight's longest icon is most of the way there.
  void OnScoreLanded();

  Ptr<UIHeroicPlayerLevelPresenter> m_presenter;
  Ref<Node> m_goScoreBg_Heroic;
  Ref<Node> m_goScoreBg_PetsEden;
  Ref<platform::Slider> m_sliderHeroicScore;
  Ref<platform::Text> m_textHeroicLevel;
  Ref<platform::Text> m_textHomeName;
  Ref<platform::Text> m_textScore;
  Ref<Node> m_goLevelUpNext;  // the note under a full bar
  Ref<platform::Text> m_textLevelUpNext;
  Ref<Node> m_goAnimationTemplate_0;
  Ref<Node> m_goAnimationTemplate_1;
  Ref<Node> m_btnSetting, m_btnMail, m_btnMonthlyCard;
  Ref<Node> m_goCheckIn, m_goCloudSave;
  Ptr<UIHeadIconPartView> m_uiHeadIconPart;
  Ref<Node> m_transScoreArea;
  int m_currentShowingScore = 0;
  int m_countedLevelMin = 0;  // the first score of the level the count belongs to
  platform::Tween m_tween1;   // the bump of the score area
  platform::Tween m_tween;    // the count of the score
};

}  // namespace fern
