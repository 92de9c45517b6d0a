#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "gallery/gallery.h"
#include "packs/messages.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_buy_three_get_one_free_pack_view.h"
#include "packs/views/ui_gift_pack_view.h"
#include "packs/views/ui_newbie_pack_views.h"
#include "packs/views/ui_permanent_three_packs_view.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "packs/views/ui_trigger_pack_model.h"
#include "packs/views/ui_trigger_pack_refuse_pop_up_model.h"
#include "persistence/player.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"

namespace fern {
namespace {

Ptr<UIGiftPackModel> Gift(int id) {
  auto model = Make<UIGiftPackModel>();
  model->SystemShopID = id;
  return model;
}

Ptr<UITriggerPackModel> Pack(int id) {
  auto model = Make<UITriggerPackModel>();
  model->packId = id;
  return model;
}

SystemShopProxy& Store() { return *GameServer::GetInstance().player->systemShopProxy; }

// Opens a pack's window and sends it the countdown's first tick, as the pack's logic or its gate does once a second.
template <typename Tick>
void OpenCounting(const char* view, const Ptr<IUIModel>& model, Tick tick) {
  UIManager::GetInstance().Open(view, model);
  tick();
}

constexpr int kOfferLeft = 2 * 3600 + 15 * 60 + 40;  // seconds the pack is still offered

// The bank's feature has opened, and the player's layer is known.
void OpenTheBank() {
  SystemShop_PiggyBankPack& bank = *Store().systemShop_PiggyBankPack;
  bank.IsSystemOpen = true;
  bank.SetUserRank(0);
}

}  // namespace

void AddPackSamples(Gallery& gallery) {
  // Two goods, and three.
  for (const auto& [name, pack] : {std::pair{UIDefine::UITriggerPackView, 141}, {"UITriggerPackView.three", 142}}) {
    gallery.Add(name, [pack] {
      OpenCounting(UIDefine::UITriggerPackView, Pack(pack),
                   [pack] { Notify(MSG_UI_SYSTEMSHOP_TRIGGERPACK_TIMER, pack, kOfferLeft); });
    });
  }
  gallery.Add(UIDefine::UITriggerPackRefusePopUpView, [] { return Make<UITriggerPackRefusePopUpModel>(); });
  // Half full, then bought.
  gallery.Add(UIDefine::UIPiggyBankPackView, [] {
    OpenTheBank();
    Store().systemShop_PiggyBankPack->Data().PhysicalCount = 150;
    UIManager::GetInstance().Open(UIDefine::UIPiggyBankPackView);
  });
  gallery.Add("UIPiggyBankPackView.bought", [] {
    OpenTheBank();
    Store().systemShop_PiggyBankPack->Data().PhysicalCount = 300;
    Store().systemShop_PiggyBankPack->Data().IsBuy = true;
    UIManager::GetInstance().Open(UIDefine::UIPiggyBankPackView);
  });
  // Nothing bought yet; then the three bought and the free pack ready.
  const auto threeOneTick = [] {
    Notify(MSG_UI_SYSTEMSHOP_THREE_ONE_TIMER, TimeHelper::GetHaveDayTimeFormat(kOfferLeft));
  };
  gallery.Add(UIDefine::UIBuyThreeGetOneFreePackView, [threeOneTick] {
    OpenCounting(UIDefine::UIBuyThreeGetOneFreePackView, Make<UIBuyThreeGetOneFreePackModel>(), threeOneTick);
  });
  gallery.Add("UIBuyThreeGetOneFreePackView.ready", [threeOneTick] {
    SystemShop_BuyThreeGetOneFreePack& offer = *Store().systemShop_BuyThreeGetOneFreePack;
    for (const int pack : {107, 121, 122}) offer.BuyOnceTime(1, pack);
    OpenCounting(UIDefine::UIBuyThreeGetOneFreePackView, Make<UIBuyThreeGetOneFreePackModel>(), threeOneTick);
  });
  gallery.Add(UIDefine::UINewbiePackageView, [] {
    auto model = Make<UINewbiePackageModel>();
    model->SystemID = 101;
    OpenCounting(UIDefine::UINewbiePackageView, model,
                 [] { Notify(MSG_UI_NEWBIE_TIMER, 101, TimeHelper::GetHaveDayTimeFormat(kOfferLeft)); });
  });
  gallery.Add(UIDefine::UILuckyRainbowView, [] {
    auto model = Make<UILuckyRainbowModel>();
    model->SystemShopID = 102;
    return model;
  });
  // The mystery shop's titled window with two goods, and its plain card with six.
  for (const auto& [name, pack] : {std::pair{UIDefine::UIGiftPackView, 132}, {"UIGiftPackView.custom", 133}}) {
    gallery.Add(name, [pack] {
      OpenCounting(UIDefine::UIGiftPackView, Gift(pack),
                   [pack] { Notify(MSG_UI_SYSTEMSHOP_TIMER_GIFT, pack, kOfferLeft); });
    });
  }
  // The homeland's screen with both gift packs open and counting down.
  gallery.Add("UIHomelandView.giftpacks", [] {
    UIManager::GetInstance().Open(UIDefine::UIHomelandView, Make<UILevelModel>(9999));
    Notify(MSG_UI_SYSTEMSHOP_TRIGGER_GIFT, 0, 131);
    Notify(MSG_UI_SYSTEMSHOP_TRIGGER_GIFT, 1, 133);
    Notify(MSG_UI_SYSTEMSHOP_TIMER_GIFT, 131, 21000);
    Notify(MSG_UI_SYSTEMSHOP_TIMER_GIFT, 133, 43000);
  });
  // The permanent three packs on the new homeland, the first in the middle.
  gallery
      .Add(UIDefine::UIPermanentThreePacksView,
           [] {
             UISystemShopControl::GetInstance().UIPermanentThreePacksData().SetUserRank(0);
             Store().CurrentUserRank = 0;
             bool notified = false;
             Store().systemShop_PermanentThreePacks->SystemStart(notified);
             auto model = Make<UIpermanentThreePacksModel>();
             model->levelID = 9998;
             return model;
           })
      .seconds = 1;
  // The special offer with its free step to take and the paid steps locked.
  gallery
      .Add(UIDefine::UISpecialOfferView,
           [] {
             OpenCounting(UIDefine::UISpecialOfferView, Make<UIModel>(),
                          [] { Notify(MSG_UI_SYSTEMSHOP_SPECIALOFFER_TIMER, kOfferLeft); });
           })
      .seconds = 1;
  gallery.Add(UIDefine::UIEnergyPackView, [] { return Make<UIModel>(); });
  // On offer, and bought with its first day collected.
  gallery.Add(UIDefine::UIThreeDaysValuePackView, [] {
    OpenCounting(UIDefine::UIThreeDaysValuePackView, Make<UIThreeDaysValuePackModel>(), [] {
      Notify(MSG_UI_SYSTEMSHOP_THREEDAYSVALUEPACK_TIMER, SystemShop_ThreeDaysValuePack::PackID_1, kOfferLeft);
    });
  });
  gallery.Add("UIThreeDaysValuePackView.bought", [] {
    SystemShop_ThreeDaysValuePack& pack = *Store().systemShop_ThreeDaysValuePack;
    pack.BuyValuePack3Days();
    pack.CollectValuePack(0);
    UIManager::GetInstance().Open(UIDefine::UIThreeDaysValuePackView, Make<UIThreeDaysValuePackModel>());
  });
}

}  // namespace fern
