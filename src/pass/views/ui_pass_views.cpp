/*
 * Runs the season pass's smaller windows: the entry button, the announcement, the purchase, its
 * success page and the power gift pack. The entry and the announcement build a template under
 * their content node, poll the current bundle from Update, and redraw when forced or when the
 * bundle has raised their own flag. The purchase, success and gift windows fill fixed layouts from
 * the pass configuration, looked up by pass id. The bundle's PassState decides which window may
 * open and when the first two close. Templates are destroyed on hide, so the next build starts
 * from the bundle current at that time.
 */
#include "pass/views/ui_pass_views.h"

#include <algorithm>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/obtain_path.h"
#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_helper.h"
#include "packs/ui_system_shop_control.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/widgets/ui_arrow_control.h"
#include "ui/widgets/ui_buy_button.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using platform::Node;
using Step = BI::StepOfBuySomething;

// The BaseConfig row with the lengths of the arrow's two phases: Parameter3 for how long it is
// shown, Parameter2 for how long it stays hidden.
constexpr int kArrowRow = 544;
constexpr char kPayContent[] = "Panel/Content";

WarnetPassavant* Pass() { return GameServer::GetInstance().warnetPassavant.Get(); }

// Null when there is no pass or it has no current bundle, so callers test the result before they
// read it.
Ptr<PassBundle> CurrentBundle() {
  WarnetPassavant* pass = Pass();
  return pass ? pass->CurPassBundle() : nullptr;
}

void Tip(std::string_view text) { UICommonTools::GetInstance().ShowCommonTips(text); }

// The time until the season starts, as the purchase button's tip says it: whole hours, minutes or seconds.
std::string WaitText(int64_t seconds) {
  // Each unit is rounded down and the remainder dropped: 7300 seconds give 2H, 3599 give 59M and
  // 59 give 59S.
  if (seconds > 3599) return Format("{0}H", seconds / 3600);
  if (seconds > 59) return Format("{0}M", seconds / 60);
  return Format("{0}S", seconds);
}

// Up to three numbers parted by commas; the missing ones are 0.
Vec3 ThreeFloats(std::string_view text) {
  // A part that is not a number becomes 0 but keeps its place: "10,x,5" gives (10, 0, 5) and
  // "10,20" gives (10, 20, 0). The same parser serves positions and scales, so a scale needs all
  // three numbers in the configuration.
  Vec3 value{0};
  const std::vector<std::string_view> parts = SplitNonEmpty(text, ',');
  for (size_t i = 0; i < parts.size() && i < 3; ++i) value[static_cast<int>(i)] = TryParseFloat(parts[i]).value_or(0);
  return value;
}

void ClearChildren(const Ref<Node>& node) {
  if (!node) return;
  for (const Ptr<Node>& child : node->Children()) child->Destroy();
}

}  // namespace

// The gate.

UIPassGateView::PassGate::PassGate(const Ref<Node>& node, const Ptr<PassBundle>& bundle)
    : UIElement(node), passBundle(bundle), btn(node) {
  // The red point, the time text and the arrow are optional in a template; the methods below test
  // each one before using it.
  redPoint = TryChild("Content/RedPoint");
  infoText = TryChild("Content/Info");
  if (const Ref<Node> arrow = TryChild("Content/TutorialArrow")) arrowControl = arrow->GetComponent<UIArrowControl>();
  // The qualified name is needed because PassGate's own OnClick() hides the base class's function
  // of the same name.
  UIElement::OnClick({}, {this, &PassGate::OnClick});
  // The arrow starts only while firstPlay is still set. The display event is sent here and not in
  // Refresh, so it goes out once for each gate built, not once a frame.
  if (passBundle && passBundle->PassInfo && passBundle->PassData) {
    SetArrowEnable(passBundle->PassData->firstPlay);
    BIEventHelper::SendPassPayBIEvent(passBundle->PassInfo->Id, passBundle->PassData->isVip, Step::系统入口展示);
  } else {
    SetArrowEnable(false);
  }
}

// Called on every Update through UpdateGatePrefab. The closed state is checked before the flag, so
// the gate goes away even when no redraw was asked for.
void UIPassGateView::PassGate::Refresh(bool force) {
  if (!passBundle) return;
  if (passBundle->PassState == PassState::CLOSE) {
    UIManager::GetInstance().Close(UIDefine::UIPassGateView);
    return;
  }
  // The flag is lowered only after these checks, so a redraw requested while the info or the data
  // is missing stays pending.
  if (!(force || passBundle->RefreshForGate) || !passBundle->PassInfo || !passBundle->PassData) return;
  passBundle->RefreshForGate = false;
  if (redPoint && redPoint->ActiveSelf() != passBundle->HasReward) redPoint->SetActive(passBundle->HasReward);
  if (infoText) SetText("Content/Info", TimeHelper::GetHaveDayTimeFormat(passBundle->LeftTime));
  if (!arrowEnable || !arrowControl) return;
  // Counts refreshes that pass the checks above, not frames. From 3, the calls read 3, 2 and 1,
  // and the third one switches the arrow; a count of 0 or less switches on the next call.
  const int before = arrowTimeCount--;
  if (before > 1) return;
  Node& arrow = arrowControl->GetNode();
  const bool shown = !arrow.ActiveSelf();
  arrow.SetActive(shown);
  if (shown) arrowControl->StartTween();
  // The count belongs to the phase just entered: the shown length if the arrow has appeared, the
  // hidden length if it has gone.
  arrowTimeCount = BaseConfig(kArrowRow).Int(shown ? "Parameter3" : "Parameter2");
}

void UIPassGateView::PassGate::OnClick() {
  if (!passBundle || !passBundle->PassInfo || !passBundle->PassData) return;
  // Cleared and saved before any window opens, so a gate built later from this data starts without
  // the arrow.
  passBundle->PassData->firstPlay = false;
  if (WarnetPassavant* pass = Pass()) pass->Save();
  // The running season and its reward phase share one window. In other states a click opens
  // nothing but still removes the arrow.
  switch (passBundle->PassState) {
    case PassState::PRE: UIManager::GetInstance().Open(UIDefine::UIPassPreView); break;
    case PassState::START:
    case PassState::REWARD: UIManager::GetInstance().Open(UIDefine::UIPassStartView); break;
    default: break;
  }
  SetArrowEnable(false);
}

// arrowEnable is stored even when the template has no arrow. Turning the arrow on begins with the
// shown phase, hence Parameter3; turning it off also stops Refresh from counting.
void UIPassGateView::PassGate::SetArrowEnable(bool enable) {
  arrowEnable = enable;
  if (!arrowControl) return;
  if (!enable) {
    arrowControl->StopTween();
    arrowControl->GetNode().SetActive(false);
    return;
  }
  arrowTimeCount = BaseConfig(kArrowRow).Int("Parameter3");
  arrowControl->GetNode().SetActive(true);
  arrowControl->StartTween();
}

// With the bundle dropped, a late Refresh or click returns at once. The element is of no use after
// this, so the owner clears its pointer too.
void UIPassGateView::PassGate::Release() {
  passBundle = nullptr;
  if (root) root->Destroy();
}

void UIPassGateView::OnCtor() { presenter = MakePresenter<UIPassGatePresenter>(); }

void UIPassGateView::OnLoaded() { content = Child("Panel/Content"); }

void UIPassGateView::Update(float) {
  CheckPass();
  UpdateGatePrefab();
}

void UIPassGateView::UpdateGatePrefab() {
  if (passGate) passGate->Refresh(false);
}

// Builds at most one gate. While the bundle, its info, its data or the template is missing it
// simply returns, and the next Update tries again.
void UIPassGateView::CheckPass() {
  if (passGate) return;
  const Ptr<PassBundle> bundle = CurrentBundle();
  if (!bundle || !bundle->PassInfo || !bundle->PassData) return;
  const Ref<Node> node = ResourceManager::GetInstance().Instantiate(bundle->PassInfo->GateUIRes, content);
  if (!node) return;
  passGate = Make<PassGate>(node, bundle);
  // Forced, because the bundle's flag may already be down and the new node would then keep the
  // template's texts.
  passGate->Refresh(true);
}

// The position of the parent node, not of the gate itself, so it can be asked before a gate
// exists; zero until the window has loaded.
Vec3 UIPassGateView::GetPosition() const { return content ? content->Position() : Vec3(0); }

// Clearing passGate is what lets CheckPass build a new one later.
void UIPassGateView::OnHide() {
  if (passGate) passGate->Release();
  passGate = nullptr;
}

// The announcement.

UIPassPreView::PassPre::PassPre(const Ref<Node>& node, const Ptr<PassBundle>& bundle)
    : UIElement(node), passBundle(bundle) {
  codeControl = Child("CodeControl");
  // The buttons and texts come in at the end of the template's opening clip.
  if (const Ref<AnimationEventListener> listener = node->GetComponent<AnimationEventListener>()) {
    codeControl->SetActive(false);
    // The callback captures the node and not this, so it does not depend on the PassPre still
    // existing when the clip ends.
    listener->OnAnimationDoneCB = Action<>::Unowned([control = codeControl] {
      if (control) control->SetActive(true);
    });
  }
  const auto close = [] { UIManager::GetInstance().Close(UIDefine::UIPassPreView); };
  OnClick("CodeControl/Ok", Action<>::Unowned(close));
  OnClick("CodeControl/Close", Action<>::Unowned(close));
}

// These texts are set once for each build; Refresh later rewrites only the remaining time.
void UIPassPreView::PassPre::Init() {
  if (!passBundle || !passBundle->PassInfo) return;
  SetText("CodeControl/Title", Localize(passBundle->PassInfo->NameKey));
  SetText("CodeControl/Ok/Text", Localize("按钮确定"));
  SetText("CodeControl/Desc", Localize(passBundle->PassInfo->DescKey));
}

// Closes in any state but PRE, so an announcement left open goes away when the season starts.
void UIPassPreView::PassPre::Refresh(bool force) {
  if (!passBundle) return;
  if (passBundle->PassState != PassState::PRE) {
    UIManager::GetInstance().Close(UIDefine::UIPassPreView);
    return;
  }
  if (!force && !passBundle->RefreshForPre) return;
  // This window has its own flag, separate from the gate's, so neither uses up the other's redraw.
  passBundle->RefreshForPre = false;
  SetText("CodeControl/Time", TimeHelper::GetHaveDayTimeFormat(passBundle->LeftTime));
}

void UIPassPreView::PassPre::Release() {
  passBundle = nullptr;
  if (root) root->Destroy();
}

void UIPassPreView::OnCtor() { presenter = MakePresenter<UIPassPrePresenter>(); }

void UIPassPreView::OnLoaded() { content = Child("Panel/Content"); }

// The content is built only here, with no retry in Update. An existing passPre is kept, which is
// why OnHide must clear it to get a fresh one.
void UIPassPreView::OnOpen(const Ptr<IUIModel>&) {
  const Ptr<PassBundle> bundle = CurrentBundle();
  if (passPre || !bundle || !bundle->PassInfo || !bundle->PassData) return;
  const Ref<Node> node = ResourceManager::GetInstance().Instantiate(bundle->PassInfo->PreviewUIRes, content);
  if (!node) return;
  passPre = Make<PassPre>(node, bundle);
  passPre->Init();
  passPre->Refresh(true);
}

void UIPassPreView::Update(float) { UpdatePrePrefab(); }

void UIPassPreView::UpdatePrePrefab() {
  if (passPre) passPre->Refresh(false);
}

void UIPassPreView::OnHide() {
  if (passPre) passPre->Release();
  passPre = nullptr;
}

// The purchase.

void UIPassPayPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  // The handler checks the season's state itself, so a sender of this message need not do so.
  subscriptions.Add(MSG_PASS_CLICK_GET_BUTTON, {this, &UIPassPayPresenter::OnReceiveClickGetBtnMsg});
}

void UIPassPayPresenter::DetachView(UIBaseView& view) { UIPresenter::DetachView(view); }

// Only a running season opens the purchase, and only then does the callback run, after the Open
// call. The reward phase and the time before the start answer with a tip instead, and other states
// do nothing.
void UIPassPayPresenter::OnReceiveClickGetBtnMsg(const Action<>& callback) {
  const Ptr<PassBundle> bundle = CurrentBundle();
  if (!bundle || !bundle->HasPass) return Tip(Localize("通行证未开启飘字"));
  switch (bundle->PassState) {
    case PassState::REWARD: return Tip(Localize("赛季已结束购买关闭文字提示"));
    case PassState::START:
      UIManager::GetInstance().Open(UIDefine::UIPassPayView);
      if (callback) callback();
      return;
    case PassState::PRE: {
      // With a start stamp of 10000 and a current stamp of 2800 the wait is 7200 seconds, shown as
      // 2H. Without the info it counts as 0.
      const int64_t wait = bundle->PassInfo ? bundle->PassInfo->StartTimeStamp - bundle->TimeStamp : 0;
      return Tip(Localize("赛季开启时间差额飘字", WaitText(wait)));
    }
    default: return;
  }
}

void UIPassPayPresenter::RequestData() {
  WarnetPassavant* pass = Pass();
  // -1 stands for no pass; it ends this method here and makes OnBuy do nothing.
  m_PassID = pass ? pass->PassId() : -1;
  if (m_PassID == -1) return;
  UIPassPayView& view = View();
  const std::string id = ToText(m_PassID);
  if (const std::optional<int> costType = TryParseInt(PassConfig::GetPass(id, "CostType"))) {
    // In the configuration -1 marks a free pass, and a cost of -1 is shown as 0. If CostType is
    // not a number, the button is left as it was.
    const PayType payType = *costType == -1 ? PayType::FREE : static_cast<PayType>(*costType);
    const float cost = TryParseFloat(PassConfig::GetPass(id, "CostNum")).value_or(0);
    view.Get<UIBuyButton>(Format("{0}/UIBuyButton", kPayContent))->SetButton(payType, cost == -1 ? 0 : cost);
  }
  // The buy button and the already bought text exclude each other, so exactly one of them is
  // shown.
  const bool vip = pass->IsVip();
  view.Show(Format("{0}/UIBuyButton", kPayContent), !vip);
  view.Show(Format("{0}/text_AlreadyBuy", kPayContent), vip);
  BIEventHelper::SendPassPayBIEvent(m_PassID, vip, Step::打开购买界面);

  // A character picture that does not load leaves the one shown before.
  const std::string picture = PassConfig::GetPass(id, "CreatureBuy");
  // The same picture as last time needs no new load, and its position and scale are still in
  // place.
  if (picture.empty() || picture == view.m_lastAssetName) return;
  const Ptr<platform::Picture> sprite = ResourceManager::GetInstance().LoadSpriteImage("Npc_new", picture);
  if (!sprite) return;
  const Ref<platform::Image> role = view.Get<platform::Image>(Format("{0}/Center/mask/img_Role", kPayContent));
  role->SetSprite(sprite);
  role->SetNativeSize();
  role->GetNode().SetLocalPosition(ThreeFloats(PassConfig::GetPass(id, "CreaturePositon")));
  role->GetNode().SetLocalScale(ThreeFloats(PassConfig::GetPass(id, "CreatureZoom")));
  // Stored only after the picture is set, so a failed load is tried again at the next opening.
  view.m_lastAssetName = picture;
}

void UIPassPayPresenter::OnBuy() {
  if (m_PassID == -1) return;
  const std::string product = PassConfig::GetPass(ToText(m_PassID), "AppleShopId");
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), 0, product, BI::ObtainPath::空, false);
  CloseView();
  WarnetPassavant* pass = Pass();
  BIEventHelper::SendPassPayBIEvent(m_PassID, pass && pass->IsVip(), Step::点击购买按钮);
}

void UIPassPayView::OnCtor() { m_presenter = MakePresenter<UIPassPayPresenter>(); }

void UIPassPayView::OnLoaded() {
  // The handler is bound to the presenter's raw pointer, so OnCtor must have created the presenter
  // before this runs.
  OnClick(Format("{0}/UIBuyButton", kPayContent), {m_presenter.Get(), &UIPassPayPresenter::OnBuy});
  OnClick(Format("{0}/btn_Close", kPayContent),
          Action<>::Unowned([] { UIManager::GetInstance().Close(UIDefine::UIPassPayView); }));
}

void UIPassPayView::OnOpen(const Ptr<IUIModel>&) {
  m_presenter->RequestData();
  // -1 marks that no time has been written yet, so the refresh below writes it even if the
  // remaining time is the same as at the last opening.
  m_shownLeftTime = -1;
  RefreshSeasonEnd();
}

void UIPassPayView::Update(float) { RefreshSeasonEnd(); }

// Shows the remaining time only during a running season. It runs on every Update, so the text is
// rebuilt only when LeftTime differs from the value last written. A template without the SeasonEnd
// node is accepted.
void UIPassPayView::RefreshSeasonEnd() {
  const Ptr<PassBundle> bundle = CurrentBundle();
  const bool running = bundle && bundle->HasPass && bundle->PassState == PassState::START;
  const std::string pill = Format("{0}/SeasonEnd", kPayContent);
  if (!TryChild(pill)) return;
  Show(pill, running);
  if (!running || bundle->LeftTime == m_shownLeftTime) return;
  m_shownLeftTime = bundle->LeftTime;
  SetText(pill + "/Time", Localize("通行证购买赛季剩余", TimeHelper::GetHaveDayTimeFormat(bundle->LeftTime)));
}

void UIPassPayView::RefreshLocalization() {
  const auto set = [this](std::string_view path, std::string_view key) {
    SetText(Format("{0}/{1}", kPayContent, path), Localize(key));
  };
  set("img_Title/text_Title", "通行证购买标题");
  set("text_Desc_1", "购买文本说明1");
  set("text_Desc_2", "购买文本说明2");
  set("Left/text_Desc_0", "体力倒计时加速");
  set("Left/text_Desc_1", "商店倒计时加速");
  set("Left/text_Desc_2", "宝箱折扣");
  set("Right/text_Desc_0", "专属头像");
  set("Right/text_Desc_1", "订单倒计时加速");
  set("Right/text_Desc_2", "签到券");
  set("Down_L/text", "每天体力");
  set("Down_R/text", "相同底框");
  set("text_AlreadyBuy", "已购买");
  // The remaining time may not have changed, but its text must be written again in the new
  // language.
  m_shownLeftTime = -1;
  RefreshSeasonEnd();
}

// Bought.

void UIPassPaySuccessView::OnCtor() { m_presenter = MakePresenter<UIPassPaySuccessPresenter>(); }

void UIPassPaySuccessView::RefreshLocalization() {
  SetText("Panel/img_TitleBg/text_Title", Localize("购买恭喜"));
  SetText("Panel/img_TitleBg/text_Title/text_Title_1", Localize("购买恭喜"));
}

void UIPassPaySuccessView::OnOpen(const Ptr<IUIModel>&) {
  WarnetPassavant* pass = Pass();
  const int passId = pass ? pass->PassId() : -1;
  if (passId == -1) return;
  const std::string id = ToText(passId);
  const std::string sound = PassConfig::GetPass(id, "PaySuccessSound");
  if (!sound.empty()) SoundManager::GetInstance().PlayOneshotSound(sound);
  const Ref<Node> spineRoot = Child("Panel/img_Platform/trans_Spine");
  // The earlier figure is removed before the configuration is checked, so reopening does not stack
  // figures on the platform.
  if (!spineRoot->Children().empty()) spineRoot->Children().front()->Destroy();
  const std::string skeleton = PassConfig::GetPass(id, "CreaturesDisplay");
  if (skeleton.empty()) return;
  const std::string animation = PassConfig::GetPass(id, "AnimationName");
  spine = Make<SpineUIController>();
  // The configuration holds the bare name: "lion" would load "lion_SkeletonData".
  spine->LoadResources(skeleton + "_SkeletonData", spineRoot);
  spine->SetDir(true);
  spine->SetSize(Vec3(1));
  // A pass that names no animation falls back to "idle".
  spine->SetAnimation(animation.empty() ? "idle" : animation, true);
}

// The gift pack.

void UIPassGiftView::OnCtor() { presenter = MakePresenter<UIPassGiftPresenter>(); }

void UIPassGiftView::OnLoaded() {
  const UIElement panel = Part("Panel");
  panel.OnClick("Buy", {this, &UIPassGiftView::OnBuy});
  panel.OnClick("Close", Action<>::Unowned([] { UIManager::GetInstance().Close(UIDefine::UIPassGiftView); }));
}

void UIPassGiftView::RefreshLocalization() {
  const UIElement panel = Part("Panel");
  panel.SetText("Title", Localize("通行证礼包标题文字"));
  panel.SetText("Desc", Localize("通行证礼包界面文字101"));
  panel.SetText("Desc1", Localize("通行证礼包界面文字102"));
  panel.SetText("Tips", Localize("礼包部落之力提示文字"));
}

// Needs a UIPassGiftModel; without one nothing is changed. The gift is chosen by the power still
// missing: with 70 of 100, GetConfig is asked for 30.
void UIPassGiftView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIPassGiftModel> model = args.As<UIPassGiftModel>();
  if (!model) return;
  // Must come before GetConfig, which reads what is loaded here.
  PassGiftConfig::LoadConfig();
  const PassGiftConfig::GiftConfig* gift = PassGiftConfig::GetConfig(model->needPower - model->curPower);
  // -1 stands for no offer: the goods slots stay hidden, Desc2 is empty and OnBuy returns at once.
  systemId = gift ? gift->SystemID : -1;
  const UIElement panel = Part("Panel");
  panel.SetText("Desc2", gift ? Localize("通行证礼包界面文字103", gift->Power) : std::string());

  const std::string id = ToText(model->passId);
  const std::string skeleton = PassConfig::GetPass(id, "CreaturesDisplay");
  if (!skeleton.empty()) {
    const Ref<Node> spineRoot = panel.Child("SpineRoot");
    // The window can be opened more than once, so the figure of an earlier opening is removed
    // first.
    ClearChildren(spineRoot);
    spine = Make<SpineUIController>();
    spine->LoadResources(skeleton + "_SkeletonData", spineRoot);
    spine->SetDir(false);
    spine->SetSize(Vec3(1));
    spine->SetAnimation(PassConfig::GetPass(id, "AnimationName"), true);
  }

  const Ref<Node> goods = panel.Child("GiftContent");
  const UISystemShopTableData* pack =
      systemId == -1 ? nullptr : UISystemShopControl::GetInstance().GetUISystemShopTableData(systemId);
  const std::vector<Ptr<Node>> slots = goods->Children();
  // Neither list may be overrun: 4 slots and 3 goods fill three and hide the last, 4 slots and 6
  // goods show the first four. Without a pack all slots are hidden.
  const size_t filled = pack ? std::min(slots.size(), pack->goodsList.size()) : 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Set for each slot in both directions, since a slot hidden at one opening may be needed at
    // the next.
    slots[i]->SetActive(i < filled);
    if (i >= filled) continue;
    const UISystemShopGoodsTableData& item = pack->goodsList[i];
    UIElement slot(slots[i]);
    slots[i]->SetLocalPosition(Vec3(0));
    if (platform::RectLayout* rect = platform::RectLayout::Of(*slots[i])) rect->SetSize({120, 120});
    slot.SetItem({}, item.idOrNumber, item.goodsType);
    if (slot.TryChild("text_Count")) slot.SetText("text_Count", Format("x{0}", item.quantity));
  }
  if (pack) panel.SetText("Buy", Format("${0}", pack->price));
  // The two labels together read as one fraction, such as 70 and /100.
  panel.SetText("CurPower", model->curPower);
  panel.SetText("NeedPower", Format("/{0}", model->needPower));
}

// Looks the pack up again by the id kept from OnOpen instead of holding a pointer to the table.
// Without an id or a pack the click does nothing and the window stays open.
void UIPassGiftView::OnBuy() {
  if (systemId == -1) return;
  const UISystemShopTableData* pack = UISystemShopControl::GetInstance().GetUISystemShopTableData(systemId);
  if (!pack) return;
  PayProxy::PayCoin(static_cast<int64_t>(PayType::USD), pack->price, pack->appleShopID, BI::ObtainPath::空, false);
  // The window closes right after the payment call; its outcome is not read here.
  UIManager::GetInstance().Close(UIDefine::UIPassGiftView);
}

}  // namespace fern
