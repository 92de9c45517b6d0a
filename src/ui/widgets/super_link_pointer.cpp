/*
 * Turns a click on the node's text into the callback stored for the link under it.
 */
#include "ui/widgets/super_link_pointer.h"

#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_manager.h"

namespace fern {

void SuperLinkPointer::Awake() { m_text = GetNode().GetComponent<platform::Text>(); }

void SuperLinkPointer::OnPointerClick(platform::PointerEvent& pointer) {
  if (!m_text) return;
  const int link = m_text->LinkAt(pointer.position, UIManager::GetInstance().UICamera().Get());
  if (link < 0) return;
  if (const auto found = m_callbackDic.find(link); found != m_callbackDic.end() && found->second) {
    // A copy, so that the action may change the map while it runs.
    const Action<> action = found->second;
    action();
  }
}

}  // namespace fern
