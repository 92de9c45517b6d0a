#include "ads_analytics/obtain_path.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "persistence/player/player_data_helper.h"
#include "progression/messages.h"
#include "shop/pay_type.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_fly_item_model.h"
#include "ui/overlays/ui_little_tips_model.h"
#include "ui/overlays/ui_play_effect_model.h"
#include "ui/popups/ui_common_pop_up_model.h"
#include "ui/popups/ui_common_show_msg_tips_model.h"
#include "ui/popups/ui_dialog_box_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/popups/ui_waiting_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using enum PopUpButtonType;

constexpr int kDiamond = GameConstants::GAMEOBJECT_FIGURE_DIAMOND;

// Any row will do, so the samples need no change when the content does.
int FirstRowOf(std::string_view table, int otherwise) {
  const auto& ids = TableDatas::GetIds(table);
  return ids.empty() ? otherwise : std::stoi(ids.front());
}

void AddTextPopup(Gallery& gallery, std::string_view name, UIPureTextPopUpModel::SubType subType,
                  std::vector<PopUpButtonType> buttons) {
  gallery.Add(name, [=] {
    const auto model = Make<UIPureTextPopUpModel>(subType, "", ToNumber(PayType::DIAMOND), 25);
    for (PopUpButtonType button : buttons) model->AddButtonCB(button, nullptr);
    return model;
  });
}

void AddCommonPopup(Gallery& gallery, std::string_view name, UICommonPopUpModel::SubType subType,
                    std::vector<PopUpButtonType> buttons, float discount = 1) {
  gallery.Add(name, [=] {
    const auto model = Make<UICommonPopUpModel>(subType);
    model->ID = FirstRowOf("table_article", kDiamond);
    model->costType = ToNumber(PayType::DIAMOND);
    model->costValue = 50;
    model->discount = discount;
    model->countDownTime = 754;
    model->videoBtnDesc = "2";
    for (PopUpButtonType button : buttons) model->AddButtonCB(button, nullptr);
    return model;
  });
}

void AddLittleTip(Gallery& gallery, std::string_view name, UILittleTipsModel::TipsType type) {
  gallery.Add(name, [=] {
    const auto model = Make<UILittleTipsModel>(type);
    model->trans = Gallery::Stage();
    model->ID = type == UILittleTipsModel::TipsType::ARTICLE ? FirstRowOf("table_article", kDiamond) : 0;
    model->currentScore = 120;
    model->nextLevelScore = 400;
    model->textShow = Localize("活动商店联网提示100");
    model->levelID = 202;  // locked behind the level before it
    model->taskId = 4011;  // a task of the first outpost's first plan, with two levels
    return model;
  });
}

}  // namespace

void AddUISamples(Gallery& gallery) {
  gallery.AddTemplate("KitSheet");

  using Text = UIPureTextPopUpModel::SubType;
  AddTextPopup(gallery, "UIPureTextPopUpView.wake", Text::AWAKE_PEOPLE, {BUY, VIDEO});
  AddTextPopup(gallery, "UIPureTextPopUpView.reset", Text::RESET_LEVEL, {RESET, CANCLE});

  using Common = UICommonPopUpModel::SubType;
  AddCommonPopup(gallery, "UICommonPopUpView.chest", Common::EPITAPH, {BUY});
  AddCommonPopup(gallery, "UICommonPopUpView.torches", Common::PHYSICAL_POWER_BUY, {BUY, VIDEO});
  AddCommonPopup(gallery, "UICommonPopUpView.shortage", Common::PHYSICAL_POEWR_NOT_ENOUGH, {BUY, VIDEO, BACK});
  AddCommonPopup(gallery, "UICommonPopUpView.balloon", Common::UNLOCK_BALLOON, {BUY}, 0.8f);
  AddCommonPopup(gallery, "UICommonPopUpView.hero", Common::AWAKE_HERO, {BUY, VIDEO});

  using Tip = UILittleTipsModel::TipsType;
  AddLittleTip(gallery, "UILittleTipsView.score", Tip::UPGRADE_SLIDER);
  AddLittleTip(gallery, "UILittleTipsView.article", Tip::ARTICLE);
  AddLittleTip(gallery, "UILittleTipsView.text", Tip::SHOWTEXT);
  AddLittleTip(gallery, "UILittleTipsView.arrow", Tip::ARROWS);
  AddLittleTip(gallery, "UILittleTipsView.level", Tip::LEVEL_BUTTON);
  AddLittleTip(gallery, "UILittleTipsView.levels", Tip::OUTPOSTSELECTLEVEL);

  gallery.Add(UIDefine::UICommonShowMsgTipsView, [] {
    const auto model = Make<UICommonShowMsgTipsModel>();
    model->type = kDiamond;
    model->toLevelId = GameConstants::HeroicInstanceLevelID;
    return model;
  });
  // The check-in tickets that the season pass pays, as a tap on one of its track shows them.
  gallery.Add("UICommonShowMsgTipsView.tickets", [] {
    const auto model = Make<UICommonShowMsgTipsModel>();
    model->type = ToNumber(CoinTypeEnum::CheckInTicket);
    model->id = ToNumber(CoinTypeEnum::CheckInTicket);
    model->toLevelId = -1;
    return model;
  });
  gallery.Add(UIDefine::UIDialogBoxView, [] { return Make<UIDialogBoxModel>("990001"); });
  gallery.Add(UIDefine::UITopMaskView, [] {
    return Make<UIWaitingModel>(UIWaitingModel::WaitingType::NET, Localize("活动商店联网提示100"), 60);
  });
  // A home some way into its second level. Every edition of the walk comes here, but the score rises only once: a
  // higher level would open shores and send the camera off to look at them.
  gallery.Add(UIDefine::UIHeroicPlayerLevelView, [] {
    constexpr int kScore = 140;
    if (const Ptr<Player>& player = GameServer::GetInstance().player) {
      const auto score = static_cast<int64_t>(CoinTypeEnum::Score_Heroic);
      const int missing = kScore - player->coin->CoinValue(score);
      if (missing > 0)
        player->coin->OperationCoin(score, missing, MonitorOperation::Plus, BI::ObtainPath::新家园_解锁云);
    }
    UIManager::GetInstance().Open(UIDefine::UIHeroicPlayerLevelView);
  });
  // Score flies from the middle of the map into the home level panel, as after a merge.
  gallery
      .Add(UIDefine::UIFlyAnimationView,
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIFlyAnimationView);
             views.Open(UIDefine::UIHeroicPlayerLevelView);
             Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(CoinTypeEnum::Score_Heroic), 6,
                    Vec3(1100, 420, 0), Action<float>());
           })
      .seconds = 0.45f;
  // An apple on its way from a cell of the map to the home level panel.
  gallery
      .Add(UIDefine::UIFlyItemView,
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIFlyAnimationView);
             views.Open(UIDefine::UIHeroicPlayerLevelView);
             views.Open(UIDefine::UIFlyItemView, Make<UIFlyItemModel>(21202, GameConstants::GAMEOBJECT_SPRITE_ARTICLE,
                                                                      3, Action<UIAnimationOutput>(), Cell(1, 0),
                                                                      std::string("ScoreArea/img_LevelBg"), 1));
           })
      .seconds = 0.45f;
  gallery
      .Add(UIDefine::UIPlayEffectView,
           [] { Notify(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType::BUY_DIAMOND); })
      .seconds = 0.5f;
  // Diamonds bought in the shop: the shower over the diamond counter, the words of the purchase's window clear of it.
  gallery
      .Add("UIPlayEffectView.purchaseComplete",
           [] {
             UIManager& views = UIManager::GetInstance();
             views.Open(UIDefine::UIShopView_new);
             views.Open(UIDefine::UIHeroCoinBarView);
             Notify(MSG_UI_OPEN_POPUPPANEL,
                    UIPureTextPopUpModel::Notice(Localize("弹窗支付成功标题"), Localize("弹窗支付成功内容1"), nullptr,
                                                 UIPureTextPopUpModel::SubType::PAY_RESULT));
             Notify(MSG_UI_OPEN_PLAYEFFECT_VIEW, UIPlayEffectModel::EffectType::BUY_DIAMOND);
           })
      .seconds = 0.5f;
  gallery.Add(UIDefine::UIHintView, [] { return Make<UILevelModel>(104); });
  gallery.Add(UIDefine::UITipsView, [] { UICommonTools::GetInstance().ShowNeedConnectNetTips(); });
}

}  // namespace fern
