/*
 * Tells the player about the chosen sprite and offers to sell, destroy, open or upgrade it. The
 * presenter fills a `UIDetailsModelData` according to the sprite's kind and passes it to the view,
 * which keeps a copy so that a folded bar can show it on unfolding. Taps on the buttons go back to
 * the presenter, which acts on the sprite it remembers and has to lock that reference first, since
 * the sprite may be gone. The level has to be set before a sprite is chosen, because prices depend
 * on its type. Release and death of the sprite both forget it.
 */
#include "merge/views/ui_details_bar_view.h"

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "heroes/summon/summon_proxy.h"
#include "heroes/views/ui_hero_model.h"
#include "hud/messages.h"
#include "illustration/messages.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/player.h"
#include "platform/motion/clip_player.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "progression/level_control.h"
#include "specials/bubbles/bubble_article.h"
#include "sprites/base_sprite.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/quality_system.h"

namespace fern {
namespace {

using namespace GameConstants;
using Type = UIDetailsModelData::DetailBarType;
using Operation = UIDetailsModelData::OperationType;

constexpr char kFlex[] = "Panel/img_FlexBg";
constexpr char kContent[] = "Panel/img_FlexBg/DetailsContent";
constexpr char kEmpty[] = "Panel/img_FlexBg/text_Empty";
constexpr char kButtons[] = "Panel/img_FlexBg/BtnContent";
constexpr char kFlexButton[] = "Panel/btn_Flex";
constexpr char kOpenClip[] = "UIDetailsBarViewOpen";
constexpr char kCloseClip[] = "UIDetailsBarViewClose";

// An icon's path under the content node and the function bit that makes it show.
// `ShowFunctionIcon` walks the whole table, so a new icon needs an entry here and a node at its
// path.
struct FunctionIcon {
  const char* path;
  int64_t bit;
};
constexpr FunctionIcon kFunctionIcons[] = {
    {"UpContent/img_Collect", ARTICLE_FUNCTION_COLLECT},  {"UpContent/img_Click", ARTICLE_FUNCTION_TOUCHDROP},
    {"UpContent/img_Arround", ARTICLE_FUNCTION_TIMEDROP}, {"UpContent/img_Build", ARTICLE_FUNCTION_BUILD},
    {"UpContent/img_Update", ARTICLE_FUNCTION_UPGRADE},   {"UpContent/img_Cloud", ARTICLE_FUNCTION_CLOUD},
    {"UpContent/img_Killed", ARTICLE_FUNCTION_BEATTACK},  {"UpContent/img_Dead", ARTICLE_FUNCTION_SURVIAL},
};

// Level 3 and the name Oak give "Lv.3-Oak".
std::string LevelLine(int level, const std::string& name) { return Format("Lv.{0}-{1}", level, name); }

std::string CreatureText(int tableId, std::string_view key, std::string_view fallback) {
  const TableRow row("table_creature", tableId);
  const std::string text = row.Text(key);
  // An empty first column falls back to the second. `FillCreature` sends either one through
  // `Localize`, so the fallback is looked up as a key too.
  return text.empty() ? row.Text(fallback) : text;
}

void PlayDeleteSound(int articleId) {
  SoundManager::GetInstance().PlayOneshotSound(TableRow("table_article", articleId).Get("DeleteSound"));
}

// Where a kind that the player only taps keeps its picture, name and description.
struct InteractiveColumns {
  const char* table;
  const char* image;
  const char* name;
  const char* description;
};

// Fills the bar for such a kind from its row, and gives the name.
std::string FillInteractive(UIDetailsModelData& data, const InteractiveColumns& columns, int id) {
  // A missing row or column becomes empty text, so the bar shows a blank there.
  const auto cell = [&](const char* column) { return TableDatas::GetData(columns.table, id, column).value_or(""); };
  data.Type = Type::BUBBLE_INTERACTIVE;
  data.Icon = cell(columns.image);
  data.LevelName = Localize(cell(columns.name));
  data.Description = Localize(cell(columns.description));
  return data.LevelName;
}

}  // namespace

void UIDetailsBarPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_POSSESS, {this, &UIDetailsBarPresenter::OnChooseSpriteCB});
  subscriptions.Add(MSG_GAME_CHOOSESPRITE_RELEASE, {this, &UIDetailsBarPresenter::ReleaseSpriteCallback});
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SPRITE_DEAD, {this, &UIDetailsBarPresenter::SpriteDeadCallback});
  // No sprite is remembered at first, so the first choice cannot pass for the one already shown.
  TargetSprite_UniqueID = -1;
  m_detailBarType = Type::DEFAULT;
  TargetDetailsModelData = UIDetailsModelData();
}

void UIDetailsBarPresenter::DetachView(UIBaseView& view) {
  whilePerson.Clear();
  UIBasePresenter::DetachView(view);
}

void UIDetailsBarPresenter::SetCurrentLevelID(const std::string& levelId) {
  m_currentLevelID = levelId;
  // Otherwise a sprite of the new level that happened to bear the old id would be ignored by
  // `ChooseSpriteCallback`.
  TargetSprite_UniqueID = -1;
  CurrentLevelType = TableRow("table_level", levelId).Int("Type", 0);
}

void UIDetailsBarPresenter::ChooseSpriteCallback(const Ptr<BaseSprite>& sprite, bool realChoose) {
  // Choosing the sprite that is already shown changes nothing. Whoever wants a refill of the same
  // sprite has to clear the id first, as `OnRefreshLocalization` does.
  if (!sprite || sprite->SpriteID() == TargetSprite_UniqueID) return;
  TargetSprite = sprite;
  TargetSprite_TableID = sprite->TableID();
  TargetSprite_UniqueID = sprite->SpriteID();
  TargetSprite_SpriteType = sprite->SpriteType();
  // Each branch below sets just the fields of its own kind, so what the last sprite left behind
  // has to go first.
  TargetDetailsModelData.Reset();
  UIDetailsModelData& data = TargetDetailsModelData;
  const int tableId = sprite->TableID();
  // The type flag alone is not enough: an object that is no `NormalArticle` goes on to the later
  // tests.
  if (sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE) && dynamic_cast<NormalArticle*>(sprite.Get())) {
    FillArticle(*sprite, tableId, false, realChoose);
  } else if (sprite->IsType(GAMEOBJECT_CLOUD)) {
    FillArticle(*sprite, tableId, true, realChoose);
  } else if (sprite->IsType(SPRITE_CHARACTER_PERSON)) {
    FillCreature(*sprite, Type::PERSON);
  } else if (sprite->IsType(SPRITE_CHARACTER_MONSTER)) {
    FillCreature(*sprite, Type::MONSTER);
  } else if (sprite->IsType(SPRITE_CHARACTER_HERO)) {
    FillCreature(*sprite, Type::HERO);
  } else if (sprite->IsType(GAMEOBJECT_SPRITE_BUBBLE)) {
    // The record's id names the bubble's row; the sprite's own table id stands in when there is no
    // record.
    const int bubble = sprite->Record() ? sprite->Record()->ID : tableId;
    TargetSpriteName = FillInteractive(data, {"table_bubble", "StandbyImage", "NameTextKey", "DescribeKey"}, bubble);
    data.operationType = Operation::OPEN;
  } else if (sprite->IsType(GAMEOBJECT_SPRITE_SCENE_INTERACTIVE)) {
    TargetSpriteName =
        FillInteractive(data, {"table_level_event", "EventImage", "EventNameKey", "EventDescribeKey"}, tableId);
    data.operationType = Operation::NONE;
  } else if (sprite->IsType(GAMEOBJECT_SPRITE_THUNDER)) {
    // Takes two steps: the sprite's row names a ThunderID, and the row of that id holds the texts
    // and the level.
    const std::string thunder(TableDatas::GetData("table_weather_thunder", tableId, "ThunderID").value_or(""));
    data.Type = Type::ARTICLE;
    data.Name = Localize(TableDatas::GetData("table_weather_thunder", thunder, "NameKey").value_or(""));
    TargetSpriteName = data.Name;
    // A level that is missing or not a number counts as 1.
    data.LevelName =
        LevelLine(TryParseInt(TableDatas::GetData("table_weather_thunder", thunder, "Level").value_or("")).value_or(1),
                  data.Name);
    data.Description = Localize(TableDatas::GetData("table_weather_thunder", thunder, "DesKey").value_or(""));
    data.operationType = Operation::NONE;
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const std::optional<int> level = TryParseInt(m_currentLevelID);
  // On a level that is not active, the operation chosen above gives way to NOWAY, which shows no
  // button. A level id that is not a number skips this test.
  if (player && player->levelControl && level && !player->levelControl->IsActiveSelf(*level)) {
    data.operationType = Operation::NOWAY;
  }
  m_detailBarType = data.Type;
  View().Show(data);
  // Kept for `Sell`, which sends the price and its currency along with the sprite id.
  m_currentSellPrice = data.Price;
  m_currentSellPeiceType = data.PriceType;
}

void UIDetailsBarPresenter::FillArticle(const BaseSprite& sprite, int tableId, bool isCloud, bool realChoose) {
  UIDetailsModelData& data = TargetDetailsModelData;
  const TableRow row("table_article", tableId);
  data.Icon = row.Text("Image");
  TargetSpriteName = Localize(row.Text("Namekey"));
  data.Name = TargetSpriteName;
  data.LevelName = LevelLine(row.Int("ArticleLevel", 1), TargetSpriteName);
  data.Description = Localize(row.Text("DescriptKey"));
  // A cloud gets neither a quality nor a question before selling; both keep what the reset gave
  // them.
  if (!isCloud) {
    data.quality = QualitySystem::GetInstance().GetQualityLevelByTableID(tableId);
    data.needConfirmSellOperation = row.Int("SellVerify", 0) == 1;
  }
  if (!isCloud && sprite.IsType(SPRITE_ARTICLE_ALTAR)) {
    data.Type = Type::ALTAR;
    data.operationType = Operation::UPDATE;
    // Makes the view unfold a folded bar by itself.
    data.isAutoOpenBar = true;
    // A real choice of an altar goes straight on to its hero window, while a refill after a change
    // of language passes false and opens nothing. `TargetSprite` is set by now, which the call
    // relies on.
    if (realChoose) OnUpdateBtnClickFunc();
    return;
  }
  data.Type = Type::ARTICLE;
  data.FunctionType = row.Long("ArticleFunction", 0);
  // The row's functions are a fallback: an article on the map carries its own value, and that one
  // wins.
  if (const auto* article = dynamic_cast<const NormalArticle*>(&sprite)) data.FunctionType = article->ArticleFunction;
  if (CurrentLevelType == GAME_LEVEL_TYPE_HOMELAND) {
    data.Price = row.Int("HomePrice", 0);
  } else if (CurrentLevelType == GAME_LEVEL_TYPE_HEROIC_INSTANCE) {
    data.Price = row.Int("HeroHomePrice", 0);
  } else {
    data.Price = row.Int("LevelPrice", 0);
  }
  data.PriceType = row.Int("PriceType", 0);
  // A negative price is no price but the number of an operation. From 0 upwards the article can be
  // sold, so a price of 0 still brings up the sell button.
  data.operationType = data.Price < 0 ? static_cast<Operation>(data.Price) : Operation::SOLD;
}

void UIDetailsBarPresenter::FillCreature(const BaseSprite& sprite, DetailBarType type) {
  UIDetailsModelData& data = TargetDetailsModelData;
  const int tableId = sprite.TableID();
  const TableRow row("table_creature", tableId);
  const auto* creature = dynamic_cast<const CharacterSprite*>(&sprite);
  // Stays null for a sprite that is no `CharacterSprite`; its current SP then reads 0.
  const CharacterSpriteData* record = creature ? creature->CharacterData.Get() : nullptr;
  data.Type = type;
  data.ID = tableId;
  data.Icon = row.Text("Res");
  data.quality = QualitySystem::GetInstance().GetQualityLevelByTableID(tableId);
  data.Name = Localize(CreatureText(tableId, "NameKey", "Name"));
  TargetSpriteName = data.Name;
  data.LevelName = LevelLine(row.Int("CreatureLevel", 1), data.Name);
  data.Description = Localize(CreatureText(tableId, "DesKey", "Des"));
  data.CurrentSP = record ? record->SP : 0;
  data.TotleSP = row.Int("SP", 0);
  if (type == Type::MONSTER) {
    // Monsters leave here and heroes just below, before any price is read, so neither gets a
    // button.
    data.operationType = Operation::NONE;
    return;
  }
  if (type == Type::HERO) {
    data.operationType = Operation::NONE;
    // The creature's Buff1 is the id of a row in table_buff, and the picture is taken from there.
    // It stays empty when that row or column is missing.
    data.heroBuffSpriteName = TableDatas::GetData("table_buff", row.Text("Buff1"), "BuffImage").value_or("");
    return;
  }
  data.needConfirmSellOperation = row.Int("SellVerify", 0) == 1;
  data.PopulationValue = row.Int("Population", 0);
  data.Price = CurrentLevelType == GAME_LEVEL_TYPE_HOMELAND ? row.Int("HomePrice", 0) : row.Int("LevelPrice", 0);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  // Away from the homeland, a creature that the summon proxy knows by its storage id gets NOWAY
  // whatever its price.
  const bool summoner = CurrentLevelType != GAME_LEVEL_TYPE_HOMELAND && player && player->summonProxy && record &&
                        player->summonProxy->IsSummonerByStorage(record->StorageSpriteID);
  data.operationType =
      summoner ? Operation::NOWAY : (data.Price < 0 ? static_cast<Operation>(data.Price) : Operation::SOLD);
  // The copy lets a later change of SP show the person again without reading the tables, and the
  // population popup takes its values from it.
  m_currentCreatureData = data;
  // Cleared before adding, so that choosing one person after another leaves a single handler and
  // not one for each.
  whilePerson.Clear();
  whilePerson.Add(MSG_CHARACTER_SP_CHANGED, {this, &UIDetailsBarPresenter::OnCreatureSPValueChanged});
}

void UIDetailsBarPresenter::ReleaseSpriteCallback() {
  UIDetailsModelData empty;
  View().Show(empty);
  TargetSprite = nullptr;
  TargetSprite_TableID = -1;
  // With the id back at -1, the same sprite can be chosen again straight afterwards.
  TargetSprite_UniqueID = -1;
  TargetSprite_SpriteType = 0;
  TargetDetailsModelData.Reset();
  whilePerson.Clear();
}

void UIDetailsBarPresenter::SpriteDeadCallback(int spriteId) {
  if (spriteId == TargetSprite_UniqueID) ReleaseSpriteCallback();
}

void UIDetailsBarPresenter::OnCreatureSPValueChanged(int spriteId, int currentSP) {
  // The bar follows the SP of the chosen creature alone.
  if (spriteId != TargetSprite_UniqueID) return;
  m_currentCreatureData.CurrentSP = currentSP;
  View().Show(m_currentCreatureData);
}

void UIDetailsBarPresenter::OnSellBtnClickFunc() {
  const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy;
  // Asked at the moment of the tap, since the sprite may have changed after the bar was filled.
  if (!handles || !handles->IsSpriteValidHandle(TargetSprite_UniqueID, TargetSprite_SpriteType, ARTICLE_CAN_SELL)) {
    return;
  }
  const bool isArticle = (TryParseLong(TableDatas::GetDataSprite(TargetSprite_TableID, "Type")).value_or(0) &
                          GAMEOBJECT_SPRITE_ARTICLE) != 0;
  // The sound is a column of table_article, so a creature's id must not be looked up there.
  if (isArticle) PlayDeleteSound(TargetSprite_TableID);
  if (const Ptr<NormalArticle> article = TargetSprite.Lock().As<NormalArticle>();
      article && article->IsInState(ARTICLE_BUBBLE_BIG)) {
    const int bubble = article->ArticleData().bubbleBigId;
    // This only reports the sale of such a bubble; the selling below goes ahead either way.
    if (TryParseInt(TableDatas::GetData("table_bubble_big", bubble, "UnLcokType").value_or("")).value_or(0) == 32) {
      Notify(MSG_BI_EVENT, "adclone_sell",
             {{"levelid", m_currentLevelID}, {"articleid", ToText(TargetSprite_TableID)}, {"name", TargetSpriteName}});
    }
  }
  // When the row asks for confirmation, `Sell` runs from the popup's OK button and not from here.
  if (TargetDetailsModelData.needConfirmSellOperation) return ConfirmSellPopUp();
  Sell();
}

void UIDetailsBarPresenter::ConfirmSellPopUp() {
  AskFirst(UIPureTextPopUpModel::SubType::CONFIRM_SELL, &UIDetailsBarPresenter::Sell);
}

// On yes, the chosen article's delete sound plays and the answer is carried out.
void UIDetailsBarPresenter::AskFirst(UIPureTextPopUpModel::SubType question, void (UIDetailsBarPresenter::*onYes)()) {
  const auto popup = Make<UIPureTextPopUpModel>(question, "", -1, -1, TargetSprite_TableID);
  popup->AddButtonCB(PopUpButtonType::OK, {this, [this, onYes](bool) {
                                             // The sprite can be released or die while the popup
                                             // is open. Its table id is -1 by then, and a yes does
                                             // nothing.
                                             if (TargetSprite_TableID < 0) return;
                                             PlayDeleteSound(TargetSprite_TableID);
                                             (this->*onYes)();
                                           }});
  popup->AddButtonCB(PopUpButtonType::CANCLE, {});
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(popup));
}

void UIDetailsBarPresenter::Sell() {
  // Reported before the sale, because `NotifyBI` still has to lock the sprite, which may be gone
  // once the message has been handled.
  NotifyBI(TargetSprite_UniqueID, true);
  Notify(MSG_SPRITE_SELL, TargetSprite_UniqueID, m_currentSellPeiceType, m_currentSellPrice);
}

void UIDetailsBarPresenter::OnDestroyBtnClickFunc() {
  const Ptr<HandleProxy>& handles = GameServer::GetInstance().handleProxy;
  // A negative table id means that nothing is chosen.
  if (!handles || TargetSprite_TableID < 0 ||
      !handles->IsSpriteValidHandle(TargetSprite_UniqueID, TargetSprite_SpriteType, ARTICLE_CAN_DESTROY)) {
    return;
  }
  // Destroying asks first whatever the row says, while selling asks only where SellVerify is 1.
  AskFirst(UIPureTextPopUpModel::SubType::CONFIRM_DESTROY, &UIDetailsBarPresenter::DestroyChosen);
}

void UIDetailsBarPresenter::DestroyChosen() {
  // Goes first for the same reason as in `Sell`: the report needs the sprite.
  NotifyBI(TargetSprite_UniqueID, false);
  Notify(MSG_SPRITE_DESTROY, TargetSprite_UniqueID);
}

void UIDetailsBarPresenter::NotifyBI(int id, bool isSell) {
  m_parameter.Clear();
  const Ptr<BaseSprite> sprite = TargetSprite.Lock();
  // The id is compared as well, so a report is dropped when the choice has moved on to another
  // sprite.
  if (!sprite || sprite->SpriteID() != id) return;
  m_parameter.Set("worker_id", ToText(sprite->TableID()));
  // The event below is about creatures, so an article leaves with just its id in `m_parameter`.
  if (!sprite->IsType(GAMEOBJECT_SPRITE_BIOLOGY)) return;
  BIParameters parameters;
  parameters.Set("worker_id", ToText(sprite->TableID()));
  parameters.Set("worker_name", TableRow("table_creature", sprite->TableID()).Text("Name"));
  parameters.Set("amount", "-1");
  parameters.Set("source", isSell ? "6" : "5");
  parameters.Set("position", ToText(CurrentLevelType));
  Notify(MSG_BI_EVENT, "worker", parameters);
}

void UIDetailsBarPresenter::OnOpenBtnClickFunc() {
  if (const Ptr<BubbleArticle> bubble = TargetSprite.Lock().As<BubbleArticle>()) bubble->UIOpenBubble();
}

void UIDetailsBarPresenter::OnUpdateBtnClickFunc() {
  const Ptr<NormalArticle> altar = TargetSprite.Lock().As<NormalArticle>();
  // Reached both from the update button and from choosing an altar, so it checks the kind for
  // itself. A sprite that is gone also ends here.
  if (!altar || !altar->IsType(SPRITE_ARTICLE_ALTAR)) return;
  const auto model = Make<UIHeroModel>();
  // The window gets three different ids: the altar's own from its article data, its table id as
  // text, and its sprite id on the map.
  model->instanceId = altar->ArticleData().altarID;
  model->tableId = ToText(altar->TableID());
  model->spriteId = altar->SpriteID();
  UIManager::GetInstance().Open(UIDefine::UIHeroView, model);
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::UI_HERO_VIEW, 0, 0);
}

void UIDetailsBarPresenter::OnIllustratedBookBtnClickFunc() {
  Notify(MSG_ILLUSTRACTION_OPEN_WITH_SPRITE, TargetSprite_UniqueID);
}

void UIDetailsBarPresenter::OnPopulationBtnClickFunc() {
  const auto popup = Make<UIDetailBarPopulationPopUpModel>();
  // Reads the copy made when a person was chosen; the button for this shows for persons alone.
  popup->ID = m_currentCreatureData.ID;
  popup->PopulationValue = m_currentCreatureData.PopulationValue;
  popup->Name = m_currentCreatureData.Name;
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(popup));
}

void UIDetailsBarPresenter::OnRefreshLocalization() {
  const Ptr<BaseSprite> sprite = TargetSprite.Lock();
  if (!sprite) return;
  // The texts in the model are already localized, so the model has to be filled again. With the
  // old id in place, `ChooseSpriteCallback` would take the sprite as already shown and return.
  TargetSprite_UniqueID = -1;
  ChooseSpriteCallback(sprite, false);
}

void UIDetailsBarView::OnCtor() { m_presenter = MakePresenter<UIDetailsBarPresenter>(); }

void UIDetailsBarView::OnLoaded() {
  UIDetailsBarPresenter* p = m_presenter.Get();
  OnClick("Panel/img_FlexBg/BtnContent/btn_Sell", {p, &UIDetailsBarPresenter::OnSellBtnClickFunc});
  OnClick("Panel/img_FlexBg/BtnContent/btn_Destroy", {p, &UIDetailsBarPresenter::OnDestroyBtnClickFunc});
  OnClick("Panel/img_FlexBg/BtnContent/btn_Open", {p, &UIDetailsBarPresenter::OnOpenBtnClickFunc});
  OnClick("Panel/img_FlexBg/BtnContent/btn_Update", {p, &UIDetailsBarPresenter::OnUpdateBtnClickFunc});
  OnClick("Panel/img_FlexBg/DetailsContent/IconContent/btn_illustratedBook",
          {p, &UIDetailsBarPresenter::OnIllustratedBookBtnClickFunc});
  OnClick("Panel/img_FlexBg/DetailsContent/IconContent/btn_population",
          {p, &UIDetailsBarPresenter::OnPopulationBtnClickFunc});
  OnClick(kFlexButton, {this, &UIDetailsBarView::OnFlexBtnClickFunc});
  m_aniView = Get<platform::ClipPlayer>(kFlex);
  // The end of a clip has to be heard, as it unlocks the fold button and hides the bar after
  // closing.
  m_aniView->onFinished.Add({this, &UIDetailsBarView::OnFoldClipDone});
}

void UIDetailsBarView::RefreshLocalization() {
  SetLocalized(kEmpty, "信息条默认");
  SetLocalized("Panel/img_FlexBg/BtnContent/btn_Destroy", "按钮销毁");
  SetLocalized("Panel/img_FlexBg/BtnContent/btn_Open", "按钮打开");
  SetLocalized("Panel/img_FlexBg/BtnContent/btn_Update", "按钮升级");
  // The labels above belong to the view; the texts about the sprite come through the model, so the
  // presenter rebuilds them.
  if (m_presenter) m_presenter->OnRefreshLocalization();
}

namespace {

// Whether an open window in a layer above this one darkens the whole screen under it, as a popup's dimmer does; a
// hint's or a little tip's dimmer is clear, and what lies under it stays in sight.
bool DarkenedFromAbove(UIPanelLayer layer) {
  const UIManager& views = UIManager::GetInstance();
  for (const std::string& name : views.OpenViewNames()) {
    const Ptr<UIBaseView> view = views.GetPanelView(name);
    if (!view || view->m_uiPanelLayer <= layer || !view->Root() || !view->Root()->ActiveInHierarchy()) continue;
    const Ref<platform::Node> dimmer = view->Root()->Find("BG");
    const platform::Image* image =
        dimmer && dimmer->ActiveInHierarchy() ? dimmer->PeekComponent<platform::Image>() : nullptr;
    if (image && image->GetColor().a > 0) return true;
  }
  return false;
}

}  // namespace

void UIDetailsBarView::Update(float) {
  const Ref<Node> panel = TryChild("Panel");
  platform::CanvasGroup* group = panel ? panel->PeekComponent<platform::CanvasGroup>() : nullptr;
  if (!group) return;
  // Under a dimmer no tap reaches it anyway; what it was showing is there again as the popup goes.
  const float alpha = DarkenedFromAbove(m_uiPanelLayer) ? 0.0f : 1.0f;
  // Written only when it differs, so a call that changes nothing leaves the group alone.
  if (group->Alpha() != alpha) group->SetAlpha(alpha);
}

void UIDetailsBarView::OnOpen(const Ptr<IUIModel>& args) {
  // Tells the presenter the level before a sprite is chosen; opening with another kind of model
  // keeps the previous level.
  if (const Ptr<UILevelModel> level = args.As<UILevelModel>()) m_presenter->SetCurrentLevelID(ToText(level->levelId));
  SetShowContent(false, true);
  HideButtons();
  // Whatever was told before this opening is dropped, so unfolding shows the hint for an empty
  // bar.
  hasData = false;
  FoldAtOnce();
}

void UIDetailsBarView::ShowData(const Ptr<IUIModel>& args) {
  if (const Ptr<UIDetailsModelData> data = args.As<UIDetailsModelData>()) Show(*data);
}

void UIDetailsBarView::Show(const UIDetailsModelData& data) {
  // Data that comes before loading is dropped, since the nodes written below are not there yet.
  if (!IsLoaded) return;
  // Nothing chosen any more: what the bar told of has gone, so unfolding it later shows nothing either.
  if (data.Type == Type::DEFAULT) {
    HideButtons();
    // An open bar changes to the hint for an empty bar; a folded one shows neither content nor
    // hint.
    SetShowContent(false, !m_isOpen);
    hasData = false;
    return;
  }
  // The texts are written even while the bar is folded, so that unfolding has only to switch what
  // is visible.
  SetLevelName(data.LevelName, data.quality);
  SetDesc(data.Type, data.Description);
  if (data.Type == Type::PERSON) SetSPValue(data.CurrentSP, data.TotleSP);
  if (data.Type == Type::HERO) SetHeroSPValue(data.heroSpUnLimitUp, data.CurrentSP, data.TotleSP);
  ShowFunctionIcon(data.FunctionType);
  ShowHeroSkillIcon(data.heroBuffSpriteName);
  // For the other operations the price may be a negative code, which must not appear as an amount.
  if (data.operationType == Operation::SOLD) SetPriceText(data.PriceType, data.Price);
  // Stored before the bar may unfold below, because `OnFlexBtnClickFunc` reads `m_data` and
  // `hasData`.
  m_data = data;
  hasData = true;
  if (m_isOpen) {
    SwitchContent(data.Type);
    SetButtonShowOrHide(data.operationType);
  } else if (data.isAutoOpenBar) {
    OnFlexBtnClickFunc();
  } else {
    SetShowContent(false, true);
    HideButtons();
  }
}

void UIDetailsBarView::HideButtons() const {
  for (const char* button : {"btn_Sell", "btn_Destroy", "btn_Open", "btn_Update"}) {
    // The base class has to be named, since this view's own `Show` hides the one that takes a
    // path.
    UIElement::Show(Format("{0}/{1}", kButtons, button), false);
  }
}

void UIDetailsBarView::SwitchContent(DetailBarType type) const {
  const std::string icons = Format("{0}/IconContent", kContent);
  switch (type) {
    // CLOSE shows neither the content nor the hint, while DEFAULT shows the hint alone.
    case Type::CLOSE: SetShowContent(false, true); return;
    case Type::DEFAULT: SetShowContent(false, false); return;
    default: break;
  }
  SetShowContent(true, false);
  const bool article = type == Type::ARTICLE;
  const bool person = type == Type::PERSON;
  const bool hero = type == Type::HERO;
  // A creature's data carries its table id; where the data has 0, the chosen sprite's table id is
  // used. Articles and persons outside a chain of the book get no button.
  UIElement::Show(icons + "/btn_illustratedBook",
                  (article || person) && IsInChain(m_data.ID ? m_data.ID : m_presenter->TargetSprite_TableID));
  UIElement::Show(icons + "/btn_population", person);
  UIElement::Show(Format("{0}/UpContent/text_Desc_OneLine_1", kContent), person || hero);
  UIElement::Show(icons + "/img_heroSkill_Icon", hero);
  UIElement::Show(Format("{0}/text_Desc_DoubleLine", kContent), true);
  // Comes last, because it reads which of the buttons were just switched on.
  ExchangeDoublelineSizeDelta();
}

// The description gives way when both round buttons beside it show.
void UIDetailsBarView::ExchangeDoublelineSizeDelta() const {
  const std::string icons = Format("{0}/IconContent", kContent);
  // Asks for each button's own switch, so the answer does not depend on whether a parent is
  // hidden.
  const bool both =
      Child(icons + "/btn_illustratedBook")->ActiveSelf() && Child(icons + "/btn_population")->ActiveSelf();
  const Ref<platform::RectLayout> rect =
      Child(Format("{0}/text_Desc_DoubleLine", kContent))->GetComponent<platform::RectLayout>();
  // Only the width changes, to 500 beside two buttons and 525 otherwise; the height stays as it
  // was.
  if (rect) rect->SetSizeDelta({both ? 500.f : 525.f, rect->SizeDelta().y});
}

void UIDetailsBarView::SetButtonShowOrHide(OperationType operation) const {
  const char* only = nullptr;
  switch (operation) {
    case Operation::SOLD: only = "btn_Sell"; break;
    case Operation::OPEN: only = "btn_Open"; break;
    case Operation::UPDATE: only = "btn_Update"; break;
    case Operation::DESTROY: only = "btn_Destroy"; break;
    case Operation::NONE:
    case Operation::NOWAY: break;
    // Negative prices are cast to operations, so a number without a case can arrive here; the
    // buttons then stay as they were.
    default: return;
  }
  // All four are hidden first, so at most one shows afterwards.
  HideButtons();
  if (only) UIElement::Show(Format("{0}/{1}", kButtons, only));
}

void UIDetailsBarView::OnFlexBtnClickFunc() {
  if (m_isOpen) {
    BIEventHelper::SendClickBtnEvent(BI::BIButtonType::LeftBottom_HideInstruction);
    PlayCLoseAniamtion();
    // Flips at once and not at the end of the clip, so that data arriving during the animation is
    // treated as for a folded bar.
    m_isOpen = false;
  } else {
    PlayUnfoldAnimation();
    // While the bar was folded its content was kept out of sight, so it is brought up now from the
    // stored copy, or as the hint when there is none.
    SwitchContent(hasData ? m_data.Type : Type::DEFAULT);
    SetButtonShowOrHide(hasData ? m_data.operationType : Operation::NONE);
    m_isOpen = true;
  }
}

void UIDetailsBarView::PlayUnfoldAnimation() {
  // The last closing left the node inactive, so it has to show before its clip plays.
  UIElement::Show(kFlex, true);
  PlayFoldClip(kOpenClip, true);
}

// Hiding the node waits for the end of the clip, in `OnFoldClipDone`; done here, it would cut the
// animation short.
void UIDetailsBarView::PlayCLoseAniamtion() { PlayFoldClip(kCloseClip, false); }

void UIDetailsBarView::PlayFoldClip(std::string_view clip, bool isOpen) {
  // Has to come before `Play`: the end of a missing clip unlocks the button inside that call, and
  // locking it afterwards would leave it locked for good.
  SetInteractable(kFlexButton, false);
  // The arrow turns for as long as the clip lasts, so the two finish together.
  ShowArrowRotation(isOpen, m_aniView->Length(clip));
  // A clip that is missing is over at once, and its end comes before Play returns.
  m_aniView->Play(clip);
}

void UIDetailsBarView::OnFoldClipDone(const std::string& clip) {
  // After the opening clip the bar stays visible, so the node is hidden for the closing clip
  // alone.
  if (clip == kCloseClip) UIElement::Show(kFlex, false);
  SetInteractable(kFlexButton, true);
}

void UIDetailsBarView::FoldAtOnce() {
  m_aniView->Stop();
  // Puts the bar into its unfolded pose before hiding it, so that a clip stopped halfway does not
  // leave it partly folded.
  m_aniView->Sample(kOpenClip, m_aniView->Length(kOpenClip));
  UIElement::Show(kFlex, false);
  // The clip stopped above may have locked the button, and its end may no longer come to unlock
  // it.
  SetInteractable(kFlexButton, true);
  ShowArrowRotation(false, 0);
  m_isOpen = false;
}

void UIDetailsBarView::ShowArrowRotation(bool isOpen, float time) const {
  const Ref<Node> arrow = Child("Panel/btn_Flex/img_Arrow");
  const Vec3 angles(0, 0, isOpen ? 180.f : 0.f);
  // A turn still under way is ended first, or two tweens would pull at the same arrow.
  platform::KillTweens(arrow.Get());
  // Without a duration the angle is set directly; `FoldAtOnce` asks for this, and so does a clip
  // of length 0.
  if (time <= 0) return arrow->SetLocalEulerAngles(angles);
  platform::TweenLocalRotate(*arrow, angles, time).SetTarget(arrow.Get());
}

void UIDetailsBarView::SetLevelName(const std::string& text, int quality) const {
  static constexpr std::string_view kByQuality[] = {LV_NAME_COLOR_QUALITY_1, LV_NAME_COLOR_QUALITY_2,
                                                    LV_NAME_COLOR_QUALITY_3, LV_NAME_COLOR_QUALITY_4,
                                                    LV_NAME_COLOR_QUALITY_5};
  // Quality 3 takes the entry at index 2. Anything outside 1 to 5, such as 0, gets the default
  // colour and never reaches the array.
  const std::string_view colour = quality >= 1 && quality <= 5 ? kByQuality[quality - 1] : LV_NAME_COLOR_DEFAULT;
  SetText(Format("{0}/UpContent/text_NameAndLevel", kContent), Format("<color=#{0}>{1}</color>", colour, text));
}

void UIDetailsBarView::SetDesc(DetailBarType type, const std::string& text) const {
  // The range test depends on the order of the values in `DetailBarType`; a kind outside it leaves
  // the old text in place.
  if (type < Type::ARTICLE || type > Type::BUBBLE_INTERACTIVE) return;
  SetText(Format("{0}/text_Desc_DoubleLine", kContent), text);
}

void UIDetailsBarView::SetSPValue(int current, int total) const {
  const std::string path = Format("{0}/UpContent/text_Desc_OneLine_1", kContent);
  // Away from the homeland a fixed text takes the place of the numbers.
  if (m_presenter->CurrentLevelType != GAME_LEVEL_TYPE_HOMELAND) return SetLocalized(path, "信息条关卡行动力");
  // Only going over the total counts as overflow: 12 of 10 colours the 12, while 10 of 10 stays
  // white.
  const std::string value = Format("<color=#{0}>{1}</color>", current > total ? m_SpOverflowColor : "FFFFFF", current);
  SetLocalized(path, "信息条行动力", value, total);
}

void UIDetailsBarView::SetHeroSPValue(bool unlimited, int current, int total) const {
  const std::string path = Format("{0}/UpContent/text_Desc_OneLine_1", kContent);
  // For a hero the flag in the data decides between fixed text and numbers, not the type of the
  // level.
  if (unlimited) return SetLocalized(path, "信息条关卡行动力");
  const std::string value = Format("<color=#{0}>{1}</color>", current > total ? m_SpOverflowColor : "FFFFFF", current);
  SetLocalized(path, "信息条行动力", value, total);
}

void UIDetailsBarView::ShowFunctionIcon(int64_t functions) const {
  for (const FunctionIcon& icon : kFunctionIcons) {
    // Icons whose bit is not set are hidden as well, so nothing stays from the last sprite. Flags
    // for collecting and building together show those two icons.
    UIElement::Show(Format("{0}/{1}", kContent, icon.path), (functions & icon.bit) != 0);
  }
}

void UIDetailsBarView::ShowHeroSkillIcon(const std::string& picture) const {
  if (!picture.empty()) SetSprite(Format("{0}/IconContent/img_heroSkill_Icon/icon", kContent), picture);
}

void UIDetailsBarView::SetPriceText(int priceType, int price) const {
  const std::string sell = Format("{0}/btn_Sell", kButtons);
  // One of the two currency pictures shows at a time; each price type other than heroic gold uses
  // imt_Icon_0.
  const bool heroic = priceType == GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT;
  UIElement::Show(sell + "/imt_Icon_1", heroic);
  UIElement::Show(sell + "/imt_Icon_0", !heroic);
  SetText(sell + "/text_Count", ToText(price));
}

// `isClose` outweighs `isSelected`: with it set, neither node shows. Without it, one of the two
// shows, the content for a selection and the hint otherwise.
void UIDetailsBarView::SetShowContent(bool isSelected, bool isClose) const {
  UIElement::Show(kContent, !isClose && isSelected);
  UIElement::Show(kEmpty, !isClose && !isSelected);
}

bool UIDetailsBarView::IsInChain(int tableId) const {
  const TableRow merge("table_merge", tableId);
  if (!merge) return false;
  const int group = merge.Int("ChainGroupID", -1);
  // Group 0 is accepted and -1 means no chain. The group also needs a row in table_encyclopaedia,
  // so belonging to a chain is not enough on its own.
  return group >= 0 && TableRow("table_encyclopaedia", group);
}

}  // namespace fern
