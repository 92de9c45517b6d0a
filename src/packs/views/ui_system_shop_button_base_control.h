#pragma once

#include <string>

#include "base/object.h"
#include "platform/scene/node.h"

namespace fern {

// The base of the shop's and the offer packs' buttons on a main screen. The screen binds each to its button and tells
// it when the screen opens, has finished opening, hides and ticks; the button decides whether it shows.
class UISystemShopButtonBaseControl : public Object {
 public:
  ~UISystemShopButtonBaseControl() override = default;

  // Binding: the button and the name of the screen that owns it; the map loaded now is the button's own.
  virtual void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView);
  // The same, for a button that a guide may point at.
  virtual void Init(const Ref<platform::Node>& gameobject, int tutorialID, const std::string& buttonBelongsView);
  // The same, for a button that belongs to a feature (-1 for none) and may be pointed at by a guide (-1 for none).
  virtual void Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
                    const std::string& buttonBelongsView);
  // Listens, without binding anything.
  void Initialize();
  virtual void Release();

  // Told by the owning screen.
  virtual void OnPanelOpen() {}
  virtual void OnOpenAnimationDone() {}
  virtual void OnPanelHide() {}
  virtual void OnUpdate(float) {}

  void ShowRedPoint(bool show);
  // The level of the loaded map; -1 without one.
  static int CurrentLevelID();

 protected:
  virtual void RegisterListener() {}
  virtual void UnregisterListener() {}
  // Only when the object is there and its own state differs.
  virtual void SetActive(const Ref<platform::Node>& gameobject, bool active);

  std::string RedPointPath = "RedPoint";
  Ref<platform::Node> m_goRedPoint;
  Ref<platform::Node> m_gameobject;
  int m_tutorialID = -1;
  int m_systemOpenID = -1;
  int m_levelID_Init = -1;
  std::string m_buttonBelongsView;
  bool m_alreadyInit = false;
};

}  // namespace fern
