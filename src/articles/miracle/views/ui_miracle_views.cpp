/*
 * Draws the miracle screens and handles their buttons. In most of them OnOpen hands a model with a
 * sprite id to a presenter, which finds the live article, takes its star standing as a
 * MiracleStars and writes the result into the view. Rewards come by another path: a drop id goes
 * out with MSG_DROP_PROBABILITY and the OnRewards callback draws the slots. The information screen
 * swaps places with the level-reward screen, while the explanation of the chain opens on top of
 * it.
 */
#include "articles/miracle/views/ui_miracle_views.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "articles/miracle/star_level_up_relation.h"
#include "articles/miracle/views/ui_model_miracle_up_info.h"
#include "base/format.h"
#include "config/caches/table_cache_proxy.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "core/time/time_to_price.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "merge/relations/chain_relation.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "shop/pay_proxy.h"
#include "shop/pay_type.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_buy_button.h"

namespace fern {
namespace {

// Null while there is no table cache, so the result has to be tested before use.
Ptr<IStarLevelUpRelation> Stars() {
  const auto& cache = GameServer::GetInstance().tableCacheProxy;
  return cache ? cache->StarLevelUpRelation() : nullptr;
}

// The fill of star i when the miracle stands at `level` and is `fraction` into the next.
float StarFill(int i, int level, float fraction) {
  // At level 2 with fraction 0.4, stars 0 and 1 get 1, star 2 gets 0.4 and the later ones 0. The
  // clamp keeps a fraction outside 0 to 1 from reaching the image.
  const float fill = i < level ? 1.0f : (i == level ? fraction : 0.0f);
  return std::clamp(fill, 0.0f, 1.0f);
}

// A missing star, Fill child or image is passed over without an error.
void Fill(const Ref<platform::Node>& star, float amount) {
  if (!star) return;
  const Ref<platform::Node> fill = star->Find("Fill");
  if (!fill) return;
  if (const auto image = fill->GetComponent<platform::Image>()) image->SetFillAmount(amount);
}

}  // namespace

Ptr<NormalArticle> MiracleStars::Find(int spriteId) {
  const auto& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetSprite<NormalArticle>(spriteId) : nullptr;
}

// Takes a snapshot: experience gained later shows only in a newly built MiracleStars. Without the
// star relation, rows stays empty and level stays 0, so users must check level against rows before
// indexing.
MiracleStars::MiracleStars(const NormalArticle& miracle) {
  rule = TableRow("table_article", miracle.TableID()).Int("StraUpRule", -1);
  if (const auto stars = Stars()) {
    rows = stars->GetRulesTableID(rule);
    // The last two arguments are filled by reference, so this one call sets level, remainderLevel
    // and remainderEmpirical together.
    level = stars->EmpiricalToLevel(rule, miracle.ArticleData().levelEmpirical, remainderLevel, remainderEmpirical);
  }
}

// With largest counts of 3 for repository 2 and 2 for repository 4, the group {2, 4} gives 5. A
// repository absent from the preview adds nothing.
int MiracleRewardGroupCount::Max(const DropProbability& probability, std::initializer_list<int> groupResp) {
  int most = 0;
  for (const int repository : groupResp) {
    if (const auto* range = probability.minMaxDic.Find(repository)) most += (*range)[1];
  }
  return most;
}

// The level-up popup.

void UIMiracleUpLevelView::OnCtor() { presenter = MakePresenter<UIMiracleUpLevelPresenter>(); }

void UIMiracleUpLevelView::OnLoaded() {
  levelParent = Child("Panel/LevelParent");
  starTemplate = Child("Panel/LevelParent/Item");
  // The template serves only as the source for MakeStars, which switches each clone on again.
  starTemplate->SetActive(false);
}

void UIMiracleUpLevelView::OnOpen(const Ptr<IUIModel>& args) { presenter->Show(args.As<UIModelMiracleUpInfo>()); }

// The stars stand 118 apart round the middle, each whole step from it 25 lower.
void UIMiracleUpLevelView::MakeStars(int count) {
  // Kept stars may still show the fill of another miracle; Show sets every fill again after this
  // call.
  if (count == static_cast<int>(_starList.size())) return;
  for (auto star = _starList.rbegin(); star != _starList.rend(); ++star) {
    if (*star) (*star)->Destroy();
  }
  _starList.clear();
  // A count of -1, which Show passes when there are no rows, leaves the list empty, as this loop
  // then makes nothing.
  for (int index = 0; index < count; ++index) {
    const Ref<platform::Node> star = starTemplate->Clone(levelParent);
    star->SetLocalScale(Vec3(1));
    star->SetActive(true);
    // Five stars give x from -2 to 2, so they stand at -236, -118, 0, 118 and 236, with heights
    // -50, -25, 0, -25 and -50. Four stars give -1.5, -0.5, 0.5 and 1.5; the cast below cuts
    // towards zero, so the middle two share height 0 and the outer two stand at -25.
    const float x = static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f;
    const int step = static_cast<int>(x);
    if (auto* rect = platform::RectLayout::Of(*star))
      rect->SetAnchoredPosition(Vec2(x * 118, static_cast<float>(std::abs(step)) * -25));
    _starList.push_back(star);
  }
}

void UIMiracleUpLevelPresenter::Show(const Ptr<UIModelMiracleUpInfo>& model) {
  const Ptr<NormalArticle> na = model ? MiracleStars::Find(model->spriteId) : nullptr;
  if (!na) return;
  const MiracleStars stars(*na);
  UIMiracleUpLevelView& view = View();
  // Row 0 is star level 0 and has no star of its own, so six rows make five stars.
  view.MakeStars(static_cast<int>(stars.rows.size()) - 1);
  for (int i = 0; i < static_cast<int>(view._starList.size()); ++i) {
    Fill(view._starList[i], StarFill(i, stars.level, stars.remainderLevel));
  }
  // Sent on each opening that finds its miracle, with the level worked out from its present
  // experience.
  Notify(MSG_BI_EVENT, std::string("wonder_star"),
         BIParameters{{"wonderid", std::to_string(na->TableID())}, {"star", std::to_string(stars.level)}});
  view.SetItem("Panel/Icon", na->ArticleData().ID);
}

void UIMiracleCollectionView::OnOpen(const Ptr<IUIModel>& args) {
  const auto model = args.As<UIModelMiracleUpInfo>();
  na = model ? MiracleStars::Find(model->spriteId) : nullptr;
}

// UIMiracleUpInfoView: the information screen.

void UIMiracleUpInfoView::OnCtor() { presenter = MakePresenter<UIMiracleUpInfoPresenter>(); }

// The handlers take the presenter's pointer, so OnCtor must have made the presenter before this
// runs.
void UIMiracleUpInfoView::OnLoaded() {
  group1.Bind(Child("Panel/BG/Award/Scroll View/Viewport/Content/Group1Item/miraclereward"));
  group2.Bind(Child("Panel/BG/Award/Scroll View/Viewport/Content/Group2Item/miraclereward"));
  OnClick("Panel/BG/CloseBtn", {this, &UIMiracleUpInfoView::Close});
  OnClick("Panel/BG/UIBuyButton", {presenter.Get(), &UIMiracleUpInfoPresenter::OnBuy});
  OnClick("Panel/BG/Exp/ExpInfoBtn", {presenter.Get(), &UIMiracleUpInfoPresenter::OnExpInfo});
  OnClick("Panel/BG/Award/Scroll View/Viewport/Content/Group1Title/InfoBtn",
          {presenter.Get(), &UIMiracleUpInfoPresenter::OnAwardInfo});
}

void UIMiracleUpInfoView::OnOpen(const Ptr<IUIModel>& args) { presenter->Show(args.As<UIModelMiracleUpInfo>()); }

// Runs on every update; Refresh itself limits how often anything is redrawn.
void UIMiracleUpInfoView::Update(float) { presenter->Refresh(); }

void UIMiracleUpInfoView::RefreshLocalization() {
  SetLocalized("Panel/BG/img_TitleBg/Title", "奇迹升级弹窗标题");
  SetLocalized("Panel/BG/unlockDespText", "奇迹升级弹窗内容2");
}

// The model is kept for the buttons that open other screens, and na for the countdown and the
// purchase. When no miracle is found, the method returns before drawing and Refresh stays idle.
void UIMiracleUpInfoPresenter::Show(const Ptr<UIModelMiracleUpInfo>& model) {
  _uIModelMiracleUpInfo = model;
  na = model ? MiracleStars::Find(model->spriteId) : nullptr;
  if (!na) return;
  UIMiracleUpInfoView& view = View();
  const MiracleStars stars(*na);
  const int top = static_cast<int>(stars.rows.size()) - 1;
  // With no rows, top is -1 and the test fails even for level 0, so the empty list is never
  // indexed. The same test guards the row lookup further down.
  const int rowTotal = stars.level >= 0 && stars.level <= top
                           ? TableRow("table_article_levelup", stars.rows[stars.level]).Int("StarUpExp", 0)
                           : 0;
  view.SetProgress("Panel/BG/Exp/ExpSlider", stars.remainderLevel);
  view.SetText("Panel/BG/ExpText", Format("{0}/{1}", stars.remainderEmpirical, rowTotal));
  // At the top star there is no next level to count towards, so the numbers are hidden.
  view.Show("Panel/BG/ExpText", stars.level < top);
  const Ref<platform::Node> levelParent = view.Child("Panel/BG/LevelParent");
  // The number of stars here is fixed by the children of the node, not by the rows of the rule.
  for (int i = 0; i < levelParent->ChildCount(); ++i) {
    Fill(levelParent->Child(i), StarFill(i, stars.level, stars.remainderLevel));
  }
  view.SetItem("Panel/BG/IconBG/Icon", na->TableID());
  const int row = stars.level >= 0 && stars.level <= top ? stars.rows[stars.level] : -1;
  const int drop = row < 0 ? -1 : TableRow("table_article_levelup", row).Int("StarUpDrop", -1);
  // Both groups are emptied before the request, so the slots of an earlier opening don't stay up
  // until OnRewards draws the new ones.
  view.group1.Resize(0);
  view.group2.Resize(0);
  Notify(MSG_DROP_PROBABILITY, drop, Action<DropProbability>(this, &UIMiracleUpInfoPresenter::OnRewards));
  // Resets both timers so that a reopened screen doesn't wait out the old intervals. The price
  // starts from -100 because its gap is 60 seconds: even at clock time 0 the difference is 100.
  lastTime = 0;
  lastPriceTime = -100;
}

// Repositories 2 and 4 are the first group, with at least two slots; repository 1 the second.
void UIMiracleUpInfoPresenter::OnRewards(const DropProbability& probability) {
  std::vector<DropEntityData> first;
  std::vector<DropEntityData> second;
  // Entries of other repositories are not shown in either group.
  for (const DropEntityData& entry : probability.dataList) {
    if (entry.respositories == 1) second.push_back(entry);
    if (entry.respositories == 2 || entry.respositories == 4) first.push_back(entry);
  }
  UIMiracleUpInfoView& view = View();
  const std::string content = "Panel/BG/Award/Scroll View/Viewport/Content/";
  view.SetLocalized(content + "Group1Title/Title", "奇迹文字key02", MiracleRewardGroupCount::Max(probability, {2, 4}));
  view.SetLocalized(content + "Group2Title/Title", "奇迹文字key03", MiracleRewardGroupCount::Max(probability, {1}));
  // A null entry draws the slot as locked and touches nothing else. The Bear mark needs both drop
  // type 1 and a Pet value of 1 in table_article.
  auto draw = [](UIElement& slot, const DropEntityData* entry) {
    slot.Show("BG/Lock", !entry);
    slot.Show("BG/UnLock", entry != nullptr);
    if (!entry) return;
    slot.SetItem("BG/UnLock/Icon", entry->tableId, entry->dropItemType);
    const TableRow article("table_article", entry->tableId);
    slot.Show("BG/UnLock/Bear", entry->dropItemType == 1 && article.Int("Pet", 0) == 1);
  };
  // One entry still makes two slots, the second of them locked. The drawing loop passes null for a
  // slot past the end of the list, so first is not read out of range.
  view.group1.Resize(std::max(static_cast<int>(first.size()), 2));
  for (int i = 0; i < view.group1.Count(); ++i)
    draw(view.group1[i], i < static_cast<int>(first.size()) ? &first[i] : nullptr);
  view.group2.Resize(static_cast<int>(second.size()));
  // This group has exactly as many slots as entries, so each index is valid and none is drawn
  // locked.
  for (int i = 0; i < view.group2.Count(); ++i) draw(view.group2[i], &second[i]);
}

// Two limits are nested here: the time text changes at most once a second, and the price at most
// once in 60 seconds, on one of those same ticks.
void UIMiracleUpInfoPresenter::Refresh() {
  if (!na) return;
  const double now = platform::Clock::RealTimeSinceStartup();
  if (now - lastTime < 1) return;
  lastTime = now;
  // The cast drops part seconds, and the uses below raise a negative rest to 0.
  const int left = static_cast<int>(na->ArticleData().miracleRecoverTime);
  View().SetText("Panel/BG/OpenTime/timeText", TimeHelper::GetHaveDayTimeFormat(std::max(left, 0)));
  if (now - lastPriceTime < 60) return;
  lastPriceTime = now;
  if (const auto button = View().Get<UIBuyButton>("Panel/BG/UIBuyButton")) {
    button->SetButton(PayType::DIAMOND, static_cast<float>(TimeToPrice::PriceDiamond(std::max(left, 0))), -1);
  }
}

// The price is that of the time left now, which may be less than the price shown.
void UIMiracleUpInfoPresenter::OnBuy() {
  // The article was found when the screen opened and may have died since, so this is checked
  // before paying.
  if (na && !na->MonitorDead()) {
    const int left = std::max(static_cast<int>(na->ArticleData().miracleRecoverTime), 0);
    // The order matters: with no time left PayCoin is not called, and the rest is ended only when
    // PayCoin returns true.
    if (left > 0 &&
        PayProxy::PayCoin(static_cast<int64_t>(PayType::DIAMOND), static_cast<float>(TimeToPrice::PriceDiamond(left)),
                          "", BI::ObtainPath::新家园_奇迹秒时间, false)) {
      na->ArticleData().miracleRecoverTime = 0;
    }
  }
  // The screen closes on every outcome, including a refused payment or a miracle that is gone.
  CloseView();
}

void UIMiracleUpInfoPresenter::OnExpInfo() {
  // Looks the miracle up again by sprite id instead of using na, so the stars passed on are
  // current.
  const Ptr<NormalArticle> miracle =
      _uIModelMiracleUpInfo ? MiracleStars::Find(_uIModelMiracleUpInfo->spriteId) : nullptr;
  if (!miracle) return;
  const MiracleStars stars(*miracle);
  auto model = Make<UIMiracleUpInfoSpecificationModel>();
  model->ChainID = TableRow("table_merge", miracle->TableID()).Int("ChainGroupID", -1);
  // Star level and fraction travel as one number: level 2 with 0.4 of the next becomes 2.4, which
  // Redraw of the explanation screen splits up again.
  model->Level = static_cast<float>(stars.level) + stars.remainderLevel;
  UIManager::GetInstance().Open(UIDefine::UIMiracleUpInfoSpecificationView, model);
}

// Unlike OnExpInfo, this closes the present screen. The sprite id goes along in a new model, from
// which OnClose of the level-reward screen can lead back.
void UIMiracleUpInfoPresenter::OnAwardInfo() {
  if (!_uIModelMiracleUpInfo) return;
  UIManager::GetInstance().Open(UIDefine::UIMiracleLevelRewardView,
                                Make<UIModelMiracleUpInfo>(_uIModelMiracleUpInfo->spriteId));
  CloseView();
}

// The level-reward screen.

void UIMiracleLevelRewardView::OnCtor() { presenter = MakePresenter<UIMiracleLevelRewardPresenter>(); }

void UIMiracleLevelRewardView::OnLoaded() {
  blocks.Bind(Child("Panel/BG/ScrollView/Content/Block"));
  OnClick("Panel/BG/CloseBtn", {presenter.Get(), &UIMiracleLevelRewardPresenter::OnClose});
}

void UIMiracleLevelRewardView::OnOpen(const Ptr<IUIModel>& args) { presenter->Show(args.As<UIModelMiracleUpInfo>()); }

void UIMiracleLevelRewardView::RefreshLocalization() { SetLocalized("Panel/BG/img_TitleBg/Title", "奇迹文字key05"); }

void UIMiracleLevelRewardPresenter::Show(const Ptr<UIModelMiracleUpInfo>& shown) {
  model = shown;
  const Ptr<NormalArticle> na = model ? MiracleStars::Find(model->spriteId) : nullptr;
  if (!na) return;
  UIMiracleLevelRewardView& view = View();
  view.SetItem("Panel/BG/IconBG/Icon", na->TableID());
  const MiracleStars stars(*na);
  // Every row gets a block, row 0 included, so block i and row i belong together.
  view.blocks.Resize(static_cast<int>(stars.rows.size()));
  _groupList.clear();
  for (int i = 0; i < static_cast<int>(stars.rows.size()); ++i) {
    auto group = Make<MiracleLevelRewardGroup>(stars.level, stars.rows[i], view.blocks[i].Root());
    group->Refresh();
    // The list keeps each group alive after the loop, since the group is the target of its own
    // drop request and holds the reward slots.
    _groupList.push_back(group);
  }
}

void UIMiracleLevelRewardPresenter::Hide() { _groupList.clear(); }

// Back to the information of the same wonder.
void UIMiracleLevelRewardPresenter::OnClose() {
  // Held in a local so that the sprite id is still at hand whatever closing does to the presenter.
  const Ptr<UIModelMiracleUpInfo> shown = model;
  UIManager::GetInstance().Close(UIDefine::UIMiracleLevelRewardView);
  if (shown) UIManager::GetInstance().Open(UIDefine::UIMiracleUpInfoView, Make<UIModelMiracleUpInfo>(shown->spriteId));
}

void MiracleLevelRewardGroup::Refresh() {
  const UIElement block(_tr);
  // The star number comes from the row itself, not from the position of the block. At level 2 the
  // block of star 2 is open and that of star 3 locked.
  _star = TableRow("table_article_levelup", _id).Int("StraNum", 0);
  _lock = _currentLevel < _star;
  block.Show("Title/StarLock", _lock);
  block.Show("Title/StarUnlock", !_lock);
  // Both title rows are filled although only one is visible. Stars here are whole, with no
  // fraction.
  for (const char* row : {"Title/StarLock", "Title/StarUnlock"}) {
    const Ref<platform::Node> stars = block.Child(row);
    for (int i = 0; i < stars->ChildCount(); ++i) Fill(stars->Child(i), i < _star ? 1.0f : 0.0f);
  }
  // The list must be bound, and _lock set, before the request goes out, because OnRewards uses
  // both.
  rewards.Bind(block.Child("ScrollView/Viewport/Content/Reward"));
  Notify(MSG_DROP_PROBABILITY, TableRow("table_article_levelup", _id).Int("StarUpDrop", -1),
         Action<DropProbability>(this, &MiracleLevelRewardGroup::OnRewards));
}

// Every entry, the lowest repository first.
void MiracleLevelRewardGroup::OnRewards(const DropProbability& probability) {
  std::vector<DropEntityData> entries;
  std::vector<int> repositories;
  // Collects each repository once; after the sort, the entries are gathered per repository in
  // their original order. Entries from repositories 4, 1, 4, 2 come out as the second, the fourth,
  // the first and the third.
  for (const DropEntityData& entry : probability.dataList) {
    if (std::ranges::find(repositories, entry.respositories) == repositories.end()) {
      repositories.push_back(entry.respositories);
    }
  }
  std::ranges::sort(repositories);
  for (const int repository : repositories) {
    for (const DropEntityData& entry : probability.dataList) {
      if (entry.respositories == repository) entries.push_back(entry);
    }
  }
  rewards.Fill(entries, [this](UIElement& item, const DropEntityData& entry) {
    item.Show("BG/Lock", _lock);
    item.Show("BG/UnLock", !_lock);
    // The icon and the mark are set in both parts, so whichever one _lock makes visible is
    // complete.
    for (const char* part : {"BG/Lock/", "BG/UnLock/"}) {
      const std::string at(part);
      item.SetItem(at + "Icon", entry.tableId, entry.dropItemType);
      item.Show(at + "Bear", entry.dropItemType == 1 && TableRow("table_article", entry.tableId).Int("Pet", 0) == 1);
    }
  });
  // One text takes both numbers: the most from repositories 2 and 4, then the most from repository
  // 1.
  UIElement(_tr).SetLocalized("Title/Title", "奇迹文字key01", MiracleRewardGroupCount::Max(probability, {2, 4}),
                              MiracleRewardGroupCount::Max(probability, {1}));
}

// The screen that lists what each piece of a wonder's chain gives and the stars it has reached.

void UIMiracleUpInfoSpecificationView::OnLoaded() {
  scrollItems.Bind(Child("Panel/BG/ScrollViewBg/ScrollView/Content/Row"));
  OnClick("Panel/BG/CloseBtn", {this, &UIMiracleUpInfoSpecificationView::OnClose});
  // A click on the backdrop closes the screen just as the button does.
  OnClick("BG", {this, &UIMiracleUpInfoSpecificationView::OnClose});
}

// The model must be stored first, as Redraw returns at once without one.
void UIMiracleUpInfoSpecificationView::OnOpen(const Ptr<IUIModel>& args) {
  model = args.As<UIMiracleUpInfoSpecificationModel>();
  Redraw();
}

void UIMiracleUpInfoSpecificationView::OnClose() {
  scrollItems.Resize(0);
  // Asks first whether the panel is open, so a repeated call does not close it twice.
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIMiracleUpInfoSpecificationView)) {
    UIManager::GetInstance().Close(UIDefine::UIMiracleUpInfoSpecificationView);
  }
}

void UIMiracleUpInfoSpecificationView::RefreshLocalization() {
  if (!IsOpen()) return;
  SetLocalized("Panel/BG/img_TitleBg/Title", "奇迹升级介绍弹窗标题");
  SetLocalized("Panel/BG/ExplainText", "奇迹升级介绍弹窗内容1");
  SetLocalized("Panel/BG/ExpText", "奇迹升级介绍弹窗内容2");
  Redraw();
}

// Every member of the chain but the last, which is the wonder itself; each with what it gives, and an arrow to the
// next but on the last listed.
void UIMiracleUpInfoSpecificationView::Redraw() {
  if (!model) return;
  const std::vector<int>* chain = ChainRelation::Get().TryGetChain(model->ChainID);
  // Taking end() - 1 needs at least one member; an unknown or empty chain gives no rows.
  const std::vector<int> members =
      chain && !chain->empty() ? std::vector<int>(chain->begin(), chain->end() - 1) : std::vector<int>{};
  int index = 0;
  scrollItems.Fill(members, [&](UIElement& row, int member) {
    const TableRow article("table_article", member);
    // Without a frame for this quality the row keeps the background it has.
    if (const auto frame = QualitySystem::GetInstance().GetQualityFrame2ByLevel(article.Int("ArticleQuality", 1))) {
      row.Get<platform::Image>("Bg")->SetSprite(frame);
    }
    row.SetItem("Icon", member);
    row.SetText("Exp", article.Text("StraUpExp"));
    // The counter is shared by all rows and raised before the comparison: with three members it
    // tests 1, 2 and 3 against 3, so the first two get an arrow. This relies on Fill visiting the
    // rows in order.
    row.Show("Arrow", ++index < static_cast<int>(members.size()));
  });
  // A Level of 2.4 fills stars 1 and 2, gives star 3 0.4 and leaves 4 and 5 at 0, where max stops
  // the negative difference.
  for (int i = 0; i < 5; ++i) {
    const float filled =
        model->Level >= static_cast<float>(i + 1) ? 1.0f : std::max(model->Level - static_cast<float>(i), 0.0f);
    Fill(Child(Format("Panel/BG/Level/star{0}", i + 1)), filled);
  }
  if (chain) {
    // Shows up to the first three members of the whole chain; node names count from 1, the chain
    // from 0.
    for (int k = 0; k < 3 && k < static_cast<int>(chain->size()); ++k) {
      SetItem(Format("Panel/BG/Icon/Level{0}/Level", k + 1), (*chain)[k]);
    }
  }
  SetItem("Panel/BG/Icon/Miracle", ChainRelation::Get().GetMaxIDInChain(model->ChainID));
}

}  // namespace fern
