/*
 * Shows what a cleared level offers, lets the player choose, and mails the choice home. The
 * presenter builds one list from the chest, the star and fixed drops and the sprites left on the
 * map, then has the view draw it as cards. Choosing a card moves it to the end and sets its price
 * aside from a working diamond balance; nothing is paid until Done, which pays, mails, saves and
 * closes in that order. List order matters throughout, since a chest already collected is
 * recognised by standing first.
 */
#include "progression/views/ui_reward_view.h"

#include <algorithm>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "outpost/outpost_proxy.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/player_data_helper.h"
#include "platform/app/log.h"
#include "platform/draw/particle_system.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/scroll_view.h"
#include "progression/epitaph_proxy.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/motion/animation_event_listener.h"
#include "ui/motion/play_animation_by_order.h"

namespace fern {
namespace {

using namespace GameConstants;
using Stute = LevelRewardStute;
using PayKind = LevelRewardPayType;

constexpr char kContent[] = "Panel/RewardPanel/Scroll View/Viewport/Content";
constexpr char kTemplate[] = "Panel/RewardPanel/RewardItem";
constexpr char kPanel[] = "Panel/RewardPanel";
constexpr char kWell[] = "Panel/RewardPanel/Scroll View";
constexpr float kWellMargin = 10;  // between the well's edge and its viewport
constexpr char kCount[] = "Panel/text_Num";
constexpr char kCongratulations[] = "Panel/StarsPanel/img_bg/img_Congratulations";
constexpr int kWrap = 3;

std::string Star(int n) { return Format("Panel/StarsPanel/img_star{0}", n); }
std::string StarBg(int n) { return Format("Panel/StarsPanel/img_bg/img_star{0}", n); }

// Gives 0 when there is no level store; the count is used to look up the chest's data.
int Homeland() {
  const Ptr<ILevelCacheProxy>& levels = GameServer::GetInstance().levelPersist;
  return levels ? levels->homelandNormalCellCount() : 0;
}

}  // namespace

// ---- The presenter

void UIRewardPresenter::AttachView(UIBaseView& view) {
  UIPresenter::AttachView(view);
  random = FixedRandom();
}

// Builds the list anew, in the order in which the cards will stand. The level's row is read first
// because the steps after it use its ids and limits, and the chest goes first because ShowData and
// StartEffect look for it at the front. ShowData draws the list as it stands then, so the drop
// answers must have come in by that point.
void UIRewardPresenter::RequestData() {
  model.levelRewardItemDatas.clear();
  playEffect = false;
  _data.Init();
  JudgeIsHaveReward();
  GetRandomRewardNum();
  GetLevelBoxReward();
  GetLevelStarFreeReward();
  GetLevelFixedPayReward();
  GetRandomReward();
  View().ShowData(nullptr);
}

// Returns no verdict despite its name: it loads the level's reward settings for the steps that
// follow. In the chest, star and fixed drop ids, -1 means that the level has none.
void UIRewardPresenter::JudgeIsHaveReward() {
  const TableRow row("table_level", CurrentLevelId);
  m_boxTypeId = row.Int("BoxType");
  m_zeroStarFreeAward = row.Int("ZeroStarFreeAward");
  m_oneStarFreeAward = row.Int("OneStarFreeAward");
  m_twoStarFreeAward = row.Int("TwoStarFreeAward");
  m_threeStarFreeAward = row.Int("ThreeStarFreeAward");
  m_fixedRewardDropId = row.Int("SettledPaidAwardId");
  minRandomNum = row.Int("PaidAwardSceneNumMin");
  maxRandomNum = row.Int("PaidAwardSceneNumMax");
}

// The same generator later picks the sprites, so this draw must stay ahead of GetRandomPayReward,
// which needs the number.
void UIRewardPresenter::GetRandomRewardNum() { randomAwardNum = random.Next(minRandomNum, maxRandomNum); }

void UIRewardPresenter::AddDatas(int64_t dropItemType, int articleId, PayKind payType, Stute state, int count,
                                 int price) {
  const auto entry = Make<LevelRewardItemData>();
  entry->dropItemType = dropItemType;
  entry->articleId = articleId;
  entry->payType = payType;
  entry->state = state;
  entry->count = count;
  entry->price = price;
  model.levelRewardItemDatas.push_back(entry);
}

// The chest goes straight into a free slot and is saved there at once; with every slot full it is offered for the
// diamonds that its whole unlock would cost.
void UIRewardPresenter::GetLevelBoxReward() {
  if (m_boxTypeId == -1) return;
  const Ptr<TreasureBoxData> box = _data.GetBoxData(m_boxTypeId, Homeland());
  if (!box) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  EpitaphProxy* chests = player ? player->epitaph.Get() : nullptr;
  if (chests && chests->JudgeEpitaphHaveEmpty(box)) {
    SaveTablesNow({STORAGE_TABLE_EPITAPH});
    // StartEffect takes the end point of the chest's flight from this bar, so the bar is opened
    // before ShowData runs.
    UIManager::GetInstance().Open(UIDefine::UIEpitaphBarView);
    playEffect = true;
    // Listed as collected with price 0, so that the player sees the chest although it is no longer
    // up for choice; ShowData leaves it out of the total.
    AddDatas(GAMEOBJECT_SPRITE_ARTICLE, box->BoxId, PayKind::Pay, Stute::IsCollected, 1, 0);
    return;
  }
  // A row that names no seconds per diamond puts the chest up for no price at all.
  if (box->UnLockPay <= 0) return;
  // Rounds up to whole diamonds: 100 seconds at 60 seconds a diamond give (100 + 59) / 60 = 2, and
  // 120 seconds give 2 as well.
  const int price = static_cast<int>((box->UnLockTime + box->UnLockPay - 1) / box->UnLockPay);
  AddDatas(GAMEOBJECT_SPRITE_ARTICLE, box->BoxId, PayKind::Pay, Stute::Initial, 1, price);
}

void UIRewardPresenter::GetLevelStarFreeReward() {
  const int drops[] = {m_zeroStarFreeAward, m_oneStarFreeAward, m_twoStarFreeAward, m_threeStarFreeAward};
  // The star count is the index, so 2 stars take m_twoStarFreeAward. The clamp keeps the index
  // inside the four entries.
  const int drop = drops[std::clamp(CurrentLevelStar, 0, 3)];
  if (drop != -1) Notify(MSG_DROP_TRYDROPDATA, drop, {this, &UIRewardPresenter::GetFreeReward});
}

void UIRewardPresenter::GetFreeReward(TryDropData answer) {
  for (const DropEntityData& entry : answer.dataList) {
    platform::Log::Info(Format("免费星级奖励 {0}", entry.tableId));
    // An empty drop gets no card.
    if (entry.productCount <= 0) continue;
    AddDatas(entry.dropItemType, entry.tableId, PayKind::Free, Stute::Initial, entry.productCount, 0);
  }
}

void UIRewardPresenter::GetLevelFixedPayReward() {
  if (m_fixedRewardDropId != -1) {
    Notify(MSG_DROP_TRYDROPDATA, m_fixedRewardDropId, {this, &UIRewardPresenter::GetFixedReward});
  }
}

// These cost what the Award column of their own table says, or 0 where it gives nothing. The kind
// is tested bit by bit, and a drop that is neither article nor creature is left out.
void UIRewardPresenter::GetFixedReward(TryDropData answer) {
  for (const DropEntityData& entry : answer.dataList) {
    platform::Log::Info(Format("固定付费奖励 {0}", entry.tableId));
    const char* table = (entry.dropItemType & GAMEOBJECT_SPRITE_ARTICLE)   ? "table_article"
                        : (entry.dropItemType & GAMEOBJECT_SPRITE_BIOLOGY) ? "table_creature"
                                                                           : nullptr;
    if (!table) continue;
    AddDatas(entry.dropItemType, entry.tableId, PayKind::Pay, Stute::Initial, entry.productCount,
             TableRow(table, entry.tableId).Int("Award", 0));
  }
}

// Gives the LevelAppear mark that GetRandomReward sorts by: "-1" keeps a sprite out, "2" always
// offers it, and other marks leave it to the draw. Sprites of other kinds, and creatures without a
// row, count as "-1".
std::string UIRewardPresenter::GetSpriteType(const BaseSprite& sprite) {
  if (sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE)) {
    return TableRow("table_article", sprite.TableID()).Text("LevelAppear");
  }
  if (sprite.IsType(GAMEOBJECT_SPRITE_BIOLOGY)) {
    const TableRow row("table_creature", sprite.TableID());
    return row ? row.Text("LevelAppear") : "-1";
  }
  return "-1";
}

void UIRewardPresenter::AddPaidSprite(const BaseSprite& sprite, int award) {
  const int64_t type = sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE) ? GAMEOBJECT_SPRITE_ARTICLE : GAMEOBJECT_SPRITE_BIOLOGY;
  AddDatas(type, sprite.TableID(), PayKind::Pay, Stute::Initial, 1, award);
}

// Every sprite of the map counts once, in the registry's order.
void UIRewardPresenter::GetRandomReward() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  std::vector<Ptr<BaseSprite>> kept;
  for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
    if (sprite && GetSpriteType(*sprite) != "-1") kept.push_back(sprite);
  }
  const auto award = [](const BaseSprite& sprite) {
    const char* table = sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE) ? "table_article" : "table_creature";
    return TableRow(table, sprite.TableID()).Int("Award", 0);
  };
  // First pass: sprites marked "2" that cost nothing are offered free. The test adds the card
  // itself and returns true to take the sprite out of kept, so that no later pass offers it again.
  std::erase_if(kept, [&](const Ptr<BaseSprite>& sprite) {
    if (GetSpriteType(*sprite) != "2" || award(*sprite) != 0) return false;
    const int64_t type =
        sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE) ? GAMEOBJECT_SPRITE_ARTICLE : GAMEOBJECT_SPRITE_BIOLOGY;
    AddDatas(type, sprite->TableID(), PayKind::Free, Stute::Initial, 1, 0);
    return true;
  });
  // Second pass: the remaining sprites marked "2" are offered at their price, and each uses up one
  // of the random places. With 5 drawn and two such sprites, 3 places are left for the draw.
  std::erase_if(kept, [&](const Ptr<BaseSprite>& sprite) {
    if (GetSpriteType(*sprite) != "2") return false;
    AddPaidSprite(*sprite, award(*sprite));
    --randomAwardNum;
    return true;
  });
  GetRandomPayReward(kept);
}

// Fills the places that are left from the sprites not yet offered. With 3 places and 10 sprites it
// draws 3 indexes from 0 to 9; with 3 sprites or fewer it takes them all. A sprite priced 0 gets
// no card, though being drawn still uses up its place.
void UIRewardPresenter::GetRandomPayReward(const std::vector<Ptr<BaseSprite>>& rest) {
  const auto award = [](const BaseSprite& sprite) {
    const char* table = sprite.IsType(GAMEOBJECT_SPRITE_ARTICLE) ? "table_article" : "table_creature";
    return TableRow(table, sprite.TableID()).Int("Award", 0);
  };
  const int left = static_cast<int>(rest.size());
  if (randomAwardNum < left) {
    // Sprites marked "2" can use up all the places and push the number below 0.
    if (randomAwardNum <= 0) return;
    for (const int at : random.Next(0, left - 1, randomAwardNum)) {
      if (const int price = award(*rest[at]); price != 0) AddPaidSprite(*rest[at], price);
    }
    return;
  }
  for (const Ptr<BaseSprite>& sprite : rest) {
    if (const int price = award(*sprite); price != 0) AddPaidSprite(*sprite, price);
  }
}

void UIRewardPresenter::OnBtnDoneClick() const {
  UIManager::GetInstance().Close(UIDefine::UIRewardView);
  Notify(MSG_BI_EVENT_OPERATION, TryParseInt(CurrentLevelId).value_or(0));
  // Heard by no mode: the player stays where the pick was shown.
  Notify(MSG_GAME_LEVELTOOUTPOST);
}

void UIRewardPresenter::Release() {
  model.levelRewardItemDatas.clear();
  playEffect = false;
}

// ---- The view

void UIRewardView::OnCtor() { m_presenter = MakePresenter<UIRewardPresenter>(); }

// The card template stays hidden and serves just as the source that SetItemData clones from.
void UIRewardView::OnLoaded() {
  Hide(kTemplate);
  OnClick("Panel/btn_Done", {this, &UIRewardView::OnBtnDoneClick});
  tools.Init(Child(kContent));
  playAnimation = Get<PlayAnimationByOrder>(kContent);
  for (int n = 1; n <= 3; ++n) SetupParticle(Child(Star(n) + "/ui_clearance_star"));
  effectFly.SetParent(Root());
}

// Starts a new choice: nothing set aside, and a working balance equal to the player's diamonds.
// The level's id and stars are stored before SetDefault and RequestData, which both read them from
// the presenter.
void UIRewardView::OnOpen(const Ptr<IUIModel>& args) {
  RefreshLocalization();
  done = false;
  m_SumPrice = 0;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  m_SumDiamond = player ? player->coin->Diamond() : 0;
  whileOpen.Add(MAG_LEVEL_REWARDVIEWOPENEDBUYDIAMOND, {this, &UIRewardView::OnDiamondChanged});
  if (const Ptr<UIRewardModel> model = args.As<UIRewardModel>()) {
    m_presenter->CurrentLevelId = model->levelId;
    m_presenter->CurrentLevelStar = std::clamp(model->levelStar, 0, 3);
    Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::LEVEL_SETTLEMENT, 2, 0);
    SetDefault();
    m_presenter->RequestData();
  } else {
    SetDefault();
  }
  if (playAnimation) playAnimation->Play(-1);
}

// Puts the banner in its state before the stars light up: empty star places, or the
// congratulations picture for a level whose StarType is -1 or not given. The won stars stay hidden
// until SetStar.
void UIRewardView::SetDefault() const {
  const bool stars = TableRow("table_level", m_presenter->CurrentLevelId).Int("StarType", -1) != -1;
  Show(kCongratulations, !stars);
  for (int n = 1; n <= 3; ++n) {
    Show(StarBg(n), stars);
    Hide(Star(n));
    if (const auto effect = Get<platform::ParticleSystem>(Star(n) + "/ui_clearance_star")) effect->Stop();
  }
}

// The stars wait for the opening animation to end, so their effects don't play during it.
void UIRewardView::OnOpenAnimationDone() { SetStar(); }

void UIRewardView::SetStar() const {
  for (int n = 1; n <= 3; ++n) {
    const bool won = n <= m_presenter->CurrentLevelStar;
    Show(Star(n), won);
    if (!won) continue;
    if (const auto effect = Get<platform::ParticleSystem>(Star(n) + "/ui_clearance_star")) effect->Play();
    if (const auto clip = Get<platform::ClipPlayer>(Star(n))) clip->Play();
  }
}

void UIRewardView::ShowData(const Ptr<IUIModel>&) {
  const std::vector<Ptr<LevelRewardItemData>>& entries = m_presenter->Model().levelRewardItemDatas;
  m_rewardSumNum = static_cast<int>(entries.size());
  // A chest already collected can't be chosen, so it is taken off the total. Looking at the front
  // is enough, because the chest is the first entry to be added.
  if (!entries.empty() && entries.front()->state == Stute::IsCollected) --m_rewardSumNum;
  SetItemData(entries);
  SetNumShow();
  StartEffect();
}

// Gives each entry a card, making new ones just when there are too few, and hides the surplus.
// m_objs and m_items run in parallel, so index i means the same card in both, while pool owns the
// items that m_items points to.
void UIRewardView::SetItemData(const std::vector<Ptr<LevelRewardItemData>>& entries) {
  const Ref<Node> content = Child(kContent);
  if (const auto scroll = Get<platform::ScrollView>("Panel/RewardPanel/Scroll View/Viewport")) {
    scroll->SetHorizontalPosition(0);
  }
  // The cards are made once and kept, in the order of the last showing.
  while (m_objs.size() < entries.size()) {
    const Ref<Node> card = Child(kTemplate)->Clone(content);
    card->SetName(Format("RewardItem_{0}", m_objs.size()));
    auto item = std::make_unique<UILevelRewardItem>();
    item->Init(card);
    item->RefershLocalization();
    m_objs.push_back(card);
    m_items.push_back(item.get());
    pool.push_back(std::move(item));
  }
  for (size_t i = 0; i < m_objs.size(); ++i) {
    // Earlier choices may have reordered the lists, so the nodes are put into the same order as
    // the lists before they get their entries.
    m_objs[i]->SetSiblingIndex(static_cast<int>(i));
    m_objs[i]->SetActive(i < entries.size());
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    UILevelRewardItem& item = *m_items[i];
    item.SetData(static_cast<int>(i), entries[i]);
    item.SetRaycaster(true);
    item.SetSelectContainer(&selected);
    item.SetCallBack({this, &UIRewardView::SetNumShow}, {this, &UIRewardView::SetDiamondShow},
                     {this, &UIRewardView::JudgeDiamondEnough}, {this, &UIRewardView::SetOrderDefault},
                     {this, &UIRewardView::BuyBtnCallBack}, {this, &UIRewardView::CancleBtnCallBack},
                     {this, &UIRewardView::SetRaycaster});
  }
  // Keeps the order before any choice. Choosing reorders m_items, and GetIndex needs the first
  // order to find where a card goes back to.
  m_defaultItems.assign(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(entries.size()));
  // Chosen cards move to this place. It counts the entries, not the cards, so that hidden cards
  // stay behind the visible ones.
  lastIndex = static_cast<int>(entries.size()) - 1;
  tools.SetData(static_cast<int>(entries.size()));
  // A few cards stand in the middle: the well narrows round them, and is never wider than its panel.
  const Ref<platform::RectLayout> panel = Get<platform::RectLayout>(kPanel);
  const Ref<platform::RectLayout> well = Get<platform::RectLayout>(kWell);
  const Ref<platform::RectLayout> cards = Get<platform::RectLayout>(kContent);
  if (panel && well && cards) {
    // With a panel 800 wide, cards 300 wide make a well of 320, and cards 900 wide make one of
    // 800.
    well->SetSize(platform::Axis::X, std::min(panel->Width(), cards->Width() + 2 * kWellMargin));
  }
}

void UIRewardView::SetNumShow() const { SetText(kCount, Format("{0}/{1}", selected.Count(), m_rewardSumNum)); }

// Lets the collected chest fly from its card to the chest bar. PlayEffect is set just when the
// chest went into a slot, and the chest is then the first entry, so the first card is its card.
// Without the bar there is no flight.
void UIRewardView::StartEffect() {
  if (!m_presenter->PlayEffect() || m_objs.empty()) return;
  const Ptr<UIBaseView> bar = UIManager::GetInstance().GetPanelView(UIDefine::UIEpitaphBarView);
  const Ref<Node> target = bar ? bar->TryChild("Panel/EpitaphView") : nullptr;
  if (!target) return;
  effectFly.Init(m_objs.front()->Position(), target->Position(), "ui_checkpoint_reward", 4);
  effectFly.SetEffect();
}

void UIRewardView::Update(float deltaTime) { effectFly.UpdateEffect(deltaTime); }

// A price equal to what is left still passes: with 70 left, 70 can be chosen and 71 can't.
bool UIRewardView::JudgeDiamondEnough(int price) const { return m_SumDiamond - price >= 0; }

// Sends what is left after the choice, not the balance held by the coin proxy.
void UIRewardView::ShowDiamonds() const { Notify(MSG_COIN_MODIFY_VALUE, GAMEOBJECT_FIGURE_DIAMOND, m_SumDiamond); }

// Moves a price between what is set aside and what is left, so the two always change by opposite
// amounts and their sum stays the same. Nothing is paid here.
void UIRewardView::SetDiamondShow(MonitorOperation operation, int price) {
  if (operation == MonitorOperation::Minus) {
    m_SumPrice += price;
    m_SumDiamond -= price;
  } else {
    m_SumPrice -= price;
    m_SumDiamond += price;
  }
  ShowDiamonds();
}

// Diamonds bought meanwhile count towards what may be chosen.
void UIRewardView::OnDiamondChanged(int64_t figure, int value) {
  if (figure != GAMEOBJECT_FIGURE_DIAMOND) return;
  // The value is taken as the whole balance, so the price set aside comes off again. With 30 of
  // 100 chosen, 70 are left; when 50 more are bought, 150 - 30 leaves 120.
  m_SumDiamond = value - m_SumPrice;
  ShowDiamonds();
}

// Sends a chosen card to the end. The lists are reordered at once, while tools runs the move and
// reports its end to OnMoveEnd.
void UIRewardView::BuyBtnCallBack(int index) {
  m_items[index]->SetIndex(index);
  Order(index, lastIndex);
  tools.Move(index, lastIndex, false, {this, &UIRewardView::OnMoveEnd});
}

// Finds the place a card returns to when its choice is taken back: its first place less the chosen
// cards that stood before it, as those have moved to the end. If cards 0 and 2 are chosen, card 3
// goes back to index 3 - 2 = 1.
int UIRewardView::GetIndex(int firstIndex) const {
  int before = 0;
  for (int i = 0; i < firstIndex && i < static_cast<int>(m_defaultItems.size()); ++i) {
    if (selected.Contains(m_defaultItems[i]->Data())) ++before;
  }
  return firstIndex - before;
}

void UIRewardView::CancleBtnCallBack(int index, int firstIndex) {
  const int target = GetIndex(firstIndex);
  m_items[index]->SetIndex(target);
  Order(index, target);
  tools.Move(index, target, true, {this, &UIRewardView::OnMoveEnd});
}

// Moves one card in both lists alike, so they stay parallel. Erasing before inserting makes the
// card land exactly on the target either way: A B C D from 0 to 3 becomes B C D A. Equal or
// outlying indexes change nothing.
void UIRewardView::Order(int from, int to) {
  if (from == to || from < 0 || to < 0 || from >= static_cast<int>(m_items.size()) ||
      to >= static_cast<int>(m_items.size())) {
    return;
  }
  const Ref<Node> obj = m_objs[from];
  UILevelRewardItem* item = m_items[from];
  m_objs.erase(m_objs.begin() + from);
  m_items.erase(m_items.begin() + from);
  m_objs.insert(m_objs.begin() + to, obj);
  m_items.insert(m_items.begin() + to, item);
  // The cards between the two places have shifted by one, so all indexes are written anew; the
  // callbacks use them to find their card.
  for (int i = 0; i < static_cast<int>(m_items.size()); ++i) m_items[i]->SetIndex(i);
}

void UIRewardView::OnMoveEnd(int index) {
  if (index >= 0 && index < static_cast<int>(m_items.size())) m_items[index]->EndMove();
}

void UIRewardView::SetOrderDefault() {
  for (UILevelRewardItem* item : m_items) item->SerOrderDefault();
}

void UIRewardView::SetRaycaster(bool clickable) {
  for (UILevelRewardItem* item : m_items) item->SetRaycaster(clickable);
}

// The diamonds are paid first: a refused payment mails nothing and leaves the choice as it is. Once paid, the goods
// go home in one parcel, saved together with the payment.
void UIRewardView::OnBtnDoneClick() {
  if (done) return;
  // A choice that costs nothing skips the payment.
  if (m_SumPrice > 0 && !PayProxy::PayCoin(static_cast<int64_t>(PayType::DIAMOND), static_cast<float>(m_SumPrice), "",
                                           BI::ObtainPath::普通关卡通关选择奖励)) {
    return;
  }
  // Set after the payment, so that a refused one can be tried again, and before the mailing, so
  // that a second tap sends nothing twice. OnOpen clears it.
  done = true;
  if (const Ptr<OutpostProxy> outposts = PlayerHelper::outpost()) {
    if (const Ptr<OutpostChapterData> chapter = outposts->currChapterData()) {
      // An id that is no number leaves the chapter's former value in place.
      chapter->FinalCompleteLevelId = TryParseInt(m_presenter->CurrentLevelId).value_or(chapter->FinalCompleteLevelId);
    }
  }
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  // One bundle id is shared by all the mails below. An entry with count 3 is sent as three mails
  // under it, which keeps the whole choice together.
  const std::string bundle = MailPostData::GetMailBundleID();
  for (const Ptr<LevelRewardItemData>& entry : selected) {
    for (int n = 0; n < entry->count && mail; ++n)
      mail->SendMailByArticle(HomeLandLevelID, entry->articleId, bundle, kWrap);
  }
  // Sent before the choice is cleared, so the event goes out with the chosen entries still in it.
  Notify(MSG_BI_EVENT_ON_LEVEL_SELECT_REWARD, selected);
  selected.Clear();
  m_SumPrice = 0;
  SaveTablesNow({STORAGE_TABLE_COIN, STORAGE_TABLE_MAIL, STORAGE_TABLE_OUTPOST});
  // Closing comes last, because OnHide clears the choice and the entries.
  m_presenter->OnBtnDoneClick();
}

// A choice not taken home is forgotten.
void UIRewardView::OnHide() {
  effectFly.Release();
  if (playAnimation) playAnimation->Stop();
  m_presenter->Release();
  selected.Clear();
  m_SumPrice = 0;
}

void UIRewardView::RefreshLocalization() {
  SetLocalized("Panel/btn_Done/Text (TMP)", "按钮完成");
  SetLocalized("Panel/text_Title", "关卡奖励界面内容1");
  // Covers the cards that already exist; those made later get their texts in SetItemData.
  for (UILevelRewardItem* item : m_items) item->RefershLocalization();
}

}  // namespace fern
