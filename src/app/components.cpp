/*
 * Makes the game's component types known to the platform's registry, once in a process. Sorting
 * layers and shaders are defined first, then a few types are registered directly and the rest
 * through their folders' own calls.
 */
#include <utility>

#include "account/views/ui_contact_us_control_slider.h"
#include "ads_analytics/crashlytics_init.h"
#include "ads_analytics/facebook_init.h"
#include "app/game_root.h"
#include "app/game_setup.h"
#include "app/shaders.h"
#include "core/register_core.h"
#include "homeland/register_homeland.h"
#include "hud/register_hud.h"
#include "map/asset/level_reader.h"
#include "map/register_map.h"
#include "newhome/register_newhome.h"
#include "outpost/register_outpost.h"
#include "packs/register_packs.h"
#include "platform/scene/component_registry.h"
#include "sprites/graphics/register_graphics.h"
#include "tutorial/register_tutorial.h"
#include "ui/register_ui.h"

namespace fern {

void RegisterGameComponents() {
  static bool registered = false;
  // The exchange returns the old value and leaves true behind: the first call reads false and goes
  // on, the second reads true and returns. The flag is set before the work starts, so a nested
  // call returns too.
  if (std::exchange(registered, true)) return;

  DefineSortingLayers();
  DefineShaders();
  platform::ComponentRegistry::Register<GameRoot>();
  platform::ComponentRegistry::Register<CrashlyticsInit>();
  platform::ComponentRegistry::Register<FacebookInit>();
  platform::ComponentRegistry::Register<UIContactUSControlSlider>();
  RegisterLevelLoaders();
  RegisterCoreComponents();
  RegisterUIComponents();
  RegisterHUDComponents();
  RegisterMapComponents();
  RegisterSpriteGraphicsComponents();
  RegisterNewhomeComponents();
  RegisterHomelandComponents();
  RegisterOutpostComponents();
  RegisterTutorialComponents();
  RegisterPacksComponents();
}

}  // namespace fern
