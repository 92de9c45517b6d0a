/*
 * Holds the state that the shop buttons share: the node, the two IDs, the level at binding and the
 * owning view's name. The longer Init overloads store their IDs and then call the shortest one,
 * which ends in the virtual RegisterListener; Release undoes the binding through
 * UnregisterListener.
 */
#include "packs/views/ui_system_shop_button_base_control.h"

#include "core/game_server.h"
#include "persistence/player.h"

namespace fern {

void UISystemShopButtonBaseControl::Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView) {
  m_gameobject = gameobject;
  m_levelID_Init = CurrentLevelID();
  m_buttonBelongsView = buttonBelongsView;
  m_alreadyInit = true;
  RegisterListener();
}

void UISystemShopButtonBaseControl::Init(const Ref<platform::Node>& gameobject, int tutorialID,
                                         const std::string& buttonBelongsView) {
  m_tutorialID = tutorialID;
  Init(gameobject, buttonBelongsView);
}

void UISystemShopButtonBaseControl::Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
                                         const std::string& buttonBelongsView) {
  // Both IDs are stored before the shorter Init, since that call registers the listeners and a
  // message handler may compare against them from then on.
  m_systemOpenID = systemOpenID;
  m_tutorialID = tutorialID;
  Init(gameobject, buttonBelongsView);
}

void UISystemShopButtonBaseControl::Initialize() {
  m_alreadyInit = true;
  RegisterListener();
}

void UISystemShopButtonBaseControl::Release() {
  m_goRedPoint = nullptr;
  m_gameobject = nullptr;
  UnregisterListener();
  m_alreadyInit = false;
}

void UISystemShopButtonBaseControl::SetActive(const Ref<platform::Node>& gameobject, bool active) {
  if (gameobject && gameobject->ActiveSelf() != active) gameobject->SetActive(active);
}

void UISystemShopButtonBaseControl::ShowRedPoint(bool show) {
  // Looked up on the first call and kept until Release; while no such child is found, the next
  // call searches again.
  if (!m_goRedPoint && m_gameobject) m_goRedPoint = m_gameobject->Find(RedPointPath);
  SetActive(m_goRedPoint, show);
}

int UISystemShopButtonBaseControl::CurrentLevelID() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player ? player->GetCurrentLevelID().value_or(-1) : -1;
}

}  // namespace fern
