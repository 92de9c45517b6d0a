#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "account/messages.h"
#include "account/settings/setting_proxy.h"
#include "account/settings/views/ui_setting_presenter.h"
#include "account/settings/views/ui_setting_view.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "persistence/player.h"
#include "platform/app/preferences.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "playtest/playtest.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using platform::Preferences;
namespace GC = GameConstants;

// Each test has a process of its own, so the settings' copies start unread.
TEST(DeviceSettings, AFreshInstallHasMusicSoundAndOverlapOnAndNoLanguage) {
  EXPECT_TRUE(GC::Music());
  EXPECT_TRUE(GC::Sound());
  EXPECT_TRUE(GC::OVERLAP());
  EXPECT_FALSE(GC::LockMap());
  EXPECT_FALSE(GC::CHAIN());
  EXPECT_EQ(GC::Localozation_LanguageType(), "");
}

TEST(DeviceSettings, OnlyAStoredOneIsOnAndOnlyAChangeIsWritten) {
  Preferences::SetInt("MusicSetting", 2);
  EXPECT_FALSE(GC::Music());
  GC::SetMusic(true);
  EXPECT_EQ(Preferences::GetInt("MusicSetting"), 1);

  // A write before any read reaches the store, even of the default; the same value again does not.
  GC::SetSound(true);
  EXPECT_EQ(Preferences::GetInt("SoundSetting", -5), 1);
  Preferences::SetInt("SoundSetting", 0);
  GC::SetSound(true);
  EXPECT_EQ(Preferences::GetInt("SoundSetting"), 0);
}

TEST(DeviceSettings, AnEmptyLanguageIsReadAfreshEachTime) {
  GC::SetLocalozation_LanguageType("");
  Preferences::SetString("LanguageTypeSetting", "CN");
  EXPECT_EQ(GC::Localozation_LanguageType(), "CN");
  Preferences::SetString("LanguageTypeSetting", "EN");
  EXPECT_EQ(GC::Localozation_LanguageType(), "CN");
}

TEST(SettingsScreen, SwitchesMuteTheGameAndALanguageIsAppliedAndKept) {
  Playtest game;
  game.Start();
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UISettingView);
  game.Wait(1);
  // A switch is on with its knob at the right; a tap near its left end turns it off, and it glides there.
  const auto along = [&](std::string_view path, float share) {
    const platform::RectLayout& rect = *game.Find(path)->GetComponent<platform::RectLayout>();
    const Rect local = rect.LocalRect();
    return rect.LocalToScreen({local.x + local.width * share, local.y + local.height / 2});
  };
  game.TapAt(along("UISettingView/slider_Music", 0.1f));
  game.Wait(0.5f);
  EXPECT_FALSE(GC::Music());
  EXPECT_TRUE(SoundManager::GetInstance().MusicMute());
  EXPECT_EQ(game.Find("UISettingView/slider_Music")->GetComponent<platform::Slider>()->Value(), 1);
  game.TapAt(along("UISettingView/slider_Sound", 0.1f));
  game.Wait(0.5f);
  EXPECT_FALSE(GC::Sound());
  EXPECT_TRUE(SoundManager::GetInstance().SoundMute());
  // Let go short of the middle, the knob slides back and nothing changes; past it, the switch turns on.
  game.DragAt(along("UISettingView/slider_Music", 0.1f), along("UISettingView/slider_Music", 0.4f));
  game.Wait(0.5f);
  EXPECT_FALSE(GC::Music());
  EXPECT_EQ(game.Find("UISettingView/slider_Music")->GetComponent<platform::Slider>()->Value(), 1);
  game.DragAt(along("UISettingView/slider_Music", 0.1f), along("UISettingView/slider_Music", 0.9f));
  game.Wait(0.5f);
  EXPECT_TRUE(GC::Music());
  EXPECT_FALSE(SoundManager::GetInstance().MusicMute());
  EXPECT_EQ(game.Find("UISettingView/slider_Music")->GetComponent<platform::Slider>()->Value(), 0);

  game.Find("UISettingView/dd_Language")->GetComponent<platform::Dropdown>()->SetValue(1);
  game.Wait(1);
  EXPECT_EQ(Localization::GetInstance().GetLanguageType(), LanguageType::CN);
  EXPECT_EQ(Preferences::GetString("LanguageTypeSetting"), "CN");
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UISettingView));

  views.Open(UIDefine::UISettingView);
  game.Wait(1);
  game.Tap("UISettingView/btn_CloudSave");
  game.Wait(1);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::UICloudSaveView));
  EXPECT_FALSE(views.PanelIsOpen(UIDefine::UISettingView));
}

// The home name's field counts its letters against the limit as the player types, and a letter past the limit or a
// space is refused with a tip at that moment, not found missing after the name is saved.
TEST(SettingsScreen, TheHomeNameSaysItsLimitAsThePlayerTypes) {
  Playtest game;
  game.Start();
  UIManager::GetInstance().Open(UIDefine::UISettingView);
  game.Wait(1);
  Object listener;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  const Ref<platform::TextField> field = game.Find("UISettingView/input_Name")->GetComponent<platform::TextField>();
  const auto count = [&] {
    return game.Find("UISettingView/text_NameCount")->GetComponent<platform::Text>()->GetText();
  };
  EXPECT_EQ(count(), Format("{0}/16", field->GetText().size())) << "the saved name's length as the window opens";
  field->SetTextSilently("");
  field->Focus();
  platform::Input::Type("Mossy");
  game.Wait(0.1f);
  EXPECT_EQ(count(), "5/16");
  EXPECT_TRUE(toasts.empty());
  platform::Input::Type(" Hollow");
  game.Wait(0.1f);
  EXPECT_EQ(field->GetText(), "MossyHollow");
  EXPECT_EQ(toasts, (std::vector<std::string>{Localize("家园名称规则")})) << "the space is refused with the rule";
  const auto leftOut = [&]() -> std::string {
    const Ref<platform::Node> note = game.Find("UISettingView/text_NameLeftOut");
    return note->ActiveInHierarchy() ? note->GetComponent<platform::Text>()->GetText() : "";
  };
  EXPECT_EQ(leftOut(), "The space was left out: a name has no spaces") << "the field itself says so, after the tip";
  toasts.clear();
  platform::Input::Type("_Cottage");
  game.Wait(0.1f);
  EXPECT_EQ(field->GetText(), "MossyHollow_Cott");
  EXPECT_EQ(count(), "16/16");
  ASSERT_FALSE(toasts.empty()) << "the first letter past the limit says so";
  EXPECT_EQ(toasts.front(), "A home name takes up to 16 letters: this one is full.");
  EXPECT_EQ(leftOut(), toasts.front());
  field->Unfocus();
  EXPECT_EQ(leftOut(), "") << "the note goes when editing ends";
  field->SetTextSilently("Moss");
  field->Focus();
  platform::Input::Type("-");
  game.Wait(0.1f);
  EXPECT_EQ(leftOut(), "\"-\" was left out: letters, digits and _ only");
}

// A tap on the home name rings its field for as long as the player types in it, steady between the caret's blinks, and
// the ring goes when editing ends.
TEST(SettingsScreen, TheHomeNameFieldIsRingedWhileThePlayerTypes) {
  Playtest game;
  game.Start();
  UIManager::GetInstance().Open(UIDefine::UISettingView);
  game.Wait(1);
  const Ref<platform::TextField> field = game.Find("UISettingView/input_Name")->GetComponent<platform::TextField>();
  ASSERT_TRUE(field->FocusRing());
  EXPECT_FALSE(field->FocusRing()->ActiveInHierarchy()) << "no ring before the tap";
  game.Tap("UISettingView/input_Name");
  ASSERT_TRUE(field->IsFocused());
  for (int frame = 0; frame < 45; ++frame) {
    if (frame == 10) platform::Input::Type("Fern");
    game.Frames(1);
    ASSERT_TRUE(field->FocusRing()->ActiveInHierarchy()) << "at frame " << frame;
  }
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1280, 720}}) {
      platform::Screen::SetWindowSize(width, height);
      game.Frames(20);  // the caret off
      game.Shot(std::filesystem::path(shots) / Format("home_name_{0}x{1}.png", width, height));
    }
  }
  field->Unfocus();
  game.Frames(1);
  EXPECT_FALSE(field->FocusRing()->ActiveInHierarchy());
}

// Log Out comes with a sign-in, and the game reloads with it: Cloud Save and Contact Us stay where the player last
// saw them, so that a tap on them, as the reload asked, still finds them.
TEST(SettingsScreen, SigningInAddsLogOutWithoutMovingTheOtherButtons) {
  Playtest game;
  game.Start();
  UIManager::GetInstance().Open(UIDefine::UISettingView);
  game.Wait(1);
  const auto view = UIManager::GetInstance().GetPanelView<UISettingView>(UIDefine::UISettingView);
  ASSERT_TRUE(view);
  const auto places = [&] {
    std::vector<Vec3> found;
    for (const char* button : {"UISettingView/btn_CloudSave", "UISettingView/btn_Contact"})
      found.push_back(game.Find(button)->Position());
    return found;
  };
  view->SetButtons(false, false);
  game.Frames(2);
  ASSERT_FALSE(game.Find("UISettingView/btn_Logout")->ActiveInHierarchy());
  const std::vector<Vec3> asGuest = places();
  view->SetButtons(true, false);
  game.Frames(2);
  ASSERT_TRUE(game.Find("UISettingView/btn_Logout")->ActiveInHierarchy());
  const std::vector<Vec3> signedIn = places();
  for (size_t i = 0; i < asGuest.size(); ++i) {
    EXPECT_NEAR(asGuest[i].x, signedIn[i].x, 0.01f) << "button " << i;
    EXPECT_NEAR(asGuest[i].y, signedIn[i].y, 0.01f) << "button " << i;
  }
  EXPECT_GT(game.Find("UISettingView/btn_Logout")->Position().x, signedIn[1].x) << "Log Out comes last";
}

TEST(SettingsScreen, AHomeNameTakesOnlyLettersDigitsAndUnderscores) {
  for (const char32_t typed : {U'a', U'Z', U'0', U'9', U'_'})
    EXPECT_TRUE(UISettingPresenter::AcceptsNameCharacter(typed));
  for (const char32_t typed : {U' ', U'-', U'.', U'\u00e9', U'\u4e2d'})
    EXPECT_FALSE(UISettingPresenter::AcceptsNameCharacter(typed));
}

TEST(AccountSettings, AChangedGroupSizeIsAnnouncedOnce) {
  const Ptr<SettingProxy> settings = Make<SettingProxy>();
  std::vector<int> heard;
  Subscriptions subscriptions;
  const Object listener;
  subscriptions.Add(MSG_UI_POPULATION_NEED_COUNT_CHANGED, {&listener, [&](int count) { heard.push_back(count); }});
  EXPECT_EQ(settings->GetMergeNeedCount(), 3);
  settings->SetMergeNeedCount(MergeCountTypeEnum::MERGE_THREE);
  settings->SetMergeNeedCount(MergeCountTypeEnum::MERGE_FIVE);
  settings->SetMergeNeedCount(MergeCountTypeEnum::MERGE_FIVE);
  EXPECT_EQ(heard, std::vector<int>{5});
  EXPECT_EQ(settings->GetMergeNeedCount(), 5);
}

}  // namespace
}  // namespace fern
