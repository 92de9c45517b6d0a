#include "account/views/home_name_field.h"

#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "config/localization.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

void HomeNameField::Watch(const Ref<platform::TextField>& field, const Ref<platform::Text>& count,
                          std::function<bool(char32_t)> accepts, std::string refusedKey) {
  platform::TextField* owner = field.Get();
  field->acceptsCharacter = {
      owner, [owner, accepts = std::move(accepts), refusedKey = std::move(refusedKey)](char32_t character) {
        if (owner->characterLimit > 0 && Utf16Length(owner->GetText()) >= owner->characterLimit) {
          UICommonTools::GetInstance().ShowCommonTips(
              Localization::GetInstance().Format("家园名称已满", owner->characterLimit));
          return false;
        }
        if (accepts && !accepts(character)) {
          UICommonTools::GetInstance().ShowCommonTips(Localize(refusedKey));
          return false;
        }
        return true;
      }};
  field->onValueChanged.Add({owner, [owner, count](const std::string&) {
                               if (count) ShowLength(*owner, *count);
                             }});
  ShowLength(*field, *count);
}

void HomeNameField::ShowLength(const platform::TextField& field, platform::Text& count) {
  count.SetText(
      Localization::GetInstance().Format("好评反馈字数统计100", Utf16Length(field.GetText()), field.characterLimit));
}

}  // namespace fern
