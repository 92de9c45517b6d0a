#include "debug/views/test_ui.h"
#include "debug/views/ui_test_console.h"
#include "gallery/gallery.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

void AddDebugSamples(Gallery& gallery) {
  // The developer console: its button alone, and its window open with a line run. Its commands are named in the
  // developer's own language, untranslated.
  gallery.Add(UIDefine::TestUI);
  gallery
      .Add("TestUI.console",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::TestUI);
             auto& host = dynamic_cast<TestUI&>(*views.GetPanelView(UIDefine::TestUI));
             host.OnClickOpen();
             host.Console()->Print("加钻石: 25");
             host.Console()->Print("参数个数错误, 需要至少1个参数");
           })
      .showsChinese = true;
}

}  // namespace fern
