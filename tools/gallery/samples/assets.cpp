/*
 * Registers the loading and update windows: the first is opened and then fed by messages, the
 * second is described by a returned model.
 */
#include "assets/messages.h"
#include "assets/views/ui_update_view.h"
#include "gallery/gallery.h"
#include "platform/app/application.h"
#include "ui/core/ui_manager.h"

namespace fern {

void AddAssetSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UIInitLoadingView, [] {
    UIManager::GetInstance().Open(UIDefine::UIInitLoadingView);
    // Keep this step between opening the window and the two messages that fill it.
    platform::Application::Step();
    Notify(MSG_UI_NOTIFY_VESION_NUMBER, "1.5.0.7");
    Notify(MSG_UI_LOADING_PROGRESS_VALUE, 0.625f);
  });
  gallery.Add(UIDefine::UIUpdateView, [] {
    const Ptr<UIUpdateModel> model = Make<UIUpdateModel>();
    model->CurrentVersion = "1.5.0";
    model->LatestVersion = "1.6.0";
    model->ShowCloseButton = true;
    return model;
  });
  gallery.Add(UIDefine::UIUpdateTipsView);
}

}  // namespace fern
