// The offer packs' buttons of the homeland's screen: the two gift packs, the newbie pack and the two lucky rainbows
// (each shown while its feature is open), buy-three-get-one-free, the three-days value pack and the mystery jar of an
// activity held on the homeland. They are bound once to
// each screen and made anew for each account, so that no account sees another's packs.
#include <array>

#include "core/game_server.h"
#include "homeland/views/ui_homeland_view.h"
#include "packs/messages.h"
#include "packs/views/ui_buy_three_get_one_free_pack_button_control.h"
#include "packs/views/ui_gift_pack_view.h"
#include "packs/views/ui_mystery_jar_button_control.h"
#include "packs/views/ui_newbie_pack_views.h"
#include "packs/views/ui_system_shop_button_control.h"
#include "packs/views/ui_three_days_value_pack_button_control.h"
#include "persistence/player.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kColumn[] = "Panel/Content_RM/";

// The features of the newbie pack and the two lucky rainbows, with the guides that point at their buttons.
struct TimedPack {
  const char* button;
  int systemOpenID;
  int tutorialID;
};
constexpr TimedPack kNewbie{"btn_Newbie", 101, 201};
constexpr TimedPack kRainbow0{"btn_LuckyRainbow_0", 102, 202};
constexpr TimedPack kRainbow1{"btn_LuckyRainbow_1", 100, 203};

// Lives on the screen's root, so that the buttons' controls go with the screen.
class HomelandPackButtons : public platform::Component {
 public:
  ~HomelandPackButtons() override { Release(); }

  void Bind(const UIHomelandView& view) {
    Release();
    owner = GameServer::GetInstance().player.Get();
    const auto at = [&](std::string_view name) { return view.Child(std::string(kColumn) + std::string(name)); };
    for (int slot = 0; slot < 2; ++slot) {
      gift[slot] = Make<UIGiftPackButtonControl>();
      gift[slot]->Init(at(slot == 0 ? "btn_MysteriousGiftPack_0" : "btn_MysteriousGiftPack_1"), "");
      gift[slot]->SetButtonIndex(slot);
    }
    const TimedPack* timed[] = {&kNewbie, &kRainbow0, &kRainbow1};
    for (int n = 0; n < 3; ++n) {
      features[n] = Make<UISystemShopButtonControl>();
      features[n]->Init(at(timed[n]->button), timed[n]->systemOpenID, timed[n]->tutorialID, UIDefine::UIHomelandView);
    }
    threeOne = Make<UIBuyThreeGetOneFreePackButtonControl>();
    threeOne->Init(at("btn_ThreeOnePack"), UIDefine::UIHomelandView);
    threeDays = Make<UIThreeDaysValuePackButtonControl>();
    threeDays->Init(at("btn_ThreeDaysValuePack"), UIDefine::UIHomelandView);
    jar = Make<UIMysteryJarButtonControl>();
    jar->Init(at("btn_MysteryJar"), UIDefine::UIHomelandView);
  }

  bool BoundFor(const Player* player) const { return gift[0] && owner == player; }

  void Release() {
    for (Ptr<UIGiftPackButtonControl>& button : gift)
      if (button) button->Release();
    for (Ptr<UISystemShopButtonControl>& button : features)
      if (button) button->Release();
    if (threeOne) threeOne->Release();
    if (threeDays) threeDays->Release();
    if (jar) jar->Release();
  }

  std::array<Ptr<UIGiftPackButtonControl>, 2> gift;
  std::array<Ptr<UISystemShopButtonControl>, 3> features;
  Ptr<UIBuyThreeGetOneFreePackButtonControl> threeOne;
  Ptr<UIThreeDaysValuePackButtonControl> threeDays;
  Ptr<UIMysteryJarButtonControl> jar;
  const Player* owner = nullptr;

 private:
  // The jar's button follows the homeland's activities while the screen is up.
  void Update() override {
    if (jar) jar->OnUpdate(0);
  }
};

HomelandPackButtons* Buttons(const UIHomelandView& view) {
  return view.Root() ? view.Root()->GetComponent<HomelandPackButtons>().Get() : nullptr;
}

}  // namespace

// At every opening: the buttons are bound for this account, and the gift packs that are open announce themselves.
void UIHomelandPresenter::RequestGiftData() {
  const Ptr<UIHomelandView> view = UIManager::GetInstance().GetPanelView<UIHomelandView>(UIDefine::UIHomelandView);
  if (view && view->Root()) {
    Ref<HomelandPackButtons> buttons = view->Root()->GetComponent<HomelandPackButtons>();
    if (!buttons) buttons = view->Root()->AddComponent<HomelandPackButtons>();
    if (!buttons->BoundFor(GameServer::GetInstance().player.Get())) buttons->Bind(*view);
  }
  Notify(MSG_UI_SYSTEMSHOP_REQUEST_GIFTDATA);
}

void UIHomelandPresenter::OnNewbieBtnClick() { OpenNewbiePackView(); }
void UIHomelandPresenter::OnLuckyRainbow_0BtnClick() { OpenLuckyRainbowView(0); }
void UIHomelandPresenter::OnLuckyRainbow_1BtnClick() { OpenLuckyRainbowView(1); }

void UIHomelandPresenter::OnGiftPack_0BtnClick() {
  if (HomelandPackButtons* buttons = Buttons(View())) buttons->gift[0]->OnClickGiftPackBtn();
}

void UIHomelandPresenter::OnGiftPack_1BtnClick() {
  if (HomelandPackButtons* buttons = Buttons(View())) buttons->gift[1]->OnClickGiftPackBtn();
}

void UIHomelandPresenter::OnThreeOnePackBtnClick() {
  if (HomelandPackButtons* buttons = Buttons(View())) buttons->threeOne->OnClickBtn();
}

void UIHomelandPresenter::OnThreeDaysValuePackBtnClick() {
  if (HomelandPackButtons* buttons = Buttons(View())) buttons->threeDays->OnClick();
}

void UIHomelandPresenter::OnMysteryJarBtnClick() {
  if (HomelandPackButtons* buttons = Buttons(View())) buttons->jar->OnClick();
}

}  // namespace fern
