#include "outpost/views/ui_little_tips_outpost_select_level_btn.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/draw/picture.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/rect_layout.h"
#include "progression/level_control.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

using platform::Node;

std::string Button(int index) { return Format("Panel/Content/levelBtn_{0}", index); }

int IntOf(MaybeText text, int otherwise) { return TryParseInt(text.value_or("")).value_or(otherwise); }

constexpr char kPanel[] = "Panel";
constexpr char kTail[] = "Panel/Tail";
// How far the bubble stands from its button's middle, and where its tail hangs on the edge towards the button, as the
// bubble's own template has them.
constexpr float kLift = 80;
constexpr Vec2 kTailDown{0, -6};
constexpr Vec2 kTailUp{0, 12};
constexpr std::string_view kClosePicture = "ui_close";
constexpr std::string_view kWindowPicture = "ui_window";
// How far inside the window's edge the bubble keeps, clear of the wooden border, in logical pixels.
constexpr float kFrameBorder = 40;

void FindCloses(const Ref<Node>& node, std::vector<Ref<Node>>& closes) {
  if (!node->ActiveSelf()) return;
  if (const Ref<platform::Image> image = node->GetComponent<platform::Image>();
      image && image->Sprite() && image->Sprite()->Name() == kClosePicture && node->GetComponent<platform::Button>()) {
    closes.push_back(node);
  }
  for (const Ptr<Node>& child : node->Children()) FindCloses(child, closes);
}

// The close buttons, those that show the close picture, of the open window that holds `node`.
std::vector<Ref<Node>> ClosesOfTheWindowOf(const Node& node) {
  std::vector<Ref<Node>> closes;
  UIManager& manager = UIManager::GetInstance();
  for (const std::string& name : manager.OpenViewNames()) {
    const Ptr<UIBaseView> view = manager.GetPanelView(name);
    if (!view || !view->Root() || !node.IsChildOf(*view->Root())) continue;
    FindCloses(view->Root(), closes);
  }
  return closes;
}

// The wooden frame of the window that holds `node`, if one does.
Ref<Node> FrameOf(const Node& node) {
  for (Ref<Node> up = node.Parent(); up; up = up->Parent()) {
    const Ref<platform::Image> image = up->GetComponent<platform::Image>();
    if (image && image->Sprite() && image->Sprite()->Name() == kWindowPicture) return up;
  }
  return nullptr;
}

// Where the middle of a node's rect stands in the world: its tail points there, whichever edge the button hangs from.
Vec3 MiddleOf(const Node& node) {
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!rect) return node.Position();
  Vec3 sum(0, 0, 0);
  for (const Vec3 corner : rect->WorldCorners()) sum = sum + corner;
  return sum * 0.25f;
}

// The panel of a view that holds `node`, which its opening clip scales up as the view springs open.
Ref<Node> OpeningPanelOf(const Node& node) {
  Ref<Node> panel;
  for (Ref<Node> up = node.Parent(); up; up = up->Parent()) {
    if (up->Name() == "Panel") panel = up;
  }
  return panel;
}

}  // namespace

void UILittleTips_OutpostSelectLevelBtn::Init(const Ref<Node>& item) {
  LittleTipsContent::Init(item);
  for (int i = 0; i < 3; ++i) OnClick(Button(i), {this, [this, i] { OnLevelBtnClick(i); }});
}

void UILittleTips_OutpostSelectLevelBtn::Refresh(const UILittleTipsModel& model) {
  if (model.tipsType != UILittleTipsModel::TipsType::OUTPOSTSELECTLEVEL) {
    Root()->SetActive(false);
    return;
  }
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const Ptr<Player>& player = GameServer::GetInstance().player;
  for (int i = 0; i < 3; ++i) {
    int level = IntOf(TableDatas::GetData("table_task", model.taskId, Format("LinkLevel{0}", i + 1)), 0);
    levelIds[i] = level;
    if (level == -1) {
      Hide(Button(i));
      continue;
    }
    // A time-limited level that this outpost has replaced offers its replacement.
    if (IntOf(TableDatas::GetDataLevel(level, "Type"), -1) == GameConstants::GAME_LEVEL_TYPE_TIME && outposts &&
        !outposts->IsHasLevelID(outposts->currOutpostId, level)) {
      level = IntOf(TableDatas::GetDataLevel(level, "ReplacedId"), 0);
      levelIds[i] = level;
    }
    Show(Button(i));
    SetText(Button(i) + "/levelName", Localize(TableDatas::GetDataLevel(level, "NameKey").value_or("")));
    const bool open = player && player->levelControl && player->levelControl->UnlockLogic().IsLevelUnlocked(level);
    SetGrey(Button(i), !open);
    SetInteractable(Button(i), open);
  }
  m_callBack = model.callBack_LevelBtn;
  if (model.trans) Root()->SetPosition(MiddleOf(*model.trans));
  OpenAboveOrBelow(model.trans);
}

// The bubble opens above its button, its tail down to it; where there it would cover a close button of the button's
// own window or run past the screen's top, it opens below, its tail up. It slides along so that it stays inside the
// frame of the button's window, its tail still on the button.
void UILittleTips_OutpostSelectLevelBtn::OpenAboveOrBelow(const Ref<Node>& button) const {
  const Ref<Node> panel = TryChild(kPanel);
  const Ref<Node> tail = TryChild(kTail);
  platform::RectLayout* place = panel ? platform::RectLayout::Of(*panel) : nullptr;
  platform::RectLayout* tailPlace = tail ? platform::RectLayout::Of(*tail) : nullptr;
  if (!place || !tailPlace) return;
  const auto open = [&](bool below) {
    place->SetPivot({0.5f, below ? 1.0f : 0.0f});
    place->SetAnchoredPosition({0, below ? -kLift : kLift});
    const Vec2 edge{0.5f, below ? 1.0f : 0.0f};
    tailPlace->SetAnchors(edge, edge);
    tailPlace->SetAnchoredPosition(below ? kTailUp : kTailDown);
    tail->SetLocalEulerAngles({0, 0, below ? 180.0f : 0.0f});
  };
  open(false);
  if (!button) return;
  platform::LayOutNow(*Root());
  const Rect above = ClearOfViews::OnScreen(*panel);
  bool covers = above.Max().y > platform::Screen::Size().y - ClearOfViews::kMargin;
  for (const Ref<Node>& close : ClosesOfTheWindowOf(*button)) {
    covers = covers || ClearOfViews::OnScreen(*close).Overlaps(above);
  }
  if (covers) open(true);
  KeepInsideTheFrameOf(*button, *place, *tailPlace);
}

void UILittleTips_OutpostSelectLevelBtn::KeepInsideTheFrameOf(const Node& button, platform::RectLayout& place,
                                                              platform::RectLayout& tailPlace) const {
  const Ref<Node> frame = FrameOf(button);
  const Ref<Node> panel = TryChild(kPanel);
  if (!frame || !panel) return;
  // Measured as the window stands once it has sprung open, not as small as it starts.
  const Ref<Node> springs = OpeningPanelOf(*frame);
  const Vec3 scale = springs ? springs->LocalScale() : Vec3(1, 1, 1);
  if (springs) springs->SetLocalScale(Vec3(1, 1, 1));
  platform::LayOutNow(*Root());
  const Rect bubble = ClearOfViews::OnScreen(*panel);
  const Rect inside = ClearOfViews::OnScreen(*frame);
  if (springs) springs->SetLocalScale(scale);
  if (bubble.width <= 0 || place.Width() <= 0) return;
  const float low = inside.x + kFrameBorder;
  const float high = inside.Max().x - kFrameBorder;
  float shift = 0;  // on the screen
  if (bubble.width > high - low) {
    shift = (low + high) / 2 - bubble.Center().x;
  } else if (bubble.Max().x > high) {
    shift = high - bubble.Max().x;
  } else if (bubble.x < low) {
    shift = low - bubble.x;
  }
  if (shift == 0) return;
  const float local = shift * place.Width() / bubble.width;
  place.SetAnchoredPosition(place.AnchoredPosition() + Vec2{local, 0});
  tailPlace.SetAnchoredPosition(tailPlace.AnchoredPosition() - Vec2{local, 0});
}

void UILittleTips_OutpostSelectLevelBtn::OnLevelBtnClick(int index) const {
  if (m_callBack) m_callBack(levelIds[index]);
}

}  // namespace fern
