#include "ui/widgets/localized_text.h"

#include "config/localization.h"
#include "config/messages.h"
#include "platform/scene/fields.h"
#include "platform/widgets/text.h"

namespace fern {

void LocalizedText::SetKey(std::string_view value) {
  key = value;
  Translate();
}

void LocalizedText::Describe(platform::Fields& fields) {
  Component::Describe(fields);
  fields("key", key);
}

void LocalizedText::OnEnable() {
  AddEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &LocalizedText::Translate});
  Translate();
}

void LocalizedText::OnDisable() {
  RemoveEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &LocalizedText::Translate});
}

void LocalizedText::Translate() {
  auto* text = GetNode().PeekComponent<platform::Text>();
  if (text && !key.empty()) text->SetText(Localize(key));
}

}  // namespace fern
