/*
 * Draws the settings popup and passes the player's taps, switch drags, language choice and home
 * name on to the presenter. OnCtor makes the presenter, OnLoaded binds the widgets to it, and
 * OnOpen asks it for data. Values come back through the setters and SlideSwitch, which write them
 * to the widgets. The view keeps no copy of the settings, so what it shows is whatever was last
 * pushed into it.
 */
#include "account/settings/views/ui_setting_view.h"

#include "account/settings/views/ui_setting_presenter.h"
#include "account/user.h"
#include "account/views/home_name_field.h"
#include "account/views/ui_head_icon_part_view.h"
#include "base/text.h"
#include "config/localization.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/merge_drag_slider.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

// Has to run before OnLoaded, which hands the raw presenter pointer to the widgets' handlers.
void UISettingView::OnCtor() { m_presenter = MakePresenter<UISettingPresenter>(); }

void UISettingView::OnLoaded() {
  UISettingPresenter* presenter = m_presenter.Get();
  for (const char* path : {"slider_Music", "slider_Sound"}) {
    const Ref<MergeDragSlider> slider = Get<MergeDragSlider>(path);
    // Compared as string_view, because == on two const char pointers would compare addresses and
    // not letters.
    const bool music = std::string_view(path) == "slider_Music";
    // Captures by value: `music` ends with this turn of the loop, while the slider keeps the
    // handler.
    const auto chosen = [presenter, music](platform::PointerEvent&, float value) {
      music ? presenter->OnMusicSlider(value) : presenter->OnSoundSlider(value);
    };
    slider->OnSliderEndDrag_Gesture = {presenter, chosen};
    slider->OnSliderPointerClick_Gesture = {presenter, chosen};
  }
  Get<platform::Dropdown>("dd_Language")->onValueChanged.Add({presenter, &UISettingPresenter::OnLanguageChanged});
  const Ref<platform::TextField> name = Get<platform::TextField>("input_Name");
  HomeNameField::Watch(name, Get<platform::Text>("text_NameCount"), &UISettingPresenter::AcceptsNameCharacter,
                       "家园名称规则", Get<platform::Text>("text_NameLeftOut"));
  name->onSubmit.Add({presenter, &UISettingPresenter::OnHomeNameSubmit});
  // Ending the edit is bound to the same handler as submitting, so a name is also taken when the
  // player just leaves the field.
  name->onEndEdit.Add({presenter, &UISettingPresenter::OnHomeNameSubmit});
  OnClick("btn_Copy", {presenter, &UISettingPresenter::OnCopyClick});
  OnClick("btn_Logout", {presenter, &UISettingPresenter::OnLogoutClick});
  OnClick("btn_CloudSave", {presenter, &UISettingPresenter::OnCloudSaveClick});
  OnClick("btn_Contact", {presenter, &UISettingPresenter::OnContactClick});
  // The player's own icon; a tap opens the choice of icons.
  headIcon = Make<UIHeadIconPartView>(Child("HeadIconPart"),
                                      UIHeadIconPartView::Options{.enableClick = true, .showRedPoint = true});
}

void UISettingView::OnOpen(const Ptr<IUIModel>&) {
  m_presenter->RequestData();
  headIcon->SetCurrentHeadIcon_Frame();
  // Leads nowhere until the contact screen exists.
  Show("btn_Contact", UIManager::GetInstance().IsRegistered(UIDefine::UIContactUsView));
}

void UISettingView::OnOpenAnimationDone() { Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::UIVIEW_OPEN, 1, 0); }

void UISettingView::RefreshLocalization() {
  SetLocalized("text_Title", "设置界面标题");
  SetLocalized("btn_Logout", "按钮退出登录");
  SetLocalized("btn_CloudSave", "设置按钮文字201");
  SetLocalized("btn_Contact", "联系我们标题文字101");
  SetLocalized("btn_Delete", "设置删档按钮文字");
  // The count is a localized phrase with numbers in it, so a new language has to rebuild it from
  // the field's present text.
  HomeNameField::ShowLength(*Get<platform::TextField>("input_Name"), *Get<platform::Text>("text_NameCount"));
}

void UISettingView::SetUID(std::string_view uid) const { SetLocalized("text_UID", "设置玩家编号{0}", uid); }

// A switch is on at 0.
void UISettingView::SetSwitches(bool music, bool sound) const {
  // Music on gives 0 and music off gives 1; swapping the two would show the opposite of the
  // setting.
  Get<platform::Slider>("slider_Music")->SetValueSilently(music ? 0 : 1);
  Get<platform::Slider>("slider_Sound")->SetValueSilently(sound ? 0 : 1);
}

void UISettingView::SlideSwitch(std::string_view path, bool on, const Action<>& arrived) const {
  // Uses the same sides as SetSwitches: switching off "slider_Music" glides it to 1, and `arrived`
  // goes along to the slider.
  Get<MergeDragSlider>(path)->SetSliderValue_UI(on ? 0 : 1, arrived);
}

void UISettingView::SetButtons(bool showLogout, bool showDelete) const {
  Show("btn_Logout", showLogout);
  // Both conditions must hold, so the delete button stays hidden while
  // User::IsShowDeleteAccountBtn() answers false, whatever the caller passes.
  Show("btn_Delete", showDelete && User::IsShowDeleteAccountBtn());
}

void UISettingView::ShowCloudSaveRedPoint(bool shown) const { Show("CloudSaveRedPoint", shown); }

void UISettingView::SetLanguages(const std::vector<std::string>& names, int selected) const {
  const Ref<platform::Dropdown> dropdown = Get<platform::Dropdown>("dd_Language");
  // Options go in before the value, since `selected` is an index into this new list.
  dropdown->SetOptions(names);
  dropdown->SetValueSilently(selected);
}

void UISettingView::SetHomeName(std::string_view name) const {
  const Ref<platform::TextField> field = Get<platform::TextField>("input_Name");
  // The text is set without typing, so the count is refreshed by hand on the next line.
  field->SetTextSilently(name);
  HomeNameField::ShowLength(*field, *Get<platform::Text>("text_NameCount"));
}

}  // namespace fern
