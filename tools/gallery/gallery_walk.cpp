#include "gallery/gallery_walk.h"

#include <algorithm>
#include <optional>

#include "activitylevel/messages.h"
#include "base/parse.h"
#include "config/config_files.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "hud/core/hud_component.h"
#include "map/occupancy/treasure_proxy.h"
#include "platform/app/log.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/authored_actions.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/text/world_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_pop_up_manager.h"
#include "ui/widgets/click_sound.h"

namespace fern {
namespace {

constexpr float kClosingSeconds = 0.3f;

// Text keys are Chinese, and a key without a text shows itself.
bool HasChinese(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCodePoint(text, offset);
    if (character >= U'\u4e00' && character <= U'\u9fff') return true;
  }
  return false;
}

void LoadTablesUnlessLoaded() {
  if (Localization::GetInstance().Diagnoses()) return;
  for (const std::string_view table : ConfigFiles::Tables()) {
    TableDatas::LoadCsv(table, platform::AssetStore::ReadFile(Format("{0}.csv", table)).value().bytes);
  }
  Localization::GetInstance().Init();
}

// A widget of the map behind the sample that an edge of the screen cuts is the camera's doing, not the sample's: it
// stays out of the picture. The texts of every widget have been read by then.
std::vector<Ref<platform::Node>> HideWidgetsCutByTheEdges() {
  std::vector<Ref<platform::Node>> hidden;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!camera) return hidden;
  const Rect view = camera->View();
  const platform::Node& stage = *Gallery::Stage();
  for (const Ptr<platform::Node>& root : platform::Scene::Roots()) {
    for (const Ref<HUDComponent>& widget : root->GetComponentsInChildren<HUDComponent>()) {
      if (widget->GetNode().IsChildOf(stage)) continue;
      std::optional<Rect> bounds;
      for (const auto& renderer : widget->GetNode().GetComponentsInChildren<platform::Renderer>()) {
        bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
      }
      if (!bounds || !bounds->Overlaps(view) || (view.Contains(bounds->Min()) && view.Contains(bounds->Max())))
        continue;
      widget->GetNode().SetActive(false);
      hidden.emplace_back(&widget->GetNode());
    }
  }
  return hidden;
}

// Buttons that take a tap and do nothing, as their screens have them: the greyed look of a button that can't be used
// yet, and the seaside fair's prize cells.
constexpr std::string_view kQuietButtons[] = {"/Order/DisableBtn",
                                              "/VideoGroup/VideoDisabled",
                                              "/RightSelected/DisableExchangeBtn",
                                              "/Open/InvalidButton",
                                              "/Reward/Free",
                                              "/Reward/Vip"};

// A button that a finger can reach, and that does nothing: no action of its template, no listener of its code, and no
// other handler of the pointer beside it (the click's sound is no handler).
bool IsDeadButton(platform::Button& button) {
  const platform::Node& node = button.GetNode();
  if (!button.IsActiveAndEnabled() || !button.IsUsable() || button.onClick) return false;
  const std::string path = node.Path();
  if (std::ranges::any_of(kQuietButtons, [&](std::string_view quiet) { return path.ends_with(quiet); })) return false;
  platform::Fields fields;
  button.Describe(fields);
  const platform::Fields::Field* actions = fields.Find("onClick");
  if (actions && !static_cast<const platform::AuthoredActions*>(actions->value)->Empty()) return false;
  for (const Ptr<platform::Component>& component : node.Components()) {
    if (component.Get() == &button || dynamic_cast<ClickSound*>(component.Get())) continue;
    if (dynamic_cast<platform::IClickHandler*>(component.Get()) ||
        dynamic_cast<platform::IPressHandler*>(component.Get()) ||
        dynamic_cast<platform::IDragHandler*>(component.Get())) {
      return false;
    }
  }
  const auto graphics = node.GetComponentsInChildren<platform::Graphic>();
  return std::ranges::any_of(graphics, [](const Ref<platform::Graphic>& graphic) {
    return graphic->IsActiveAndEnabled() && graphic->HitTestable();
  });
}

}  // namespace

GalleryWalk::GalleryWalk() {
  game.ExpectError("");
  // A broken start-up is for other tests to catch; most screens can still be looked at.
  if (platform::Guarded("start-up", [this] { game.Start(); })) {
    Put(Gallery::kWishingWell);
    Put(Gallery::kLockedChest);
    Put(Gallery::kShopChest);
    Put(Gallery::kHeroPerch);
  } else {
    LoadTablesUnlessLoaded();
  }
  errorsNoted = game.ExpectedErrors().size();
}

// For the screens of a wonder or a chest to read, on the first free place of a few near the middle of the island.
// Places already taken are passed over quietly: only an article that finds none is a fault.
void GalleryWalk::Put(int tableId) {
  const Cell size(TryParseInt(TableDatas::GetDataArticle(tableId, "SizeWidth").value_or("")).value_or(1),
                  TryParseInt(TableDatas::GetDataArticle(tableId, "SizeHeight").value_or("")).value_or(1));
  const TreasureProxy& cells = *GameServer::GetInstance().treasureProxy;
  for (const Cell cell : {Cell(2, 2), Cell(-2, 2), Cell(2, -2), Cell(-2, -2), Cell(4, 0), Cell(0, 4)}) {
    if (!cells.CanPlaceArticle(RectInt::At(cell, size))) continue;
    platform::Guarded(Format("article {0}", tableId), [&] { game.Put(tableId, cell); });
    return;
  }
  faults.push_back(Format("article {0} finds no room near the middle of the island", tableId));
}

void GalleryWalk::Visit(const std::vector<Gallery::Sample>& samples, LanguageType language,
                        const std::function<void(const Gallery::Sample&)>& look) {
  Localization::GetInstance().SetLanguage(language);
  for (const Gallery::Sample& sample : samples) {
    ClearScreen();
    platform::Guarded(sample.name, sample.open);
    game.Wait(sample.seconds);
    Inspect(sample, language);
    if (look) {
      const std::vector<Ref<platform::Node>> hidden = HideWidgetsCutByTheEdges();
      look(sample);
      for (const Ref<platform::Node>& widget : hidden) {
        if (widget) widget->SetActive(true);
      }
    }
    ClearScreen();
    NoteLoggedErrors(sample.name);
  }
}

void GalleryWalk::ClearScreen() {
  UIManager& views = UIManager::GetInstance();
  UIPopUpManager::GetInstance().CloseAll();
  for (const auto& prop : Gallery::Stage()->ChildList()) prop->Destroy();
  const UIManager::Names open = views.OpenViewNames();
  for (const std::string& name : open) views.Close(name, true);
  // A sample that entered an activity map leaves it, so that the map's timed windows (the discount shop, the jar)
  // don't open over a later sample.
  Notify(MSG_ACTIVITY_EXIT);
  // The game's own popups are to wait.
  views.SetPopupProcess(GameControl::GetCurrentStateId(), true);
  if (!open.empty()) game.Wait(kClosingSeconds);
}

void GalleryWalk::Inspect(const Gallery::Sample& sample, LanguageType language) {
  const UIManager& views = UIManager::GetInstance();
  if (views.IsRegistered(sample.ViewName()) && views.PanelIsOpen(sample.ViewName()) == sample.closesAtOnce) {
    faults.push_back(sample.name + (sample.closesAtOnce ? ": the view stays open" : ": the view is not open"));
  }
  if (language != LanguageType::EN) return;
  for (const Ptr<platform::Node>& root : platform::Scene::Roots()) {
    if (sample.codeless) break;
    for (const Ref<platform::Button>& button : root->GetComponentsInChildren<platform::Button>()) {
      if (IsDeadButton(*button))
        faults.push_back(Format("{0}: {1} is a button that does nothing", sample.name, button->GetNode().Path()));
    }
  }
  if (sample.showsChinese) return;
  const auto inspect = [&](const auto& text) {
    if (!HasChinese(text->GetText())) return;
    faults.push_back(Format("{0}: {1} shows the key \"{2}\"", sample.name, text->GetNode().Path(), text->GetText()));
  };
  for (const auto& text : views.UIRoot()->GetComponentsInChildren<platform::Text>()) inspect(text);
  // The widgets over the map stand outside the interface.
  for (const Ptr<platform::Node>& root : platform::Scene::Roots()) {
    for (const auto& text : root->GetComponentsInChildren<platform::WorldText>()) inspect(text);
  }
}

void GalleryWalk::NoteLoggedErrors(const std::string& sample) {
  const std::vector<std::string>& errors = game.ExpectedErrors();
  while (errorsNoted < errors.size()) faults.push_back(sample + ": " + errors[errorsNoted++]);
}

}  // namespace fern
