/*
 * Runs the hero panel: the map's heroes, their SP, collect preference, skill and skins, and the
 * receipts that raise the level of a hero's altar. OnOpen picks a hero through HandleModel,
 * RefreshData loads that hero's record, config and receipts, and RefreshUI redraws from those
 * fields. Clicking the portrait of another hero whose altar is on the map goes through the last
 * two steps again. Handlers write straight into the shared hero and receipt records, then tell the
 * rest of the game by messages.
 */
#include "heroes/views/ui_hero_view.h"

#include <algorithm>

#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/bi_types.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "ads_analytics/ui_authorization_tips_button.h"
#include "ads_analytics/ui_video_button.h"
#include "articles/altar/altar_proxy.h"
#include "articles/messages.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/data_center.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/time/time_helper.h"
#include "heroes/buffs/buff_manager.h"
#include "heroes/collect_tendency_config.h"
#include "heroes/hero_config.h"
#include "heroes/hero_info_data.h"
#include "heroes/messages.h"
#include "heroes/receipts/receipt_config.h"
#include "heroes/receipts/receipt_proxy.h"
#include "heroes/receipts/receipt_render.h"
#include "heroes/views/ui_hero_model.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "progression/level_control.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/graphics/skeletal/spine_ui_controller.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_common_pop_up_model.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

using namespace GameConstants;

namespace {

// Row of the base config whose Parameter1 is the top level shown on the level slider.
constexpr int kMaxLevelRow = 220;
// Row of the base config whose Parameter1 is the id of the advert that RefreshAd offers and
// OnClickAdHero asks for.
constexpr int kAdvertRow = 210;
constexpr float kTipSeconds = 3.0f;
// Ties together the nodes Collect0 to Collect3, the entries of CollectConfigs and the columns
// Tendency1 to Tendency4.
constexpr int kCollectSlots = 4;
// These prefixes end in a slash because P joins its two parts without adding one.
constexpr char kDetailsPanel[] = "Panel/Frame/Hero/Panels/DetailsPanel/Content/";
constexpr char kSkinPanel[] = "Panel/Frame/Hero/Panels/SkinPanel/";
constexpr char kReceipts[] = "Panel/Upgrade/Content/Panel/Receipts/";
constexpr char kUpgrading[] = "Panel/Upgrade/Content/Panel/Upgrading/";
const Color kSelectedColor{208 / 255.0f, 96 / 255.0f, 62 / 255.0f, 1};
const Color kUnselectedColor{111 / 255.0f, 55 / 255.0f, 25 / 255.0f, 1};
const Color kUnownColor{113 / 255.0f, 113 / 255.0f, 113 / 255.0f, 1};
const Color kOwnColor{1, 1, 1, 1};

GameServer& Server() { return GameServer::GetInstance(); }

std::string P(std::string_view base, std::string_view path) { return Format("{0}{1}", base, path); }

// An altar is an article with one table row per level, so its table id alone gives the level, the
// receipt group and the article it upgrades to.
TableRow Altar(std::string_view tableId) { return TableRow("table_article", tableId); }

}  // namespace

// One portrait of the top row: the hero's head when the map has the hero, the template's picture otherwise.
class UIHeroView::Portrait : public UIElement {
 public:
  Portrait(const Ref<Node>& node, UIHeroView& view, const HeroConfig& config)
      : UIElement(node), heroType(config.HeroType) {
    // The type is copied into the handler, so a click needs nothing from this object, but the view
    // must still be alive.
    OnClick("Bg", {&view, [&view, type = heroType] { view.OnClickPotrait(type); }});
    // The effect node is optional. Without it particles stays null and Refresh ends after the
    // picture and the scale.
    particles =
        TryChild("ui_hero_button") ? TryChild("ui_hero_button")->GetComponent<platform::ParticleSystem>() : nullptr;
    head = config.HeadIcon;
  }
  // Asks IsPlaying before each change, so that repeated refreshes do not restart an effect that
  // already runs. The selected portrait is drawn a tenth larger.
  void Refresh(bool owned, bool selected, const std::string& unowned) const {
    SetSprite("Bg/Portrait", owned ? head : unowned);
    Child("Bg")->SetLocalScale(selected ? Vec3(1.1f, 1.1f, 1) : Vec3(1));
    if (!particles) return;
    if (selected && !particles->IsPlaying()) particles->Play();
    if (!selected && particles->IsPlaying()) particles->Stop(true);
  }
  int heroType;

 private:
  std::string head;
  Ref<platform::ParticleSystem> particles;
};

// One of the four collect preferences: its liking's icon, or a lock with the level that opens it.
class UIHeroView::CollectButton : public UIElement {
 public:
  CollectButton(const Ref<Node>& node, UIHeroView& view, int slot) : UIElement(node), index(slot) {
    // Reads index and tendency at the moment of the click, so the handler sends the liking given
    // by the latest Refresh and this object must not move or die before its node.
    OnClick("", {&view, [&view, this] { view.OnChangeCollect(index, tendency); }});
  }
  // Shows either the liking or the lock. With level 5 and required 8 the target is hidden, the
  // lock and "Lv8" appear and the button cannot be pressed; at level 8 it opens.
  void Refresh(int liking, int level, int required) {
    tendency = liking;
    const Ptr<CollectTendencyConfig>& config = DataCenter::collectTendencyConfig;
    const std::optional<std::string> name = config ? config->GetConfigName(tendency) : std::nullopt;
    // A liking without a configured name falls back to the text for a random preference.
    SetText("Tips/Text", name ? Localize(*name) : Localize("采集倾向随机"));
    const std::optional<std::string> icon = config ? config->GetIcon(tendency) : std::nullopt;
    // Without an icon the sprite set earlier stays in place.
    if (icon && !icon->empty()) SetSprite("Target", *icon);
    const bool open = level >= required;
    Show("Target", open);
    Show("Locker", !open);
    Show("Text", !open);
    SetText("Text", Format("Lv{0}", required));
    SetInteractable("", open);
  }
  // Selection and tip are separate because a refresh marks the chosen slot silently, while a click
  // also shows its tip. Passing false for the tip ends one that is still showing.
  void SetSelected(bool selected, bool tip) {
    Show("Selected", selected);
    Show("Tips", tip);
    showTipsTime = tip ? static_cast<float>(platform::Clock::RealTimeSinceStartup()) : -1;
  }
  void Update() {
    // The value -1 means that no tip is being timed, hence the test against 0. A tip shown at
    // second 12 is hidden by the first Update after second 15.
    if (showTipsTime > 0 && platform::Clock::RealTimeSinceStartup() - showTipsTime > kTipSeconds) {
      Hide("Tips");
      showTipsTime = -1;
    }
  }
  int index;
  int tendency = -1;
  float showTipsTime = -1;
};

// One skin of the skin page.
class UIHeroView::SkinItem : public UIElement {
 public:
  SkinItem(const Ref<Node>& node, UIHeroView& view, int skin) : UIElement(node), index(skin) {
    OnClick("", {&view, [&view, this] { view.OnChangeSkin(index); }});
  }
  // Number of the skin, used as its place in SkinConfigs and as the value kept in ownSkins.
  int index;
};

// One receipt of the upgrade panel: what it asks, how much of it is in, and its commit button.
class UIHeroView::ReceiptItem : public UIElement {
 public:
  ReceiptItem(const Ref<Node>& node, UIHeroView& view) : UIElement(node) {
    // Takes whatever SetActive stored last, so a reused row commits its current receipt. A single
    // commit checks for the level up itself and closes the view.
    OnClick("Commit", {&view, [&view, this] { view.OnCommit(receipt, record, true, true); }});
  }
  // Stores the receipt for hidden rows too: they get an empty one with a null record, which
  // OnCommit refuses.
  void SetActive(bool shown, const ReceiptInfo& info, const Ptr<ReceiptInfoData>& data) {
    if (root->ActiveSelf() != shown) root->SetActive(shown);
    receipt = info;
    record = data;
  }
  ReceiptInfo receipt;
  Ptr<ReceiptInfoData> record;
};

// Both are defined here because the element classes held by the view are complete only from this
// point on.
UIHeroView::UIHeroView() = default;
UIHeroView::~UIHeroView() = default;

void UIHeroView::OnCtor() {
  presenter = MakePresenter<UIHeroPresenter>();
  spineUIController = Make<SpineUIController>();
}

// Wires the buttons once and hides the template nodes. What depends on the hero is left to the
// refresh methods, since no hero is chosen yet.
void UIHeroView::OnLoaded() {
  // This node is only a template. RefreshPortraits clones it and switches the copies on.
  Child("Panel/Frame/Hero/Portraits/UIPortrait")->SetActive(false);
  OnClick("Panel/Frame/Hero/Sheet/Details", {this, [this] { OnChangePanel(PanelType::DETAILS); }});
  OnClick("Panel/Frame/Hero/Sheet/Skin", {this, [this] { OnChangePanel(PanelType::SKIN); }});
  OnClick(P(kDetailsPanel, "Part1/Line1/SpBtns/SpFreeBtn"), {this, &UIHeroView::OnClickFreeBtn});
  OnClick(P(kDetailsPanel, "Part1/Line1/SpBtns/SpBuyBtn"), {this, &UIHeroView::OnClickBuyBtn});
  // LeftTime only displays the time that is left, so it must not answer to clicks.
  SetInteractable(P(kDetailsPanel, "Part1/Line1/SpBtns/LeftTime"), false);
  // Filled in slot order, because RefreshDetails finds the button of a slot by its place in
  // collectBtns.
  for (int slot = 0; slot < kCollectSlots; ++slot) {
    collectBtns.push_back(
        Make<CollectButton>(Child(P(kDetailsPanel, Format("Part1/Line3/Collects/Collect{0}", slot))), *this, slot));
  }
  OnClick(P(kDetailsPanel, "Part2/ShowUpgrade"), {this, &UIHeroView::OnShowUpgrade});
  // Only the skill text depends on showMore, so RefreshSkill is enough and the rest of the panel
  // is left alone.
  OnClick(P(kDetailsPanel, "Part3/Desc/Detailed"), {this, [this] {
                                                      showMore = !showMore;
                                                      RefreshSkill();
                                                    }});
  // Another template: RefreshSkin sets the active state of its clones one by one.
  Child(P(kSkinPanel, "Scroll View/Content/UIHeroSkin"))->SetActive(false);
  OnClick(P(kSkinPanel, "Use"), {this, &UIHeroView::OnClickUseSkinBtn});
  OnClick(P(kSkinPanel, "Gain"), {this, &UIHeroView::OnClickGainSkinBtn});
  OnClick("Panel/Upgrade", {this, &UIHeroView::OnHideUpgrade});
  // Template for the receipt rows, whose clones are switched on and off by ReceiptItem::SetActive.
  Child(P(kReceipts, "Scroll View/Content/UIReceiptInfo"))->SetActive(false);
  OnClick(P(kReceipts, "CommitAll"), {this, &UIHeroView::OnCommitAll});
  OnClick(P(kUpgrading, "Btns/UpgradeBtn"), {this, &UIHeroView::OnClickUpgradeHero});
  OnClick(P(kUpgrading, "Btns/UIVideoButton"), {this, &UIHeroView::OnClickAdHero});
}

// May be called before a hero is chosen, so fixed labels come first and the hero's own texts only
// when there is one.
void UIHeroView::RefreshLocalization() {
  SetLocalized("Panel/Frame/Hero/Sheet/Details/Text", "英雄界面内容10");
  SetLocalized("Panel/Frame/Hero/Sheet/Skin/Text", "英雄界面内容");
  SetLocalized(P(kSkinPanel, "Use"), "按钮使用");
  SetLocalized(P(kDetailsPanel, "Part2/ShowUpgrade"), "英雄界面内容11");
  SetLocalized(P(kDetailsPanel, "Part2/Text"), "英雄界面内容11");
  SetLocalized(P(kReceipts, "CommitAll"), "英雄界面内容15");
  SetLocalized(P(kReceipts, "ReceiptDesc"), "英雄界面内容5");
  SetLocalized(P(kUpgrading, "Text1"), "英雄界面内容12");
  SetLocalized(P(kUpgrading, "Text2"), "英雄界面内容13");
  SetLocalized("Panel/Upgrade/Middle/Text", "弹框英雄升级界面标题");
  // Rows that exist already need the new language here; rows built later get the label in
  // RefreshReceipt.
  for (const Ptr<ReceiptItem>& item : uiReceipts) item->SetLocalized("Commit", "英雄界面内容14");
  // RefreshUI reads heroData without a check, so it must not run before the first hero is loaded.
  // It also hides the upgrade panel, so a change of language closes that panel if it is open.
  if (heroData) RefreshUI();
}

// A map without heroes, or an altar that has gone, leaves nothing to show: the panel closes.
void UIHeroView::OnOpen(const Ptr<IUIModel>& args) {
  if (!HandleModel(args)) {
    CloseView();
    return;
  }
  // Must come before RefreshUI, which draws from the fields set here.
  RefreshData();
  RefreshUI();
  OnChangePanel(PanelType::DETAILS);
  Get<UIAuthorizationTipsButton>("Panel/Frame/Hero/UIAuthorizationTipsButton")->ShowOrNot(UIDefine::UIHeroView);
}

// Gathers the map's heroes, then chooses one. Without a model it takes the first; with a model it
// takes the hero whose altar has the model's table id, or else the one last looked at. Returns
// false when there are no heroes or the altar of the hero it fell back to cannot be found.
bool UIHeroView::HandleModel(const Ptr<IUIModel>& args) {
  heroDatas.clear();
  // Cleared first, so that a question nobody answers leaves null and not the data of an earlier
  // opening.
  heroInfoData = nullptr;
  // The answer is used on the next lines, so the handler has to call back before Notify returns.
  Notify(MSG_HERO_INFO_DATA, Action<Ptr<HeroInfoData>>(this, [this](Ptr<HeroInfoData> data) { heroInfoData = data; }));
  if (heroInfoData) {
    // The order of the configs becomes the order of heroDatas, and heroIndex counts in that order.
    for (const auto& [type, config] : HeroConfig::HeroConfigs()) {
      if (const Ptr<HeroItemData> hero = heroInfoData->GetItemData(type)) heroDatas.push_back(hero);
    }
  }
  if (heroDatas.empty()) return false;
  const Ptr<UIHeroModel> model = args.As<UIHeroModel>();
  if (!model) {
    RefreshHeroIndex(0);
    return heroParam.spriteId >= 0;
  }
  const std::optional<int> tableId = TryParseInt(model->tableId);
  // Without a match heroIndex keeps its value, so the hero of the last opening is used again.
  for (size_t i = 0; i < heroDatas.size(); ++i) {
    if (tableId && heroDatas[i]->altarTableId == *tableId) heroIndex = static_cast<int>(i);
  }
  // An index kept from another map may lie beyond this one's heroes.
  heroIndex = std::clamp(heroIndex, 0, static_cast<int>(heroDatas.size()) - 1);
  // Reached when the id is no number or belongs to none of the heroes. With altars 101 and 205 and
  // an id of 300, the kept hero's own altar is looked up instead.
  if (!tableId || heroDatas[heroIndex]->altarTableId != *tableId) {
    RefreshHeroIndex(heroIndex);
    return heroParam.spriteId >= 0;
  }
  // The opener already knows the altar, so its sprite and instance ids are taken over without a
  // search.
  SetAltar(*tableId, model->spriteId, model->instanceId);
  return true;
}

// Moves only heroIndex and heroParam. The caller has to look at heroParam.spriteId and then call
// RefreshData to bring heroData along. heroDatas must not be empty, as the upper bound of the
// clamp would then be -1, below the lower one.
void UIHeroView::RefreshHeroIndex(int index) {
  heroIndex = std::clamp(index, 0, static_cast<int>(heroDatas.size()) - 1);
  const Ptr<HeroItemData>& hero = heroDatas[heroIndex];
  const Ptr<BaseSprite> sprite = heroInfoData ? heroInfoData->GetSprite(hero->altarTableId) : nullptr;
  const Ptr<NormalArticle> altar = sprite.As<NormalArticle>();
  // A sprite id of -1 is the sign for "no altar found", and callers test for it.
  SetAltar(hero->altarTableId, altar ? altar->SpriteID() : -1, altar ? altar->ArticleData().altarID : 0);
}

// Sets all of heroParam at once, so that the group and the top level flag cannot belong to a
// different altar than the ids.
void UIHeroView::SetAltar(int tableId, int spriteId, int instanceId) {
  heroParam.tableId = ToText(tableId);
  heroParam.spriteId = spriteId;
  heroParam.instanceId = instanceId;
  const TableRow row = Altar(heroParam.tableId);
  heroParam.groupId = row.Int("ReceiptGroup", -1);
  // The text "-1" marks the last level: there is no further article to upgrade to.
  heroParam.levelMax = row.Text("ExpUpgradeID") == "-1";
}

// Loads what belongs to the hero at heroIndex. It relies on heroParam for the receipt group and
// the altar's instance, so that must be set first.
void UIHeroView::RefreshData() {
  heroData = heroDatas[heroIndex];
  heroConfig = HeroConfig::Configs(heroData->heroType);
  // skinIndex is the skin being looked at, not the one worn. It starts from the worn skin whenever
  // a hero is loaded.
  skinIndex = heroData->skin;
  receiptOrder.clear();
  for (const auto& [id, info] : ReceiptConfig::GetReceiptGroup(heroParam.groupId)->csvData) receiptOrder.push_back(id);
  // Stays null without a player. RefreshReceipt then hides the rows, and both commit handlers
  // return at once.
  receiptItemData = nullptr;
  if (const Ptr<Player>& player = Server().player; player && player->receiptProxy) {
    receiptItemData = player->receiptProxy->PrepareReceipts(heroParam.instanceId, heroParam.groupId);
  }
}

// Redraws from the fields without loading the hero again. Through RefreshUpgrade it also hides the
// upgrade panel.
void UIHeroView::RefreshUI() {
  RefreshPortraits();
  RefreshDetails();
  RefreshUpgrade();
  RefreshSkin();
  RefreshDisplay();
}

int UIHeroView::CreatureId() const { return Altar(heroParam.tableId).Int("CreatureID", -1); }

void UIHeroView::RefreshPortraits() {
  const Ref<Node> content = Child("Panel/Frame/Hero/Portraits");
  const Ref<Node> prefab = Child("Panel/Frame/Hero/Portraits/UIPortrait");
  // Portraits are made once for all configured heroes, whether the map has them or not, so later
  // openings only change their looks.
  if (!initPortrait) {
    initPortrait = true;
    for (const auto& [type, config] : HeroConfig::HeroConfigs()) {
      const Ref<Node> node = prefab->Clone(content);
      node->SetActive(true);
      uiPortraits.push_back(Make<Portrait>(node, *this, *config));
    }
  }
  // A hero that the map does not have shows the template's picture.
  const std::string unowned = "ui_icon_lock";
  for (const Ptr<Portrait>& portrait : uiPortraits) {
    const bool owned =
        std::ranges::any_of(heroDatas, [&](const auto& hero) { return hero->heroType == portrait->heroType; });
    portrait->Refresh(owned, portrait->heroType == heroData->heroType, unowned);
  }
}

// Has three outcomes: a hero of this map is loaded and drawn, the hero already shown is left as it
// is, and a configured hero that the map lacks only brings up a tip.
void UIHeroView::OnClickPotrait(int heroType) {
  for (size_t i = 0; i < heroDatas.size(); ++i) {
    if (heroDatas[i]->heroType != heroType) continue;
    // Loading the same hero again would throw away the skin the player is looking at.
    if (static_cast<int>(i) == heroIndex) return;
    RefreshHeroIndex(static_cast<int>(i));
    if (heroParam.spriteId < 0) return;  // its altar is not on this map
    RefreshData();
    RefreshUI();
    return;
  }
  if (const HeroConfig* config = HeroConfig::Configs(heroType)) {
    UICommonTools::GetInstance().ShowCommonTips(Localize(config->HeadIconKey));
  }
}

// Redraws the details page: level, SP, collect preferences, skill and buff time. The level is that
// of the altar's article, while SP and likings come from the creature its row names.
void UIHeroView::RefreshDetails() {
  const TableRow altar = Altar(heroParam.tableId);
  const TableRow creature("table_creature", CreatureId());
  const int level = altar.Int("ArticleLevel", 1);
  // Raised to at least 1, as it is a divisor. Level 3 of 10 fills the slider to 0.3 and reads
  // "3/10".
  const int maxLevel = std::max(1, BaseConfig(kMaxLevelRow).Int("Parameter1", 1));
  SetProgress(P(kDetailsPanel, "Part2/Slider"), static_cast<float>(level) / static_cast<float>(maxLevel));
  SetText(P(kDetailsPanel, "Part2/Slider/Info"), Format("{0}/{1}", level, maxLevel));

  const std::string spBtns = P(kDetailsPanel, "Part1/Line1/SpBtns/");
  const bool freeRunning = heroData->useFreeSpUnlimited && heroData->spUnlimitedTime > 0;
  // Unlimited SP hides both buttons, and the time left shows only for the free period. Otherwise
  // the free button is offered until it has been used, and the buy button after that.
  if (heroData->buySpUnlimited || freeRunning) {
    Hide(spBtns + "SpFreeBtn");
    Hide(spBtns + "SpBuyBtn");
    SetLocalized(P(kDetailsPanel, "Part1/Line1/TextProp1"), "英雄界面内容9");
    Show(spBtns + "LeftTime", freeRunning);
    if (freeRunning) {
      SetText(spBtns + "LeftTime", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR,
                                                          static_cast<int>(heroData->spUnlimitedTime)));
    }
  } else {
    Hide(spBtns + "LeftTime");
    Show(spBtns + "SpBuyBtn", heroData->useFreeSpUnlimited);
    Show(spBtns + "SpFreeBtn", !heroData->useFreeSpUnlimited);
    if (heroData->useFreeSpUnlimited) {
      // The same field is the price charged in OnClickBuyBtn, so the label and the payment agree.
      SetText(spBtns + "SpBuyBtn/Text", heroConfig ? heroConfig->ActionSwitchParam : 0);
      SetLocalized(spBtns + "SpBuyBtn/Text1", "英雄界面内容3");
    } else {
      // HeroExperience is used as seconds here: 5400 is shown as 1.5 hours.
      const float hours = heroConfig ? static_cast<float>(heroConfig->HeroExperience) / 3600.0f : 0.0f;
      SetLocalized(spBtns + "SpFreeBtn", "英雄界面内容2", Format("{0:N1}", hours));
    }
    // SP lives on the hero's own sprite, so the search goes by the creature's table id and not the
    // altar's. If it is not found, 0 is shown.
    const Ptr<BaseSprite> sprite = heroInfoData ? heroInfoData->GetSprite(heroData->creatureTableId) : nullptr;
    const Ptr<CharacterSprite> hero = sprite.As<CharacterSprite>();
    SetLocalized(P(kDetailsPanel, "Part1/Line1/TextProp1"), "英雄界面内容7", hero ? hero->CharacterData->SP : 0,
                 creature.Int("SP", 0));
  }
  SetLocalized(P(kDetailsPanel, "Part1/Line3/TextProp3"), "英雄界面内容8");

  for (int slot = 0; slot < kCollectSlots; ++slot) {
    if (!heroConfig || slot >= static_cast<int>(heroConfig->CollectConfigs.size())) continue;
    const HeroConfig::CollectConfig& collect = heroConfig->CollectConfigs[slot];
    // Slots that open by another condition than the hero's level are not redrawn here.
    if (collect.Switch != HeroConfig::CollectConfig::CollectSwitchType::HERO_LEVEL) continue;
    // Columns count from 1 and slots from 0, so slot 0 reads Tendency1.
    const int tendency = creature.Int(Format("Tendency{0}", slot + 1), 0);
    collectBtns[slot]->Refresh(tendency, level, collect.Param);
    // Marks the saved preference without a tip, since tips belong to clicks.
    collectBtns[slot]->SetSelected(tendency == heroData->collectPreference, false);
  }

  RefreshSkill();

  const std::string buff = P(kDetailsPanel, "Part3/BuffSlider");
  // A SkillCD of -1 means that the skill has no timed buff, so the whole bar goes.
  if (!heroConfig || heroConfig->SkillCD == -1) {
    Hide(buff);
    return;
  }
  // Fills three fields from the answer, which is drawn right below, so the handler must reply
  // before Notify returns. The last value of the answer is not used.
  Notify(MSG_SPRITE_HERO_BUFF_STATE, heroData->heroType,
         Action<float, float, int, int>(this, [this](float time, float maxTime, int times, int) {
           buffTime = time;
           buffMaxTime = maxTime;
           buffLeftCount = Localize("英雄界面内容19", times);
         }));
  Show(buff);
  // The test keeps a maximum of 0 from dividing. With 30 of 120 left, the bar is filled to 0.25.
  SetProgress(buff, buffMaxTime > 0 ? std::clamp(buffTime / buffMaxTime, 0.0f, 1.0f) : 0.0f);
  SetText(buff + "/Info",
          TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::HAVE_HOUR, static_cast<int>(std::max(buffTime, 0.0f))));
  SetText(buff + "/BuffCount", buffLeftCount);
}

// Puts the same text into either the short or the long node and empties the other, so that
// switching showMore never shows both.
void UIHeroView::RefreshSkill() {
  const int buffId = TableRow("table_creature", CreatureId()).Int("Buff1", 0);
  const std::string image = BuffHelp::GetBuffCsv(ToText(buffId), "BuffImage");
  // Without a picture for the buff, the icon drawn before stays.
  if (!image.empty()) SetSprite(P(kDetailsPanel, "Part3/Icon/img_Icon"), image);
  const std::string desc = Localize(BuffHelp::GetBuffCsv(ToText(buffId), "BuffNameKey")) +
                           Localize(BuffHelp::GetBuffCsv(ToText(buffId), "BuffDescriptKey"));
  SetText(P(kDetailsPanel, "Part3/Desc/LessText"), showMore ? std::string() : desc);
  SetText(P(kDetailsPanel, "Part3/Desc/MoreText"), showMore ? desc : std::string());
  SetLocalized(P(kDetailsPanel, "Part3/Desc/Detailed"), showMore ? "英雄界面内容21" : "英雄界面内容20");
}

// The free period can be started once per hero: the flag set here makes later calls return, and
// RefreshDetails then swaps the free button for the countdown.
void UIHeroView::OnClickFreeBtn() {
  if (!heroData || !heroConfig || heroData->useFreeSpUnlimited) return;
  heroData->useFreeSpUnlimited = true;
  heroData->spUnlimitedTime = static_cast<float>(heroConfig->HeroExperience);
  RefreshDetails();
}

// Opens the payment pop-up and changes nothing itself; the hero is altered only in the callback,
// once paid is true.
void UIHeroView::OnClickBuyBtn() {
  if (!heroData || !heroConfig) return;
  const auto model = Make<UIPureTextPopUpModel>(UIPureTextPopUpModel::SubType::SHOW_TIP);
  model->title = Localize("购买英雄无限行动力弹窗标题");
  model->desc = Localize("弹窗购买英雄无限行动力内容", heroConfig->ActionSwitchParam);
  model->payType = 8;  // diamonds
  model->payValue = static_cast<float>(heroConfig->ActionSwitchParam);
  // The report tells the heroes apart by their place in heroDatas: the first one, or another.
  model->CoinObtainPath = heroIndex == 0 ? BI::ObtainPath::开启英雄1无限体力 : BI::ObtainPath::开启英雄2无限体力;
  // Keeps the hero the pop-up was opened for. heroData may point to another one by the time the
  // player pays.
  const Ptr<HeroItemData> hero = heroData;
  model->AddButtonCB(PopUpButtonType::BUY, {this, [this, hero](bool paid) {
                                              if (!paid || hero->buySpUnlimited) return;
                                              hero->buySpUnlimited = true;
                                              // Redraws only if that hero is still the one on
                                              // show; otherwise the next RefreshDetails for it
                                              // will pick up the change.
                                              if (hero == heroData) RefreshDetails();
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, model.As<UIPopUpBaseModel>());
}

// Marks the pressed slot, shows its tip and clears the tips of the others. The liking is written
// to the hero's record at once, without a confirm step.
void UIHeroView::OnChangeCollect(int slot, int tendency) {
  for (const Ptr<CollectButton>& button : collectBtns)
    button->SetSelected(button->index == slot, button->index == slot);
  heroData->collectPreference = tendency;
  // The choice is free, so the reported cost is 0; a paid upgrade reports its price through the
  // same method.
  SendHeroBI(0);
}

// Reports the hero's state as it is at the call, so it must run after the change it is to report.
void UIHeroView::SendHeroBI(int cost) const {
  Notify(MSG_BI_EVENT_HERO, heroData->heroType, heroData->altarTableId, heroData->useFreeSpUnlimited,
         heroData->buySpUnlimited, heroData->collectPreference, cost);
}

// The frame time is not needed, as the buttons measure their tips against the real clock.
void UIHeroView::Update(float) {
  for (const Ptr<CollectButton>& button : collectBtns) button->Update();
}

void UIHeroView::OnChangePanel(PanelType type) {
  const std::pair<const char*, PanelType> tabs[] = {{"Panel/Frame/Hero/Sheet/Details", PanelType::DETAILS},
                                                    {"Panel/Frame/Hero/Sheet/Skin", PanelType::SKIN}};
  for (const auto& [path, panel] : tabs) {
    const bool selected = panel == type;
    // The open tab is disabled, so it cannot be pressed a second time.
    SetInteractable(path, !selected);
    SetSprite(path, selected ? "ui_button_orange" : "ui_button_cream");
    Get<platform::Text>(std::string(path) + "/Text")->SetColor(selected ? kSelectedColor : kUnselectedColor);
  }
  Show("Panel/Frame/Hero/Panels/DetailsPanel", type == PanelType::DETAILS);
  Show("Panel/Frame/Hero/Panels/SkinPanel", type == PanelType::SKIN);
  // Only the skin tab is reported. OnOpen comes here with DETAILS, so opening the panel sends no
  // click.
  if (type == PanelType::SKIN) BIEventHelper::SendClickBtnEvent(BI::BIButtonType::HeroSkin);
}

// Draws the skin list and the buttons for the skin at skinIndex. An owned skin can be put on
// unless it is worn; any other shows the gain button and the condition that unlocks it.
void UIHeroView::RefreshSkin() {
  const int count = heroConfig ? heroConfig->SkinCount : 0;
  const Ref<Node> prefab = Child(P(kSkinPanel, "Scroll View/Content/UIHeroSkin"));
  // Items are added and never removed, as they are shared by all heroes; the ones too many are
  // hidden further down.
  while (static_cast<int>(uiSkins.size()) < count) {
    uiSkins.push_back(Make<SkinItem>(prefab->Clone(prefab->Parent()), *this, static_cast<int>(uiSkins.size())));
  }
  // Skin 0 belongs to a hero from the start, even if ownSkins does not list it.
  const auto owned = [&](int k) { return k == 0 || std::ranges::count(heroData->ownSkins, k) > 0; };
  // LEVEL_STARS compares all the player's stars with Param2. CAMP_STARS takes the chapter from
  // Param1: with values 2 and 15, chapter 2 needs 15 stars. Any other condition cannot be met
  // here.
  const auto unlockable = [&](int k) {
    if (owned(k)) return true;
    const HeroConfig::SkinConfig& skin = heroConfig->SkinConfigs[k];
    const Ptr<Player>& player = Server().player;
    if (skin.Switch == HeroConfig::SkinConfig::SkinSwitchType::LEVEL_STARS) {
      return player && player->levelControl && player->levelControl->Data().GetTotalStar() >= skin.Param2;
    }
    if (skin.Switch == HeroConfig::SkinConfig::SkinSwitchType::CAMP_STARS) {
      return player && player->outpost && player->outpost->ChapterStars(skin.Param1) >= skin.Param2;
    }
    return false;
  };
  int ownedCount = 0;
  for (const Ptr<SkinItem>& item : uiSkins) {
    const int k = item->index;
    // After a hero with 5 skins, one with 3 leaves items 3 and 4 hidden. Without a config count is
    // 0, so the test ends before heroConfig is read.
    const bool shown = k < count && k < static_cast<int>(heroConfig->SkinConfigs.size());
    item->Root()->SetActive(shown);
    if (!shown) continue;
    if (owned(k)) ++ownedCount;
    item->SetSprite("Figure", heroConfig->SkinConfigs[k].HeadResource);
    item->Get<platform::Image>("Figure")->SetColor(owned(k) ? kOwnColor : kUnownColor);
    // "Used" marks the skin worn and "Selected" the one being looked at; they can be two different
    // items.
    item->Show("Used", k == heroData->skin);
    item->Show("Selected", k == skinIndex);
  }
  SetText("Panel/Frame/Hero/Display/SkinCount/Text", Format("{0}/{1}", ownedCount, count));
  if (!heroConfig || skinIndex < 0 || skinIndex >= static_cast<int>(heroConfig->SkinConfigs.size())) return;
  if (owned(skinIndex)) {
    SetText(P(kSkinPanel, "SkinDesc"), "");
    Hide(P(kSkinPanel, "Gain"));
    Show(P(kSkinPanel, "Use"), skinIndex != heroData->skin);
    return;
  }
  const bool canGain = unlockable(skinIndex);
  Hide(P(kSkinPanel, "Use"));
  Show(P(kSkinPanel, "Gain"));
  // The button stays visible but disabled until the condition is met, so the player sees that the
  // skin can be gained.
  SetInteractable(P(kSkinPanel, "Gain"), canGain);
  SetLocalized(P(kSkinPanel, "Gain"), canGain ? "按钮可解锁" : "按钮未解锁");
  const HeroConfig::SkinConfig& skin = heroConfig->SkinConfigs[skinIndex];
  if (skin.Switch == HeroConfig::SkinConfig::SkinSwitchType::CAMP_STARS) {
    // The chapter's name has its own text key, built from Param1: 2 gives 营地2名称.
    SetLocalized(P(kSkinPanel, "SkinDesc"), "英雄界面内容17", Localize(Format("营地{0}名称", skin.Param1)),
                 skin.Param2);
  } else if (skin.Switch == HeroConfig::SkinConfig::SkinSwitchType::LEVEL_STARS) {
    SetLocalized(P(kSkinPanel, "SkinDesc"), "英雄界面内容18", skin.Param2);
  } else {
    SetText(P(kSkinPanel, "SkinDesc"), "");
  }
}

// Only a preview. The hero's record keeps the worn skin until the use button is pressed.
void UIHeroView::OnChangeSkin(int index) {
  skinIndex = index;
  RefreshSkin();
  RefreshDisplay();
}

void UIHeroView::OnClickUseSkinBtn() {
  // The event must be filled before heroData->skin changes, since two of its values are the old
  // skin.
  BIParameters skin;
  skin.Set("hero_type", ToText(heroData->heroType));
  skin.Set("hero_skinnow", ToText(heroData->skin));
  skin.Set("hero_skinbefore", ToText(heroData->skin));
  skin.Set("hero_skinafter", ToText(skinIndex));
  Notify(MSG_BI_EVENT, std::string("Hero_skin"), skin);
  heroData->skin = skinIndex;
  RefreshSkin();
  RefreshDisplay();
  // Sent after the record is changed, so that a listener reading it finds the new skin.
  Notify(MSG_HERO_CHANGE_SKIN, heroData->heroType);
}

void UIHeroView::OnClickGainSkinBtn() {
  // The check keeps a skin from being listed twice when the button is pressed again.
  if (std::ranges::count(heroData->ownSkins, skinIndex) == 0) heroData->ownSkins.push_back(skinIndex);
  RefreshSkin();
  RefreshDisplay();
  BIParameters skin;
  skin.Set("hero_type", ToText(heroData->heroType));
  // Gaining a skin does not put it on, so all three values are the skin still worn.
  for (const char* key : {"hero_skinnow", "hero_skinbefore", "hero_skinafter"}) skin.Set(key, ToText(heroData->skin));
  Notify(MSG_BI_EVENT, std::string("Hero_skin"), skin);
}

// Draws the name and the animated figure of the skin at skinIndex, which need not be the one worn.
void UIHeroView::RefreshDisplay() {
  SetText("Panel/Frame/Hero/Middle/Text", Localize(TableRow("table_creature", CreatureId()).Text("NameKey")));
  const HeroConfig::SkinConfig* skin = heroConfig ? HeroConfig::FindSkin(heroConfig->HeroType, skinIndex) : nullptr;
  // The same figure is not loaded again, as that would restart its animation on each refresh.
  // lastSpineRes has to follow what stands under SpineRoot.
  if (!skin || skin->Resource == lastSpineRes) return;
  const Ref<Node> spineRoot = Child("Panel/Frame/Hero/Display/SpineRoot");
  // The old figure goes first, or the new one would be added beside it.
  for (const Ref<Node>& child : spineRoot->ChildList()) child->Destroy();
  lastSpineRes = skin->Resource;
  spineUIController->LoadResources(lastSpineRes, spineRoot);
  spineUIController->SetAnimation("idle", true);
  const Ref<Node> effectRoot = Child("Panel/Frame/Hero/Display/EffectRoot");
  for (const Ref<Node>& child : effectRoot->ChildList()) child->Destroy();
  if (!skin->VerticalEffect.empty()) platform::Scene::Instantiate(skin->VerticalEffect, effectRoot);
}

// The upgrade panel.

void UIHeroView::RefreshUpgrade() {
  SetInteractable(P(kDetailsPanel, "Part2/ShowUpgrade"), !heroParam.levelMax);
  Hide("Panel/Upgrade");
  RefreshReceipt();
  RefreshUpgrading();
  RefreshAd();
}

void UIHeroView::OnShowUpgrade() {
  if (heroParam.levelMax) return;
  // Counts may have changed since the last draw. RefreshUpgrade hides the panel, so Show must
  // follow it.
  RefreshUpgrade();
  Show("Panel/Upgrade");
}

void UIHeroView::OnHideUpgrade() { Hide("Panel/Upgrade"); }

// Type 1 is counted among the articles on the map, and the four currency types are read from the
// player's coins. An unknown type gives 0 and so can never be committed. A new type has to be
// added in RefreshReceipt and UseCount as well.
int UIHeroView::GetHasCount(const ReceiptInfo& receipt) const {
  const Ptr<Player>& player = Server().player;
  switch (receipt.ArticleType) {
    case 1: {
      // Only what may be handed in counts: an article that may not stays on the map, and would be paid for by none.
      const GameServer& server = Server();
      if (!server.spriteProxy) return 0;
      int count = 0;
      for (const Ptr<NormalArticle>& article : server.spriteProxy->GetAllNormalArticle()) {
        if (article->TableID() != receipt.Article || article->MonitorDead()) continue;
        if (server.handleProxy &&
            !server.handleProxy->IsSpriteValidHandle(article->SpriteID(), article->SpriteType(), "OrderFrom")) {
          continue;
        }
        ++count;
      }
      return count;
    }
    case 1000: return player ? player->coin->Gold_Totle() : 0;
    case 1001: return player ? player->coin->Ore_Totle() : 0;
    case 1002: return player ? player->coin->Diamond() : 0;
    case 1018: return player ? player->coin->HeroEXP() : 0;
    default: return 0;
  }
}

// With 4 of 10 handed in, a receipt of CommitType 1 needs the remaining 6 at once, while another
// type can take a single one.
bool UIHeroView::CanCommit(const ReceiptInfo& receipt, const ReceiptInfoData& record) const {
  if (record.IsComplete()) return false;
  const int has = GetHasCount(receipt);
  return receipt.CommitType == 1 ? has >= receipt.Number - record.commitCount : has > 0;
}

// Reuses the rows, adding some when the group is longer than any before. Which buttons can be
// pressed is decided by CanCommit, the same rule for single rows and, through any, for the button
// that commits all.
void UIHeroView::RefreshReceipt() {
  const Ref<Node> prefab = Child(P(kReceipts, "Scroll View/Content/UIReceiptInfo"));
  while (uiReceipts.size() < receiptOrder.size()) {
    const Ptr<ReceiptItem> item = Make<ReceiptItem>(prefab->Clone(prefab->Parent()), *this);
    item->SetLocalized("Commit", "英雄界面内容14");
    uiReceipts.push_back(item);
  }
  bool any = false;
  const auto& infos = ReceiptConfig::GetReceiptGroup(heroParam.groupId)->csvData;
  for (size_t k = 0; k < uiReceipts.size(); ++k) {
    const Ptr<ReceiptItem>& item = uiReceipts[k];
    // Rows beyond this group, or all of them without records, are hidden and lose their old
    // receipt.
    if (k >= receiptOrder.size() || !receiptItemData) {
      item->SetActive(false, {}, nullptr);
      continue;
    }
    const ReceiptInfo& info = infos.At(receiptOrder[k]);
    const Ptr<ReceiptInfoData> record = receiptItemData->GetReceiptInfoData(info.Id);
    item->SetActive(true, info, record);
    if (info.ArticleType == 1) {
      item->SetItem("BG/Icon", info.Article);
    } else if (info.ArticleType == 1000 || info.ArticleType == 1001 || info.ArticleType == 1002 ||
               info.ArticleType == 1018) {
      item->SetItem("BG/Icon", info.IconRes);
    }
    item->SetText("Slider/Text", Format("{0}/{1}", record->commitCount, info.Number));
    // A receipt that asks for nothing counts as full, which also avoids dividing by 0.
    item->SetProgress(
        "Slider",
        info.Number > 0
            ? std::clamp(static_cast<float>(record->commitCount) / static_cast<float>(info.Number), 0.0f, 1.0f)
            : 1.0f);
    item->Show("Done", record->IsComplete());
    item->Show("Commit", !record->IsComplete());
    const bool can = CanCommit(info, *record);
    item->SetInteractable("Commit", can);
    any = any || can;
  }
  SetInteractable(P(kReceipts, "CommitAll"), any);
}

// Hands in what the player has. With 4 of 10 in, having 8 takes 6 and completes the receipt.
// Having 3 takes all 3 and makes it 7 if CommitType is 0, and changes nothing if it is 1.
void UIHeroView::OnCommit(const ReceiptInfo& receipt, const Ptr<ReceiptInfoData>& record, bool checkLevelUp,
                          bool closeView) {
  if (!record || record->IsComplete() || !receiptItemData) return;
  const int has = GetHasCount(receipt);
  if (has < 1) return;
  // Worked out before commitCount is raised, because UseCount below still needs the old
  // difference.
  const int missing = receipt.Number - record->commitCount;
  if (has >= missing) {
    // The record is completed before AllComplete is asked, so that this receipt counts in the
    // answer.
    record->commitCount = receipt.Number;
    record->state = static_cast<int>(ReceiptState::CD);
    BIParameters task;
    task.Set("orderid", ToText(receipt.Id));
    task.Set("operation", "1");
    task.Set("refresh_cost", "0");
    task.Set("advance", Format("{0}/{1}", receipt.Number, receipt.Number));
    task.Set("time_consume", ToText(TimeHelper::GetTimeStamp(false)));
    Notify(MSG_BI_EVENT, std::string("Hero_task"), task);
    // OnCommitAll passes false and sends the level up itself, so that it goes out once.
    if (checkLevelUp && receiptItemData->AllComplete()) {
      Notify(MSG_HERO_LEVEL_UP, heroParam.instanceId, Altar(heroParam.tableId).Text("ExpUpgradeID"));
    }
    UseCount(missing, receipt);
  } else if (receipt.CommitType == 0) {
    record->commitCount += has;
    UseCount(has, receipt);
  }
  // A partial commit closes the view too. The early returns above leave it open, as nothing was
  // handed in.
  if (closeView) CloseView();
}

// A receipt that is complete already is skipped, so that it is neither handed in nor reported twice.
void UIHeroView::OnCommitAll() {
  if (!receiptItemData) return;
  const auto& infos = ReceiptConfig::GetReceiptGroup(heroParam.groupId)->csvData;
  // Receipts that ask for the same thing are served in this order, each one counting anew what is
  // there.
  for (const int id : receiptOrder) {
    const Ptr<ReceiptInfoData> record = receiptItemData->GetReceiptInfoData(id);
    if (record->IsComplete()) continue;
    // Both flags are false because the level up and the closing come once, after the last receipt.
    OnCommit(infos.At(id), record, false, false);
  }
  if (receiptItemData->AllComplete()) {
    Notify(MSG_HERO_LEVEL_UP, heroParam.instanceId, Altar(heroParam.tableId).Text("ExpUpgradeID"));
  }
  CloseView();
}

// Takes away what OnCommit has just booked: currencies through CoinHelper, articles one by one
// from the map. count must not exceed what GetHasCount gave, or the loop ends with some still
// owed.
void UIHeroView::UseCount(int count, const ReceiptInfo& receipt) {
  if (receipt.ArticleType == 1000 || receipt.ArticleType == 1001 || receipt.ArticleType == 1002 ||
      receipt.ArticleType == 1018) {
    CoinHelper::OperationNumber(receipt.ArticleType, count, MonitorOperation::Minus, BI::ObtainPath::订单);
    return;
  }
  if (receipt.ArticleType != 1) return;
  const GameServer& server = Server();
  if (!server.spriteProxy) return;
  // Needed only as the target of the flying picture. Without the altar the articles are still used
  // up, but nothing flies.
  const Ptr<BaseSprite> altar = server.spriteProxy->GetSprite(heroParam.spriteId);
  const std::string image = TableRow("table_article", receipt.Article).Text("Image");
  for (const Ptr<NormalArticle>& article : server.spriteProxy->GetAllNormalArticle()) {
    if (count < 1) break;
    // The filter must match the one in GetHasCount, so that exactly the articles counted there can
    // be taken here.
    if (article->TableID() != receipt.Article || article->MonitorDead()) continue;
    if (server.handleProxy &&
        !server.handleProxy->IsSpriteValidHandle(article->SpriteID(), article->SpriteType(), "OrderFrom")) {
      continue;
    }
    // Read before Dying, as the picture has to start from where the article stood.
    const Vec3 from = article->Position();
    article->Dying();
    --count;
    if (altar) ReceiptRender::GetInstance().AddSprite(receipt.ArticleEffect, image, from, altar->Position());
  }
}

void UIHeroView::RefreshUpgrading() {
  // Reset first, so that an altar which does not answer counts as not upgrading.
  state = 0;
  Notify(MSG_SPRITE_ALTAR_STATE, heroParam.spriteId, Action<int64_t>(this, [this](int64_t value) { state = value; }));
  const bool upgrading = state == ARTICLE_FUNCTION_ALTAR_UPGRADE;
  // The receipts and the running upgrade take each other's place, so one of the two is shown.
  Show(P(kReceipts, ""), !upgrading);
  Show(P(kUpgrading, ""), upgrading);
  if (!upgrading || !Server().altarProxy) return;
  const AltarItem& item = Server().altarProxy->GetItem(heroParam.spriteId);
  // Kept for later: RefreshAd compares the time left, and OnClickUpgradeHero takes the price and
  // the finishing action.
  upgradePA = item.Progress();
  upgradeCRN = item.CompleteRightNow();
  // A total of 0 gives an empty bar and no division. With 30 of 120, the bar stands at 0.25.
  SetProgress(
      P(kUpgrading, "Upgrade"),
      upgradePA.totalNum > 0
          ? std::clamp(static_cast<float>(upgradePA.currentNum) / static_cast<float>(upgradePA.totalNum), 0.0f, 1.0f)
          : 0.0f);
  SetText(P(kUpgrading, "Upgrade/Info"), Localize("英雄界面内容4", TimeHelper::ConvertToHMS(upgradePA.currentNum)));
  SetText(P(kUpgrading, "Btns/UpgradeBtn"), upgradePA.price);
}

void UIHeroView::RefreshAd() {
  const int advert = BaseConfig(kAdvertRow).Int("Parameter1", 0);
  AdSystem& ads = AdSystem::GetInstance();
  // The button needs an advert that is ready and a viewing limit not yet reached; otherwise it is
  // hidden and nothing is reported.
  const bool shown = ads.AdIsReady(advert, true) && !ads.AdIsReachUpperLimit(advert);
  Show(P(kUpgrading, "Btns/UIVideoButton"), shown);
  if (!shown) return;
  ads.NotifyBI(advert, eBI_AD_STEP::入口展示);
  const int videoTime = Altar(heroParam.tableId).Int("VideoTime", 0);
  const bool upgrading = state == ARTICLE_FUNCTION_ALTAR_UPGRADE;
  // VideoTime is in seconds. With 1800 and 3600 still to go the label is "-30m"; with 1200 to go
  // the advert covers the rest and it says "free". Before an upgrade runs, the minutes are shown.
  const std::string tip = !upgrading || videoTime < upgradePA.currentNum ? Format("-{0}m", videoTime / 60) : "free";
  Get<UIVideoButton>(P(kUpgrading, "Btns/UIVideoButton"))
      ->SetTips(UIVideoButton::eVideoButtonTipsType::PURE_TEXT, tip, advert);
}

void UIHeroView::OnClickUpgradeHero() {
  // Without a finishing action from RefreshUpgrading there is no upgrade to speed up.
  if (!upgradeCRN) return;
  const auto model = Make<UICommonPopUpModel>(UICommonPopUpModel::SubType::AWAKE_HERO);
  model->costType = 8;  // diamonds
  model->costValue = upgradePA.price;
  model->CoinObtainPath = BI::ObtainPath::英雄秒升级;
  // Action and price are copied, so that a refresh while the pop-up is open cannot change what the
  // player pays for.
  const Action<std::string> finish = upgradeCRN;
  const int price = upgradePA.price;
  model->AddButtonCB(PopUpButtonType::BUY, {this, [this, finish, price](bool paid) {
                                              if (paid) finish("");
                                              // The panel closes on either answer, but the upgrade
                                              // is finished and the price reported only after
                                              // payment.
                                              CloseView();
                                              if (paid) SendHeroBI(price);
                                            }});
  Notify(MSG_UI_OPEN_POPUPPANEL, model.As<UIPopUpBaseModel>());
}

void UIHeroView::OnClickAdHero() {
  // Only asks for the advert by message, naming the altar it is for; the view closes without
  // waiting for the outcome.
  Notify(MSG_HERO_WATCH_AD, heroParam.instanceId, BaseConfig(kAdvertRow).Int("Parameter1", 0));
  CloseView();
}

void UIHeroView::CloseView() { UIManager::GetInstance().Close(UIDefine::UIHeroView, false); }

}  // namespace fern
