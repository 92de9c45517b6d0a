/*
 * Registers the samples of the login, settings, personal info, account and feedback screens. A
 * bare view name opens the view as it is; a lambda that returns a model leaves the opening to the
 * gallery, and one that returns nothing opens the view itself. Those that alter a window do so
 * after opening it, since they reach it through the manager's panel of that name.
 */
#include <string>
#include <string_view>
#include <utility>

#include "account/messages.h"
#include "account/views/ui_appraise_pop_up_model.h"
#include "account/views/ui_cancle_account_view.h"
#include "assets/messages.h"
#include "base/routine.h"
#include "gallery/gallery.h"
#include "platform/input/input.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

void OpenLogin(bool withButtons, bool withPlatforms) {
  UIManager& views = UIManager::GetInstance();
  Notify(MSG_UI_NOTIFY_VESION_NUMBER, "1.5.0");
  Notify(MSG_LOGIN_SHOWBTNCONTENT, withButtons);
  views.Open(UIDefine::UILoginView);
  views.GetPanelView(UIDefine::UILoginView)->Show("PlatformPopUp", withPlatforms);
}

// Types into a window's home-name field once the window takes input, as a player would.
Routine TypeLater(const Ref<platform::TextField> field, std::string typed, bool selectAll) {
  // The samples that type wait 1 second instead of the usual 0.6, which leaves half a second
  // between the typing and the picture rather than a tenth.
  co_await Seconds(0.5f);
  // The window may have gone during the wait.
  if (!field) co_return;
  field->Focus();
  platform::Input::Type(typed);
  if (selectAll) platform::Input::PressKey(platform::Key::SelectAll);
}

// `view` and `name` are used up before this returns, but `typed` is needed half a second later, so
// the routine gets a string of its own.
void TypeIntoTheName(std::string_view view, std::string_view name, std::string typed, bool selectAll) {
  UIManager::GetInstance().Open(view);
  const Ref<platform::TextField> field =
      UIManager::GetInstance().GetPanelView(view)->Get<platform::TextField>("input_Name");
  field->SetText(name);
  StartRoutine(Gallery::Stage().Get(), TypeLater(field, std::move(typed), selectAll));
}

}  // namespace

void AddAccountSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UILoginView, [] { OpenLogin(true, false); });
  gallery.Add("UILoginView.platforms", [] { OpenLogin(true, true); });
  gallery.Add("UILoginView.returning", [] { OpenLogin(false, false); });
  gallery.Add(UIDefine::UISettingView);
  // Signed in, with Log Out beside the buttons a guest sees, each where a guest sees it.
  gallery.Add("UISettingView.signedIn", [] {
    UIManager::GetInstance().Open(UIDefine::UISettingView);
    UIManager::GetInstance().GetPanelView(UIDefine::UISettingView)->Show("btn_Logout", true);
  });
  // A space typed into the home name, left out and said so under the field, then the whole name selected.
  gallery.Add("UISettingView.typing", [] { TypeIntoTheName(UIDefine::UISettingView, "Fern", " Fan", true); }).seconds =
      1;
  // Sets a name of 16 characters, then types a seventeenth with nothing selected, to show how the
  // field takes it.
  gallery
      .Add("UIPersonalInfoView.full",
           [] { TypeIntoTheName(UIDefine::UIPersonalInfoView, "Mossy_Hollow_Far", "m", false); })
      .seconds = 1;
  gallery.Add(UIDefine::UIReplaceHeadIconView);
  gallery.Add(UIDefine::UIPersonalInfoView);
  gallery.Add(UIDefine::UIPlayerLevelView);
  gallery.Add(UIDefine::UICancleAccountView);
  // This opens the view itself, so the model goes to the manager as it is, without the gallery
  // turning `toCache` off.
  gallery.Add("UICancleAccountView.bindings", [] {
    auto model = Make<UICancleAccountModel>();
    model->ViewContentType = UICancleAccountModel::eViewContentType::BindContent;
    model->Platforms = {QXLoginPlatform::QXLogin_PLATFORM_APPLE, QXLoginPlatform::QXLogin_PLATFORM_Facebook};
    UIManager::GetInstance().Open(UIDefine::UICancleAccountView, model);
  });
  gallery.Add(UIDefine::UIFiveStarView, [] { return Make<UIAppraisePopUpModel>(); });
  gallery.Add(UIDefine::UIFeedbackView);
  gallery.Add(UIDefine::UIContactUsView);
  // Scrolled part of the way down a text taller than the field.
  gallery.Add("UIContactUsView.long", [] {
    UIManager& views = UIManager::GetInstance();
    views.Open(UIDefine::UIContactUsView);
    UIBaseView& view = *views.GetPanelView(UIDefine::UIContactUsView);
    std::string text = "My farm keeps its harvest when I come back, but the boat does not.";
    // Each pass starts a new line, so the text ends up with thirteen: the opening one and those
    // numbered 1 to 12.
    for (int line = 1; line <= 12; ++line) text += "\n" + std::to_string(line) + ". The boat came back empty again.";
    view.Get<platform::TextField>("input_Content")->SetText(text);
    // Moved only once the text is in, so that there is something to scroll.
    view.Get<platform::Slider>("Slider")->SetValue(0.6f);
  });
  gallery.Add(UIDefine::UIQuestionnaireView);
  gallery.Add(UIDefine::UIQuestionnaireBtnView);
}

}  // namespace fern
