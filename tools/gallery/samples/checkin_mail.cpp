#include "checkin_mail/check_in_control.h"
#include "checkin_mail/views/ui_check_in_view.h"
#include "checkin_mail/views/ui_mail_view.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "persistence/player.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

CheckInItemMsgData Currency(int kind, int num) { return {2, kind, kind, num, 9998}; }
CheckInItemMsgData Article(int id, int num) { return {2, 1, id, num, 9998}; }

// A cycle on its fifth day: days 1 and 3 taken, 2 and 4 missed, the paid track not bought.
GetCheckInListResultData Cycle(int type) {
  GetCheckInListResultData list{.version = 3,
                                .today_day_num = 5,
                                .is_paid = false,
                                .remain_seconds = 20 * 86400,
                                .price = 60,
                                .money_type = 1002};
  for (int day = 1; day <= 28; ++day) {
    CheckInItemData entry{.day_num = day, .can_pick_drop_num = 1, .day_id = 300 + day};
    if (day % 7 == 0) {
      entry.items = {type == 0 ? Currency(1002, 5 * (day / 7)) : Article(20904, 1)};
    } else if (day % 7 == 5) {
      entry.items = {Article(20704, 1), Article(21204, 1), Currency(1015, 20)};
    } else {
      entry.items = {day % 2 == 0 ? Currency(1015, 15) : Currency(1013, 100)};
    }
    entry.status = type == 1 ? 2 : day == 5 ? 1 : day < 5 ? (day % 2 == 1 ? 3 : 4) : 0;
    list.list.push_back(entry);
  }
  return list;
}

void OpenCheckIn(bool paidTab, bool todayTaken = false) {
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UICheckInView);
  const Ptr<UICheckInView> view = views.GetPanelView<UICheckInView>(UIDefine::UICheckInView);
  UICheckInPresenter& presenter = view->Presenter();
  GetCheckInListResultData free = Cycle(0);
  if (todayTaken) free.list[4].status = static_cast<int>(CheckInStatu::Received);
  presenter.OnFreeList(free);
  presenter.OnPayList(Cycle(1));
  if (paidTab) presenter.OnBtnGoBuyClick();
}

ReadEmailResultData Welcome() {
  return {.title = "Welcome to Fernhollow!",
          .sender_name = "The Fernhollow team",
          .content = "<p>Welcome, islander!</p>\n<p>Here is a little something to start your island with.</p>",
          .is_have_items = 1,
          .items = {{1002, 1002, 20, 9998}, {1013, 1013, 200, 9998}, {20903, 1, 1, 9998}},
          .term_of_validity = 30,
          .receiver_at = 1800000000};
}

// The stand-ins' welcome mail, the first of a new player, read as a tap on it would.
void OpenMail() {
  UIManager& views = UIManager::GetInstance();
  views.Open(UIDefine::UIMailView);
  views.GetPanelView<UIMailView>(UIDefine::UIMailView)->Presenter().RefreshShowMsg(1);
}

}  // namespace

void AddCheckInMailSamples(Gallery& gallery) {
  gallery.Add(UIDefine::UICheckInView, [] { OpenCheckIn(false); });
  gallery.Add("UICheckInView.golden", [] { OpenCheckIn(true); });
  // Today's gift taken: the button says when the next one comes.
  gallery.Add("UICheckInView.taken", [] { OpenCheckIn(false, true); });
  // Today's gift just taken: it gathers in a bubble by the beaver until the window closes.
  gallery
      .Add("UICheckInView.gift",
           [] {
             OpenCheckIn(false, true);
             platform::DelayedCall(0.3f,
                                   {&UIManager::GetInstance(), [] {
                                      const Ptr<UICheckInView> view =
                                          UIManager::GetInstance().GetPanelView<UICheckInView>(UIDefine::UICheckInView);
                                      if (!view) return;
                                      CheckInControl::SendReward(Currency(1013, 200), view->GetEndPos(),
                                                                 view->GetStartPos(0, -1), false);
                                    }});
           })
      .seconds = 3;
  gallery.Add(UIDefine::UICheckInSelectRewardView, [] {
    const Ptr<CheckInSelectedModel> model = Make<CheckInSelectedModel>();
    model->dayNum = model->curDayNum = 5;
    model->rewardNum = 1;
    model->drops = {Article(20704, 1), Article(21204, 1), Currency(1015, 20)};
    return model;
  });
  // A reward to choose, over the check-in that offers it: the check-in's ribbon stays behind the dialog on top.
  gallery.Add("UICheckInSelectRewardView.overCheckIn", [] {
    OpenCheckIn(false);
    const Ptr<CheckInSelectedModel> model = Make<CheckInSelectedModel>();
    model->dayNum = model->curDayNum = 5;
    model->rewardNum = 1;
    model->drops = {Article(20704, 1), Article(21204, 1), Currency(1015, 20)};
    UIManager::GetInstance().Open(UIDefine::UICheckInSelectRewardView, model);
  });
  gallery.Add(UIDefine::UICheckInMissingRewardView, [] {
    CheckInControl& store = *GameServer::GetInstance().player->checkInControl;
    store.TerminateCheckInMissing();
    store.AddCheckInMissingData(2, 302, {Currency(1015, 15)}, 1);
    store.AddCheckInMissingData(4, 304, {Currency(1015, 15)}, 1);
    store.AddCheckInMissingData(5, 305, {Article(20704, 1)}, 1);
    const Ptr<CheckInMissingRewardModel> model = Make<CheckInMissingRewardModel>();
    model->priceType = 1002;
    model->price = 15;
    return model;
  });
  gallery.Add(UIDefine::UIMailView, [] { OpenMail(); });
  // No letters: the hint stands alone, with no empty list beside it.
  gallery
      .Add("UIMailView.empty",
           [] {
             UIManager::GetInstance().Open(UIDefine::UIMailView);
             // After the stand-in's answer, which holds the welcome letter.
             platform::DelayedCall(0.5f, {&UIManager::GetInstance(), [] {
                                            const Ptr<UIMailView> view =
                                                UIManager::GetInstance().GetPanelView<UIMailView>(UIDefine::UIMailView);
                                            if (view) view->Presenter().RefreshItemData({});
                                          }});
           })
      .seconds = 1.0f;
  // The welcome gifts taken: the notice of where the rest will land stands below the mailbox, clear of its edge.
  gallery.Add("UIMailView.taken", [] {
    OpenMail();
    UICommonTools::GetInstance().ShowCommonTips(Localize("邮件奖励泡泡飘字"));
  });
  gallery.Add(UIDefine::UIMailRewardView, [] { return Make<UIMailRewardModel>(Welcome().items); });
  // The gifts taken from the mailbox, over it: "Tap anywhere to close" stands under the gifts, off the mailbox's
  // buttons.
  gallery
      .Add("UIMailRewardView.overTheMail",
           [] {
             OpenMail();
             UIManager::GetInstance().Open(UIDefine::UIMailRewardView, Make<UIMailRewardModel>(Welcome().items));
           })
      .seconds = 1.0f;
}

}  // namespace fern
