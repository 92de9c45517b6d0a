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

  // Binding, once: the button and the name of the screen that owns it.
  virtual void Init(const Ref<platform::Node>& gameobject, const std::string& buttonBelongsView);
  // The same, for a button that belongs to a feature and may be pointed at by a guide (-1 for none).
  virtual void Init(const Ref<platform::Node>& gameobject, int systemOpenID, int tutorialID,
                    const std::string& buttonBelongsView);
  virtual void Release();

  // Told by the owning screen.
  virtual void OnPanelOpen();
  virtual void OnOpenAnimationDone();
  virtual void OnPanelHide();
  virtual void OnUpdate(float deltaTime);

 protected:
  Ref<platform::Node> m_gameobject;
  int m_tutorialID = -1;
  int m_systemOpenID = -1;
  std::string m_buttonBelongsView;
  bool m_alreadyInit = false;
};

}  // namespace fern
