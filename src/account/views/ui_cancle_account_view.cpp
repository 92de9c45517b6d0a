/*
 * Runs the account deletion popup, which has two contents: a confirmation with the archive's
 * numbers, and a list of platforms still bound to the account. The view passes its clicks to the
 * presenter, except for the cancel button, which closes the popup directly. The presenter picks
 * the content from its model and calls the revoke function. As platforms are released, a message
 * shrinks the model's list, and when the list is empty the account itself is revoked.
 */
#include "account/views/ui_cancle_account_view.h"

#include <algorithm>

#include "account/login_proxy.h"
#include "account/messages.h"
#include "account/revoke_account_function.h"
#include "base/format.h"
#include "core/game_server.h"
#include "core/logger.h"
#include "core/time/date_time.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kArchive[] = "Panel/img_Bg/ArchiveContent";
constexpr char kBind[] = "Panel/img_Bg/BindContent";

// Makes a std::string so that + can append a literal; two plain character arrays cannot be added.
std::string In(std::string_view path) { return std::string(path); }

// The login proxy must already hold its revoke function when this is called, since the pointer is
// dereferenced at once.
RevokeAccountFunction& Revoke() { return *LoginProxy::GetInstance().revokeAccountFunction; }

}  // namespace

void UICancleAccountView::OnCtor() { m_presenter = MakePresenter<UICancleAccountPresenter>(); }

void UICancleAccountView::OnLoaded() {
  OnClick(In(kArchive) + "/Buttons/btn_OK", {m_presenter.Get(), &UICancleAccountPresenter::OnOK});
  OnClick(In(kArchive) + "/Buttons/btn_NO",
          {this, [] { UIManager::GetInstance().Close(UIDefine::UICancleAccountView); }});
  OnClick(In(kBind) + "/Buttons/btn_Apple", {m_presenter.Get(), &UICancleAccountPresenter::OnApple});
  OnClick(In(kBind) + "/Buttons/btn_Facebook", {m_presenter.Get(), &UICancleAccountPresenter::OnFacebook});
}

void UICancleAccountView::OnOpen(const Ptr<IUIModel>& args) { m_presenter->Open(args); }

void UICancleAccountView::RefreshLocalization() {
  SetLocalized("text_Title", "删档弹窗通用标题文字");
  SetLocalized(In(kArchive) + "/text_Desc", "删云存档弹窗描述文字");
  SetLocalized(In(kArchive) + "/text_InfoTitle", "删云档用户信息标题");
  SetLocalized(In(kArchive) + "/Buttons/btn_OK", "按钮确定");
  SetLocalized(In(kArchive) + "/Buttons/btn_NO", "按钮取消");
  SetLocalized(In(kBind) + "/text_Desc", "删云存档失败弹窗描述文字");
  // Read once per refresh, so the time shown stands still while the popup is open.
  const std::string now = DateTime::Now().ToString("MM/dd/yyyy  HH:mm:ss");
  SetLocalized(In(kArchive) + "/text_Time", "存档时间描述文字", Format("<color=#FFF152>{0}</color>", now));
}

void UICancleAccountView::ShowContent(int contentType) const {
  // Content 0 is the confirmation and 1 the bound platforms; any other number hides both.
  Show(kArchive, contentType == 0);
  Show(kBind, contentType == 1);
}

void UICancleAccountView::ShowArchiveNumbers(int score, int diamond, int magic, int gold) const {
  SetText(In(kArchive) + "/Counts/Score/text_Value", score);
  SetText(In(kArchive) + "/Counts/Diamond/text_Value", diamond);
  SetText(In(kArchive) + "/Counts/Magic/text_Value", magic);
  SetText(In(kArchive) + "/Counts/Gold/text_Value", gold);
}

void UICancleAccountView::ShowPlatformButtons(const std::vector<QXLoginPlatform>& platforms) const {
  // Both buttons are hidden first because this runs again after a platform is released, and that
  // platform's button must go.
  Hide(In(kBind) + "/Buttons/btn_Apple");
  Hide(In(kBind) + "/Buttons/btn_Facebook");
  for (const QXLoginPlatform platform : platforms) {
    Logger::Log(Format("@RevokeAccountFunction 删除账号失败-绑定有其他平台:{0}", static_cast<int>(platform)));
    if (platform == QXLoginPlatform::QXLogin_PLATFORM_APPLE) Show(In(kBind) + "/Buttons/btn_Apple");
    if (platform == QXLoginPlatform::QXLogin_PLATFORM_Facebook) Show(In(kBind) + "/Buttons/btn_Facebook");
  }
}

UICancleAccountPresenter::UICancleAccountPresenter() {
  // Subscribed from construction, so the message can arrive before Open has set a model; the
  // handler allows for that.
  subscriptions.Add(MSG_GAME_REVOKE_PLATFORM_SUCCESS, {this, &UICancleAccountPresenter::OnRevokePlatformSuccess});
}

void UICancleAccountPresenter::Open(const Ptr<IUIModel>& args) {
  // Opened without a model, as the settings' button opens it, it shows what the archive holds.
  if (const Ptr<UICancleAccountModel> model = args.As<UICancleAccountModel>()) {
    m_model = model;
  } else if (!args || !m_model) {
    m_model = Make<UICancleAccountModel>();
  }
  UICancleAccountView& view = View();
  const int content = static_cast<int>(m_model->ViewContentType);
  view.ShowContent(content);
  // The buttons depend on the model's list, which matters only for the bound-platform content.
  if (content == 1) view.ShowPlatformButtons(m_model->Platforms);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Without a player or coins the number labels are left as they are.
  if (player && player->coin) {
    const CoinProxy& coin = *player->coin;
    view.ShowArchiveNumbers(coin.Score_Heroic(), coin.Diamond(), coin.Magic_Heroic(), coin.Gold_Heroic());
  }
  // Called at the end of opening so that the time in the text is that of this opening.
  view.RefreshLocalization();
}

void UICancleAccountPresenter::OnOK() { Revoke().RevokeAccount(); }

void UICancleAccountPresenter::OnApple() { Revoke().RevokePlatform_Apple(); }

void UICancleAccountPresenter::OnFacebook() { Revoke().RevokePlatform_Facebook(); }

void UICancleAccountPresenter::OnRevokePlatformSuccess(QXLoginPlatform platform) {
  // Points into the model and not at a copy, so the erase below also shortens the list that a
  // later message will see.
  std::vector<QXLoginPlatform>* platforms = m_model ? &m_model->Platforms : nullptr;
  const auto found = platforms ? std::ranges::find(*platforms, platform) : decltype(platforms->begin()){};
  // The null test has to come first: without a model `found` is an empty iterator that must not be
  // compared or erased.
  if (!platforms || platforms->empty() || found == platforms->end()) {
    const int p = static_cast<int>(platform);
    Logger::LogError(Format(
        "@UICancleAccountPresenter OnRevokePlatformSuccess platform:{0}, m_model.Platforms is null or empty or doesn't "
        "contain {1}! ",
        p, p));
    return;
  }
  platforms->erase(found);
  // With Apple and Facebook listed, releasing Apple redraws with Facebook alone and stops here.
  // Releasing Facebook then empties the list, and the lines below close the popup and revoke the
  // account.
  if (!platforms->empty()) return View().ShowPlatformButtons(*platforms);
  UIManager::GetInstance().Close(UIDefine::UICancleAccountView);
  Revoke().RevokeAccount();
}

}  // namespace fern
