#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>
#include "base/geometry.h"
#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"
#include "hud/core/hud_model.h"

namespace fern {

namespace platform {
class Node;
}
class HUDBase;
class HUDBuildingHeroicManager;
class HUDClearance;
class HUDFellingHeroicManager;
class HUDHandlers;
class HUDViewBase;
class SceneManager;

// Owns the heads-up widgets of the open map or of the decoration scene. Game code asks for them on the bus
// (hud/messages.h); handlers turn each message into a model and hand that to DispatchHUDMSG.
class HUDManager : public SingletonObject<HUDManager> {
 public:
  enum class SceneType { None, LevelScene, RenovationScene };
  using HUDList = std::vector<Ptr<HUDBase>>;

  // The scene. Outside one, requests are dropped.
  void EnterLevelScene(const Ref<SceneManager>& scene);
  void EnterRenovationScene();
  void Update();
  // While a window pauses the map, its widgets are still kept clear: the view may move behind the window, as to a plot
  // that has just opened, and the signs that the opening brings are made there.
  void UpdatePaused();
  // Keeps the widgets over the map clear of the screen's buttons, on the frames of the map, played or paused, once the
  // frame's tweens have moved them: a mark bobs by a tween that sets its height, which would undo a move made before.
  void KeepClear();
  void Release();
  void ChangeUser() override { Release(); }
  SceneType CurrentScene() const { return sceneType; }
  const Ref<SceneManager>& Scene() const { return sceneManager; }
  // -1 when no level is open.
  int LevelType() const { return currentLevelType; }

  // Shows or hides the widget that the model describes. Only a kind that stands at a position takes a view.
  void DispatchHUDMSG(bool isOpen, const Ptr<HUDModelBase>& model, const Ptr<HUDBase>& hudView = nullptr);
  // The model of the sprite's widget of that kind, cleared; or a new one.
  Ptr<HUDModel> GetHUDModel(int spriteID, HUDType hudType);
  // The sprite's widget of that kind when a refresh with the model that it shows, as it stands, would change nothing:
  // the only widget of the kind there, up and steady, that hides no other. Null otherwise.
  const HUDBase* SteadyWidget(int spriteID, HUDType hudType) const;
  Ptr<HUDModel_Renovation> GetHUDModel_Renovation(int spriteID, HUDType hudType);

  // For whoever keeps a view of its own: a copy of the kind's template, or that and the view shown at the model's
  // `pos`.
  static Ref<platform::Node> GetHUDObject(HUDType hudType, const Ref<platform::Node>& parent = nullptr);
  void CreateHUD_Positoin(const Ptr<HUDBase>& hud, const Ptr<HUDModel>& model);

  // Floating labels wait their turn at a cell, and their views are used again. An idle view has a cleared model.
  void EnqueueData(Cell coord, const Ptr<HUDModel>& model, const Ptr<HUDBase>& view);
  Ptr<HUDBase> TakeIdleLabel();
  void RecycleHUDIconText(HUDBase& hudView);

  // Lookups. Hidden widgets count too, and a list is a copy.
  HUDList GetHUDBaseBySpriteID(int spriteID) const;
  Ptr<HUDBase> GetHUDBaseBySpriteID_HUDType(int spriteID, HUDType type) const;
  Ptr<HUDViewBase> GetHUDAtCell(Cell coord) const;
  // The view of a cloud show, made with its model when first asked for; empty while no view class is registered.
  Ptr<HUDBase> GetCloudShowView(int cloudShowId);
  static std::string_view GetHUDDefaultMount(HUDType type);
  // Whether a showing widget, other than a guidance arrow, sits on the sprite's top.
  bool IsTopMountTaken(int spriteID) const;

  // Hiding and showing; the kind None means all.
  void HideHUDView(int spriteId, HUDType hudType);
  void HideHUDView(Cell coord);
  void HideHUDView_Puddle(int puddleID, HUDType hudType);
  void HideHUDView_CloudShow(int cloudShowId);
  void ShowHUDView(int spriteId, HUDType hudType);
  void TemporarilyHideAllActiveHUDs(bool show, int spriteId);

  // Destroys the sprite's widgets; DestroyHUDsOfDeadSprite also empties its list.
  void DestroyHUDView(int spriteId);
  void DestroyHUDsOfDeadSprite(int spriteId);
  void DestroyHUDView(Cell coord);
  void DestroyAnchorPointHUDView(HUDBase& view);

  // A locked plot's sign, made by the map's plots, is kept whole on the screen and clear of the buttons while any of it
  // is in sight.
  void KeepSignInView(const Ptr<HUDBase>& sign);
  // A sprite that waits on the map for the player's tap, as a customer: the plots' signs stand clear of it.
  void KeepSignsOff(BaseSprite& sprite);
  void OnChooseSprite(Ptr<BaseSprite> sprite);
  void OnReleaseSprite();
  // A sprite that what stands over the sprite `over` stands clear of, as a customer's words of its served dish.
  void KeepOff(int over, BaseSprite& sprite);

  // Where the buttons and panels of the screens over the map stand on the screen now, as the widgets keep clear of
  // them.
  std::vector<Rect> ScreenParts();
  // Where the widgets over the sprites, puddles and plots, and the locked plots' signs, that show now are drawn on the
  // screen, as a timer or a mark: what a toast keeps clear of. The labels that rise and fade are not among them.
  std::vector<Rect> WidgetsOnScreen() const;

  // The widgets that stand at a position of their own: floating labels, clouds and signs. Each is listed once.
  const HUDList& AnchorPointHUDs() const { return anchorPointHUDs; }

  // The operation preview under a dragged creature has one model, and remembers its sprite.
  Ptr<HUDModel> operatorPreviewModel;
  int operatorPreviewPreSpriteID = -1;

  // The new homeland's controllers of its building and felling panels.
  Ptr<HUDBuildingHeroicManager> HUDBuildingManager_Heroic;
  Ptr<HUDFellingHeroicManager> HUDFellingManager_Heroic;

 protected:
  void OnMade() override;

 private:
  // A label that rises from where a timer or a mark over a sprite shows starts just above them, for both to be read.
  void StartAboveMarks(HUDBase& label);

  // The labels that wait at one cell.
  struct LabelQueue {
    std::deque<std::pair<Ptr<HUDModel>, Ptr<HUDBase>>> waiting;
    std::optional<float> lastShown;  // on the game's clock
  };
  // The least time between two labels at one cell, and how long a cell keeps that spacing after its last.
  static constexpr float LabelSpace = 0.45f;
  static constexpr float LabelLinger = 1.0f;

  void ShowHUD(const Ptr<HUDModelBase>& model, const Ptr<HUDBase>& hudView);
  void CreateOrRefresh_FollowSprite(const Ptr<HUDModel>& model, bool hideOtherHUD);
  void CreateOrRefresh_FollowPlot(const Ptr<HUDModel>& model);
  void CreateOrRefresh_FollowPuddle_Renovation(const Ptr<HUDModel_Renovation>& model, bool hideOtherHUD);
  void HandleAnchorPointHUDChacheQueue();
  template <class Model>
  Ptr<Model> GetHUDModel_logic(int spriteID, HUDType hudType);
  void OnLocalizationLuanguageChanged();

  SceneType sceneType = SceneType::None;
  Ref<SceneManager> sceneManager;
  int currentLevelType = -1;

  OrderedMap<int, HUDList> spriteHUDs;
  OrderedMap<int, HUDList> puddleHUDs;
  OrderedMap<Cell, Ptr<HUDViewBase>> followPlotHUDs;
  OrderedMap<int, Ptr<HUDBase>> cloudShowViews;
  HUDList anchorPointHUDs;
  OrderedMap<Cell, LabelQueue> labelQueues;
  std::deque<Ptr<HUDBase>> idleLabels;

  Ptr<HUDHandlers> handlers;
  Ptr<HUDClearance> clearance;
  // The map was played or paused this frame, and its widgets are to be kept clear once it has moved.
  bool clearanceDue = false;
  Subscriptions subscriptions;
};

}  // namespace fern
