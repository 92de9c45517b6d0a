/*
 * Registers the game's views with the one UIManager, folder by folder. SetUpGame runs this after
 * the components are registered and before it instantiates GameRoot, whose Awake calls Init on the
 * same manager. The views are therefore listed by the time the interface starts. A few calls take
 * no manager and sit among the others.
 */
#include "account/register_account.h"
#include "activities/register_activities.h"
#include "activitylevel/register_activitylevel.h"
#include "ads_analytics/views/ui_pretend_advert_view.h"
#include "ai/views/register_ai_views.h"
#include "app/game_setup.h"
#include "articles/bubble_big/views/ui_time_limit_pop_up_view.h"
#include "articles/miracle/views/register_miracle_views.h"
#include "articles/views/register_article_views.h"
#include "articles/work/register_work.h"
#include "assets/register_assets.h"
#include "checkin_mail/views/ui_check_in_view.h"
#include "cloudstore/register_cloudstore.h"
#include "core/register_core.h"
#include "debug/register_debug.h"
#include "heroes/register_heroes.h"
#include "homeland/register_homeland.h"
#include "hud/register_hud.h"
#include "illustration/register_illustration.h"
#include "map/register_map.h"
#include "merge/drops/register_drops.h"
#include "merge/register_merge.h"
#include "newhome/register_newhome.h"
#include "outpost/register_outpost.h"
#include "packs/register_packs.h"
#include "pass/register_pass.h"
#include "persistence/register_persistence.h"
#include "progression/register_progression.h"
#include "ranking/register_ranking.h"
#include "shop/register_shop.h"
#include "specials/flotage/views/ui_beach_reward_view.h"
#include "sprites/graphics/register_graphics.h"
#include "tasks/register_tasks.h"
#include "tutorial/register_tutorial.h"
#include "ui/core/ui_manager.h"
#include "ui/register_ui.h"

namespace fern {

void RegisterGameViews() {
  // A reference to the shared instance, not a copy: GameRoot initialises and updates this same
  // object.
  UIManager& views = UIManager::GetInstance();
  RegisterCoreViews(views);
  RegisterDebugViews(views);
  RegisterAssetViews(views);
  RegisterPersistenceViews(views);
  RegisterAccountViews(views);
  RegisterUIViews(views);
  RegisterCloudstoreViews(views);
  RegisterMergeViews(views);
  RegisterDropViews(views);
  RegisterNewhomeViews(views);
  // Homeland also has a components call, made in RegisterGameComponents. Views and components are
  // separate lists, so a folder with both needs a line in each.
  RegisterHomelandViews(views);
  RegisterTaskViews(views);
  // This call and the next take no manager, so what they register does not pass through the
  // reference held here.
  RegisterSpriteHUDViews();
  RegisterHUDWidgets();
  RegisterMapViews(views);
  RegisterProgressionViews(views);
  RegisterAIViews(views);
  RegisterSpecialViews(views);
  RegisterBubbleBigViews(views);
  RegisterArticleViews(views);
  RegisterMiracleViews(views);
  RegisterShopViews(views);
  RegisterPacksViews(views);
  // Takes no manager either. Its folder's AI functions are registered apart from this, by
  // RegisterAIFunctions.
  RegisterWorkHUD();
  RegisterAdsAnalyticsViews(views);
  RegisterTutorialViews(views);
  RegisterIllustrationViews(views);
  RegisterCheckInMailViews(views);
  RegisterActivityViews(views);
  RegisterPassViews(views);
  RegisterActivityLevelViews(views);
  RegisterRankingViews(views);
  RegisterOutpostViews(views);
  RegisterHeroViews(views);
}

}  // namespace fern
