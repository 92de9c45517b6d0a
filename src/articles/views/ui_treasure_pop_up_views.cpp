/*
 * Implements the popups that preview a treasure box, open it or sell its unlocking, together with
 * the lookups of display id, quality and level behind them. The previews ask for a drop's
 * probabilities by a message, expect the answer during that call, and lay it out in rows cloned
 * from a model child. Opening hands the sprite and drop ids to the request's callback, while
 * buying charges the price and reports the outcome to the callback stored for the buy button. On
 * hiding, the popup process is ended with the model before the presenter lets go of it, so that
 * order has to stay.
 */
#include "articles/views/ui_treasure_pop_up_views.h"

#include <algorithm>
#include <cmath>

#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "articles/views/ui_unlock_treasure_box_pop_up_model.h"
#include "base/format.h"
#include "base/ordered_map.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/messages.h"
#include "pass/messages.h"
#include "pass/warnet_passavant.h"
#include "persistence/player.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/sprite_proxy.h"
#include "tutorial/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

using namespace GameConstants;
using Node = platform::Node;

// The outline of a level text, by quality.
constexpr Color kLevelOutline[] = {{95 / 255.f, 104 / 255.f, 55 / 255.f, 1},
                                   {65 / 255.f, 112 / 255.f, 108 / 255.f, 1},
                                   {117 / 255.f, 79 / 255.f, 108 / 255.f, 1},
                                   {95 / 255.f, 104 / 255.f, 55 / 255.f, 1},
                                   {140 / 255.f, 95 / 255.f, 75 / 255.f, 1}};

// Turns the message into a plain call. The handler writes to a local variable through a reference,
// so it must answer before Notify returns and must not keep the callback. Without an answer the
// result is a default DropProbability.
DropProbability AskPreview(int dropId) {
  DropProbability answer;
  Notify(MSG_DROP_PROBABILITY, dropId,
         Action<DropProbability>::Unowned([&](const DropProbability& data) { answer = data; }));
  return answer;
}

// The first `count` children of a parent, made from its first child as needed; the others are hidden.
std::vector<Ref<Node>> Rows(const Ref<Node>& parent, int count) {
  std::vector<Ref<Node>> rows;
  // The first child is the pattern for the clones, so a parent without children yields no rows.
  // Callers therefore loop over the rows returned, not over their data.
  if (!parent || parent->ChildCount() == 0) return rows;
  const Ref<Node> model = parent->Children()[0];
  while (parent->ChildCount() < count) model->Clone(parent)->SetLocalPosition(Vec3(0));
  // Surplus rows from an earlier call are hidden and kept for reuse: after 5 rows, a count of 3
  // returns the first three and hides the other two.
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const Ref<Node> row = parent->Children()[i];
    row->SetActive(i < count);
    if (i < count) rows.push_back(row);
  }
  return rows;
}

// Articles and creatures are looked up by table id, tokens by the item type itself, since each
// token type has its own row. The token range excludes its upper limit. Any other type counts as
// level 1.
int LevelOf(int64_t itemType, int tableId) {
  if (itemType == GAMEOBJECT_SPRITE_ARTICLE) return TableRow("table_article", tableId).Int("ArticleLevel", 1);
  if (itemType == GAMEOBJECT_SPRITE_BIOLOGY) return TableRow("table_creature", tableId).Int("CreatureLevel", 1);
  if (itemType >= GAMEOBJECT_FIGURE_GOLD && itemType < GAMEOBJECT_FIGURE_LIMIT) {
    return TableRow("table_token", itemType).Int("Level", 1);
  }
  return 1;
}

// Shows one possible reward in one of the kit's item slots.
void ShowEntity(const UIElement& item, const DropEntityData& entity) {
  // Qualities run from 1 to 5 and the slot sprites from 0, so quality 3 takes ui_slot_2.
  const int quality = TreasureBoxInfo::QualityOf(entity.dropItemType, entity.tableId);
  item.SetSprite("", Format("ui_slot_{0}", quality - 1));
  item.SetItem("", entity.tableId, entity.dropItemType);
  item.SetText("text_Level", Format("Lv.{0}", LevelOf(entity.dropItemType, entity.tableId)));
}

}  // namespace

// An article may name another one to be shown in its place through UIShow; if that does not parse
// as a number, the article stands for itself.
int TreasureBoxInfo::DisplayId(int articleId) {
  return TryParseInt(TableRow("table_article", articleId).Text("UIShow")).value_or(articleId);
}

int TreasureBoxInfo::QualityOf(int64_t itemType, int tableId) {
  int quality = 1;
  if (itemType == GAMEOBJECT_SPRITE_ARTICLE) quality = TableRow("table_article", tableId).Int("ArticleQuality", 1);
  if (itemType == GAMEOBJECT_SPRITE_BIOLOGY) quality = TableRow("table_creature", tableId).Int("CreatureQuality", 1);
  if (itemType >= GAMEOBJECT_FIGURE_GOLD && itemType < GAMEOBJECT_FIGURE_LIMIT) {
    // Tokens have their level read as quality.
    quality = TableRow("table_token", itemType).Int("Level", 1);
  }
  // Callers use quality - 1 as an index into the five level outlines and as a sprite number, so
  // this range must hold whatever the tables say.
  return std::clamp(quality, 1, 5);
}

void TreasureBoxInfo::Show(const UIElement& view, std::string_view path, int articleId, bool showLevel) {
  const UIElement box = view.Part(path);
  // Picture, name, quality and level are all taken from the display article, so the box looks
  // consistent even when another article stands in for it.
  const int display = DisplayId(articleId);
  box.SetItem("img_Box", display);
  box.SetLocalized("text_Title", TableRow("table_article", display).Text("Namekey"));
  // A layout without a level text skips the whole level part, background included.
  if (!showLevel || !box.TryChild("text_Level")) return;
  const int quality = QualityOf(GAMEOBJECT_SPRITE_ARTICLE, display);
  box.SetSprite("img_LevelBg", Format("ui_slot_{0}", quality - 1));
  box.SetText("text_Level", Format("Lv{0}", LevelOf(GAMEOBJECT_SPRITE_ARTICLE, display)));
  const Ref<platform::Text> level = box.Get<platform::Text>("text_Level");
  // The underlay is read, recoloured and written back, so its other settings survive.
  platform::Underlay outline = level->GetUnderlay();
  outline.color = kLevelOutline[quality - 1];
  level->SetUnderlay(outline);
}

void UIPopUpNewTreasurePresenter::OnOpenClick() {
  // A copy of the pointer keeps the request alive: closing can lead to OnHide, which clears the
  // presenter's model before the callback below is reached.
  const Ptr<UINewTreasurePopUpModel> opened = model;
  CloseView();
  // The default sprite id of -1 means that there is no box to open, and then nothing is called.
  if (opened && opened->spriteID >= 0 && opened->openCallBack) opened->openCallBack(opened->spriteID, opened->dropId);
}

void UIPopUpNewTreasureOpenView::OnCtor() { presenter = MakePresenter<UIPopUpNewTreasurePresenter>(); }

void UIPopUpNewTreasureOpenView::OnLoaded() {
  OnClick("Panel/Bg/btn_Open", {presenter.Get(), &UIPopUpNewTreasurePresenter::OnOpenClick});
}

void UIPopUpNewTreasureOpenView::RefreshLocalization() {
  // The description is optional in the layout, unlike the button text.
  if (TryChild("Panel/Bg/text_Desc")) SetLocalized("Panel/Bg/text_Desc", "预览宝箱内容1");
  SetLocalized("Panel/Bg/btn_Open", "按钮打开");
}

void UIPopUpNewTreasureOpenView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UINewTreasurePopUpModel> model = args.As<UINewTreasurePopUpModel>();
  presenter->SetModel(model);
  if (!model) return;
  TreasureBoxInfo::Show(*this, "Panel/Bg/BoxInfo", model->articleId, true);
  // A request without a callback is a pure preview, so the open button is hidden.
  const bool canOpen = static_cast<bool>(model->openCallBack);
  Show("Panel/Bg/btn_Open", canOpen);
  if (const Ref<platform::RectLayout> list = Child("Panel/Bg/List")->GetComponent<platform::RectLayout>()) {
    // Without the button the list grows from 293 to 420 high; its width is kept.
    list->SetSizeDelta({list->SizeDelta().x, canOpen ? 293.f : 420.f});
  }
  preview = AskPreview(model->dropId);
  const std::vector<Ref<Node>> items = Rows(Child("Panel/Bg/List/Content"), static_cast<int>(preview.dataList.size()));
  // Rows and entries share their index, and there are at most as many rows as entries.
  for (size_t i = 0; i < items.size(); ++i) ShowEntity(UIElement(items[i]), preview.dataList[i]);
  whileOpen.Add(MSG_TUTORIAL_EVENT, {this, &UIPopUpNewTreasureOpenView::TutorialEvent});
}

void UIPopUpNewTreasureOpenView::TutorialEvent(int eventId, bool shown) {
  // Reacts to a single tutorial event, and only where the layout has an arrow.
  if (eventId != 801 || !TryChild("Panel/Bg/btn_Open/img_Arrow")) return;
  Show("Panel/Bg/btn_Open/img_Arrow", shown);
}

void UIPopUpNewTreasureOpenView::OnHide() {
  // A tutorial event may have left the arrow showing, and it must not be there at the next
  // opening.
  if (TryChild("Panel/Bg/btn_Open/img_Arrow")) Hide("Panel/Bg/btn_Open/img_Arrow");
  EndPopupProcess(presenter->Model());
  presenter->SetModel(nullptr);
  preview = {};
}

// Shows one row per repository with its rarity and the number of articles it gives, where the
// plain variant lists every possible reward.
void UIPopUpNewTreasureQualityView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UINewTreasurePopUpModel> model = args.As<UINewTreasurePopUpModel>();
  presenter->SetModel(model);
  if (!model) return;
  TreasureBoxInfo::Show(*this, "Panel/Bg/BoxInfo", model->articleId, false);
  Show("Panel/Bg/btn_Open", static_cast<bool>(model->openCallBack));
  preview = AskPreview(model->dropId);
  // The rarity of a repository is that of the first article that it may give.
  OrderedMap<int, int> rarity;
  for (const DropEntityData& entity : preview.dataList) {
    // Once as many repositories have a rarity as have a count range, the remaining entries are not
    // needed.
    if (rarity.Count() >= preview.minMaxDic.Count()) break;
    // Entries whose type is missing or unreadable count as 0 and are skipped like creatures and
    // tokens, so such an entry does not set a rarity.
    if (TryParseLong(TableDatas::GetDataSprite(entity.tableId, "Type")).value_or(0) != GAMEOBJECT_SPRITE_ARTICLE) {
      continue;
    }
    if (!rarity.Contains(entity.respositories)) {
      // Stored counting from 0: an article of quality 3 gives rarity 2, which is the number used
      // in both the sprite name and the text key.
      rarity.Set(entity.respositories, TableRow("table_article", entity.tableId).Int("ArticleQuality", 1) - 1);
    }
  }
  // The layout has rows for repositories 1 to 3. A repository for which no article was found has
  // its row hidden.
  for (int repository = 1; repository <= 3; ++repository) {
    const std::string row = Format("Panel/Bg/Rows/Row_{0}", repository);
    const int* value = rarity.Find(repository);
    Show(row, value != nullptr);
    if (!value) continue;
    SetSprite(row + "/img_Rarity", Format("ui_slot_{0}", std::clamp(*value, 0, 5)));
    SetLocalized(row + "/text_Rarity", Format("生物珍稀度文字key0{0}", *value));
    const std::array<int, 2>* range = preview.minMaxDic.Find(repository);
    const int least = range ? (*range)[0] : 0;
    const int most = range ? (*range)[1] : 0;
    // Equal bounds collapse to one number: 2 and 2 give x2, while 1 and 3 give x1~3. A repository
    // without a range shows x0.
    SetText(row + "/text_Count", least == most ? Format("x{0}", least) : Format("x{0}~{1}", least, most));
  }
  whileOpen.Add(MSG_TUTORIAL_EVENT, {this, &UIPopUpNewTreasureQualityView::TutorialEvent});
}

void UITreasureBoxPreviewPopUpView::OnCtor() { presenter = MakePresenter<UITreasureBoxPreviewPopUpPresenter>(); }

void UITreasureBoxPreviewPopUpView::OnLoaded() {}

void UITreasureBoxPreviewPopUpView::RefreshLocalization() { SetLocalized("Panel/Bg/text_Desc", "预览宝箱内容1"); }

void UITreasureBoxPreviewPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  presenter->model = args.As<UITreasureBoxPreviewPopUpModel>();
  if (!presenter->model) return;
  TreasureBoxInfo::Show(*this, "Panel/Bg/BoxInfo", presenter->model->articleId, true);
  const DropProbability preview = AskPreview(presenter->model->dropId);
  // The groups hold pointers into preview.dataList, so preview must stay alive and unchanged until
  // the blocks are filled.
  OrderedMap<int, std::vector<const DropEntityData*>> groups;
  for (const DropEntityData& entity : preview.dataList) groups.GetOrAdd(entity.respositories).push_back(&entity);
  std::vector<int> order;
  for (const auto& [repository, entities] : groups) order.push_back(repository);
  // The blocks follow the repository number, not the order in which the entries happened to
  // arrive.
  std::ranges::sort(order);
  const std::vector<Ref<Node>> blocks = Rows(Child("Panel/Bg/List/Content"), static_cast<int>(order.size()));
  for (size_t b = 0; b < blocks.size(); ++b) {
    const UIElement block(blocks[b]);
    // The title is set only if the repository has a range; equal bounds use a text with one
    // number, different ones a text with two.
    if (const std::array<int, 2>* range = preview.minMaxDic.Find(order[b])) {
      if ((*range)[0] == (*range)[1]) {
        block.SetLocalized("text_Title", "商店其他文字key18", (*range)[0]);
      } else {
        block.SetLocalized("text_Title", "商店其他文字key17", (*range)[0], (*range)[1]);
      }
    }
    const std::vector<const DropEntityData*>& entities = groups.At(order[b]);
    // Rows is used a second time inside the block, so each block grows or hides its goods
    // independently of the others.
    const std::vector<Ref<Node>> goods = Rows(block.Child("Goods"), static_cast<int>(entities.size()));
    for (size_t i = 0; i < goods.size(); ++i) {
      const UIElement item(goods[i]);
      ShowEntity(item.Part("Slot"), *entities[i]);
      // The percentage is cut to four characters, the point included, and not rounded: 12.34567
      // becomes 12.3%, while 5 stays 5%.
      const std::string percent = Format("{0:G7}", entities[i]->probaility * 100).substr(0, 4);
      item.SetText("text_Name", percent + "%");
    }
  }
}

void UITreasureBoxPreviewPopUpView::OnHide() {
  EndPopupProcess(presenter->model);
  presenter->model = nullptr;
}

// Answers whether the popup has to be filled. A request with the ID already held is refused and
// the old one stays. Null is always accepted, which is how OnHide clears it.
bool UIUnlockTreasureBoxPopUpPresenter::SetModel(const Ptr<UIUnlockTreasureBoxPopUpModel>& value) {
  if (model && value && model->ID == value->ID) return false;
  model = value;
  return true;
}

float UIUnlockTreasureBoxPopUpPresenter::Price() const {
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const float buff = pass ? pass->BoxBuff() : 0;
  return model ? (1 + buff) * static_cast<float>(model->costValue) : 0;
}

void UIUnlockTreasureBoxPopUpPresenter::RequestData() {
  if (!model) return;
  const Ptr<WarnetPassavant>& pass = GameServer::GetInstance().warnetPassavant;
  const bool vip = pass && pass->IsVip();
  UIUnlockTreasureBoxPopUpView& view = View();
  const auto payType = static_cast<PayType>(model->costType);
  if (vip) {
    // The undiscounted cost goes along as the old price; a cost of 0 or less is replaced by -1.
    const float old = model->costValue > 0 ? static_cast<float>(model->costValue) : -1.f;
    view.Get<UIBuyButton>("Panel/Bg/UIBuyButton")->SetButton(payType, Price(), old);
  } else {
    view.Get<UIBuyButton>("Panel/Bg/UIBuyButton")->SetButton(payType, static_cast<float>(model->costValue));
  }
  view.Show("Panel/Bg/UIBuyButton/img_Vip", vip);
  // The tip advertises the discount, so it is meant for players with a pass who are not VIP yet.
  const bool tip = pass && pass->HasPass() && !vip;
  view.Show("Panel/Bg/PassTip", tip);
  if (!tip) return;
  view.SetGrey("Panel/Bg/PassTip/btn_Get", pass->SeasonOver());
  const int total = pass->BoxBuffTotal();
  // Here the buff is in whole percent and the result is rounded down: a total of -25 on a cost of
  // 90 gives 0.75 * 90 = 67.5, shown as 67.
  const int newPrice = static_cast<int>(std::floor((1 + total * 0.01f) * static_cast<float>(model->costValue)));
  view.SetLocalized("Panel/Bg/PassTip/text_Tip", "赛季宝箱折扣购买文字提示", total, model->costValue, newPrice);
}

void UIUnlockTreasureBoxPopUpPresenter::OnBuyClick() {
  // Both the request and its callback are held locally, so they stay valid even if paying or
  // answering closes the popup and clears the presenter's model.
  const Ptr<UIUnlockTreasureBoxPopUpModel> bought = model;
  if (!bought) return CloseView();
  const Action<bool>* callback = bought->btnDic.Find(PopUpButtonType::BUY);
  const Action<bool> answer = callback ? *callback : Action<bool>();
  const bool paid = PayProxy::PayCoin(bought->costType, Price(), "", bought->CoinObtainPath, false);
  // The callback hears of a failed payment too, and the popup closes in both cases.
  if (answer) answer(paid);
  CloseView();
}

void UIUnlockTreasureBoxPopUpPresenter::OnGetClick() {
  // The popup does not close by itself here; closing is handed over as a callback for the receiver
  // of the message to run.
  Notify(MSG_PASS_CLICK_GET_BUTTON, Action<>(this, [this] { CloseView(); }));
}

void UIUnlockTreasureBoxPopUpView::OnCtor() { presenter = MakePresenter<UIUnlockTreasureBoxPopUpPresenter>(); }

void UIUnlockTreasureBoxPopUpView::OnLoaded() {
  OnClick("Panel/Bg/UIBuyButton", {presenter.Get(), &UIUnlockTreasureBoxPopUpPresenter::OnBuyClick});
  OnClick("Panel/Bg/PassTip/btn_Get", {presenter.Get(), &UIUnlockTreasureBoxPopUpPresenter::OnGetClick});
}

void UIUnlockTreasureBoxPopUpView::RefreshLocalization() {
  SetLocalized("Panel/Bg/img_TitleBg/text_Title", "弹框解锁大泡泡界面标题");
  SetLocalized("Panel/Bg/PassTip/btn_Get", "主界面激活按钮文字1");
}

void UIUnlockTreasureBoxPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIUnlockTreasureBoxPopUpModel> model = args.As<UIUnlockTreasureBoxPopUpModel>();
  // A second request for the ID already on show changes nothing, so texts and price are not filled
  // again.
  if (!model || !presenter->SetModel(model)) return;
  const TableRow row("table_article", model->ID);
  SetLocalized("Panel/Bg/text_Desc", "弹窗解锁宝箱内容", Format("Lv{0}", row.Int("ArticleLevel", 1)),
               Localize(row.Text("Namekey")));
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  // The icon is set only while the box still exists as a sprite.
  if (sprites && sprites->HasSprite(model->spriteID))
    SetItem("Panel/Bg/img_Icon", TreasureBoxInfo::DisplayId(model->ID));
  // Comes after SetModel has accepted the request, because the price and the pass tip are worked
  // out from the presenter's model.
  presenter->RequestData();
}

void UIUnlockTreasureBoxPopUpView::OnHide() {
  EndPopupProcess(presenter->Model());
  // Clearing also matters for the next opening: with the old model still held, SetModel would
  // refuse a request for the same ID and the popup would not be filled.
  presenter->SetModel(nullptr);
}

}  // namespace fern
