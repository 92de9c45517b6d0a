/*
 * Fills a text widget with one localized tip, at start and again at every enable.
 */
#include "packs/views/ui_pack_tips_part.h"

#include "config/localization.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"

namespace fern {

void UIPackTipsPart::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("m_text", m_text);
}

void UIPackTipsPart::Start() {
  // A widget already held in m_text is kept; only an empty field is searched for by name.
  if (!m_text)
    if (const Ref<platform::Node> text = GetNode().Find("text")) m_text = text->GetComponent<platform::Text>();
  SetTips();
}

void UIPackTipsPart::OnEnable() { SetTips(); }

void UIPackTipsPart::SetTips() {
  // Still null if an enable comes before Start.
  if (m_text) m_text->SetText(Localize(TipsKey));
}

}  // namespace fern
