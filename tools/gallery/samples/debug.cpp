#include "debug/views/test_ui.h"
#include "debug/views/ui_test_console.h"
#include "debug/views/ui_test_localization_text_view.h"
#include "gallery/gallery.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void AddDebugSamples(Gallery& gallery) {
  // The developer console: its button alone, and its window open with a line run. Its commands are named in the
  // developer's own language, untranslated.
  gallery.Add(UIDefine::TestUI, [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::TestUI);
    // The host keeps its window's state while shut, and an earlier sample may have left it out.
    auto& host = dynamic_cast<TestUI&>(*views.GetPanelView(UIDefine::TestUI));
    if (host.Console()->Root()->ActiveSelf()) host.OnClickOpen();
  });
  gallery
      .Add("TestUI.console",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::TestUI);
             auto& host = dynamic_cast<TestUI&>(*views.GetPanelView(UIDefine::TestUI));
             if (!host.Console()->Root()->ActiveSelf()) host.OnClickOpen();
             host.Console()->Print("加钻石: 25");
             host.Console()->Print("参数个数错误, 需要至少1个参数");
           })
      .showsChinese = true;
  // The window with its list of harnesses open, and what the tile inspector found under a press on the map.
  gallery
      .Add("TestUI.harnesses",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::TestUI);
             auto& host = dynamic_cast<TestUI&>(*views.GetPanelView(UIDefine::TestUI));
             if (!host.Console()->Root()->ActiveSelf()) host.OnClickOpen();
             host.Part("Panel/TileInfo")
                 .Get<platform::Text>()
                 ->SetText("(3, -2), Normal, [14 -> 20101], group: 2\n(1.5, -0.9, -10.0)");
             const Ref<platform::Dropdown> list =
                 host.Part("Panel/Console/SearchRow/Harness").Get<platform::Dropdown>();
             if (!list->IsOpen()) list->Show();
           })
      .showsChinese = true;
  // The developer's text window, with a range of texts shown.
  gallery
      .Add(UIDefine::UITestLocalizationTextView,
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UITestLocalizationTextView);
             auto& window =
                 dynamic_cast<UITestLocalizationTextView&>(*views.GetPanelView(UIDefine::UITestLocalizationTextView));
             window.Part("Panel/FunctionContent/InputField_from").Get<platform::TextField>()->SetText("1000000");
             window.Part("Panel/FunctionContent/InputField_to").Get<platform::TextField>()->SetText("1000011");
             window.OnRefreshButtonClick();
           })
      .showsChinese = true;
}

}  // namespace fern
