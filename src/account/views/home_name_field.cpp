/*
 * Guards a home-name text field while the player types and keeps its length count current. Watch
 * installs a filter that judges one character at a time, first against the limit and then against
 * the caller's rule. A refusal shows a tip and, where there is one, fills the note, which is
 * hidden again when editing ends.
 */
#include "account/views/home_name_field.h"

#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "config/localization.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

// What the note at the field says of a character that a name cannot hold.
std::string LeftOut(char32_t character) {
  // A space would be invisible inside the general message, so it has a text of its own.
  if (character == U' ') return Localize("家园名称空格未收");
  std::string shown;
  AppendUtf8(shown, character);
  return Localization::GetInstance().Format("家园名称字符未收", shown);
}

void Tell(const Ref<platform::Text>& leftOut, const std::string& text) {
  // The note is optional; without it the tip alone tells the player.
  if (!leftOut) return;
  leftOut->SetText(text);
  leftOut->GetNode().SetActive(true);
}

}  // namespace

void HomeNameField::Watch(const Ref<platform::TextField>& field, const Ref<platform::Text>& count,
                          std::function<bool(char32_t)> accepts, std::string refusedKey,
                          const Ref<platform::Text>& leftOut) {
  platform::TextField* owner = field.Get();
  field->acceptsCharacter = {
      owner, [owner, accepts = std::move(accepts), refusedKey = std::move(refusedKey), leftOut](char32_t character) {
        // A limit of 0 or less means none. Lengths are in UTF-16 units: with a limit of 12, a text
        // of 11 lets the next character through to the rule below and a text of 12 refuses it.
        // Being first, this test reports a full field even for a forbidden character.
        if (owner->characterLimit > 0 && Utf16Length(owner->GetText()) >= owner->characterLimit) {
          const std::string full = Localization::GetInstance().Format("家园名称已满", owner->characterLimit);
          UICommonTools::GetInstance().ShowCommonTips(full);
          Tell(leftOut, full);
          return false;
        }
        if (accepts && !accepts(character)) {
          UICommonTools::GetInstance().ShowCommonTips(Localize(refusedKey));
          Tell(leftOut, LeftOut(character));
          return false;
        }
        return true;
      }};
  field->onValueChanged.Add({owner, [owner, count](const std::string&) {
                               if (count) ShowLength(*owner, *count);
                             }});
  if (leftOut) {
    leftOut->GetNode().SetActive(false);
    field->onEndEdit.Add({owner, [leftOut](const std::string&) {
                            if (leftOut) leftOut->GetNode().SetActive(false);
                          }});
  }
  ShowLength(*field, *count);
}

void HomeNameField::ShowLength(const platform::TextField& field, platform::Text& count) {
  // Takes the length in the same unit as the filter, so the count reaches the limit exactly when
  // typing is refused.
  count.SetText(
      Localization::GetInstance().Format("好评反馈字数统计100", Utf16Length(field.GetText()), field.characterLimit));
}

}  // namespace fern
