/*
 * Looks up the key in the current language and writes the result to the node's text, on enabling,
 * on a new key and on each language change.
 */
#include "ui/widgets/localized_text.h"

#include "config/localization.h"
#include "config/messages.h"
#include "platform/scene/fields.h"
#include "platform/text/world_text.h"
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
  // Changes of language go unheard while disabled, so the text is brought up to date here.
  Translate();
}

void LocalizedText::OnDisable() {
  RemoveEventListener(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, &LocalizedText::Translate});
}

void LocalizedText::Translate() {
  if (key.empty()) return;
  // The node may carry either kind of text, and each one found is set.
  if (auto* text = GetNode().PeekComponent<platform::Text>()) text->SetText(Localize(key));
  if (auto* text = GetNode().PeekComponent<platform::WorldText>()) text->SetText(Localize(key));
}

}  // namespace fern
