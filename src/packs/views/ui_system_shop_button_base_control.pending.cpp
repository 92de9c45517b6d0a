/*
 * Keeps the binding but switches the node off when it is bound and whenever the owning screen
 * reports an open or a hide. Init registers no listener and does not record the level, which stays
 * at its default of -1.
 */
#include "packs/views/ui_system_shop_button_base_control.h"

namespace fern {

// No pack is ever offered, so every button stays hidden.
void UISystemShopButtonBaseControl::Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) {
  m_gameobject = gameobject;
  m_buttonBelongsView = buttonBelongsView;
  m_alreadyInit = true;
  if (m_gameobject) m_gameobject->SetActive(false);
}

void UISystemShopButtonBaseControl::Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
                                         const std::string& buttonBelongsView) {
  m_systemOpenID = systemOpenID;
  m_tutorialID = tutorialID;
  Init(gameobject, buttonBelongsView);
}

// Only the node and the flag need resetting, as Init here subscribes to nothing.
void UISystemShopButtonBaseControl::Release() {
  m_gameobject = nullptr;
  m_alreadyInit = false;
}

void UISystemShopButtonBaseControl::OnPanelOpen() {
  if (m_gameobject) m_gameobject->SetActive(false);
}

void UISystemShopButtonBaseControl::OnOpenAnimationDone() {}

void UISystemShopButtonBaseControl::OnPanelHide() {
  if (m_gameobject) m_gameobject->SetActive(false);
}

void UISystemShopButtonBaseControl::OnUpdate(float) {}

}  // namespace fern
