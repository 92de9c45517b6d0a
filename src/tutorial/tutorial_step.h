#pragma once

#include <string>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

enum class ContentType {
  CLICK_AREA = 1,
  IMAGE_TEXT = 2,
  ARROW_ITEM = 3,
  CHANGE_LAYER = 4,
  WAIT_MERGE = 5,
  LIGHT_ITEM = 6,
  WAIT_CLICK = 7,
  RENOVATION_ITEM = 8,
};

// What the player is to do on the map while a step holds it.
enum class OperSceneType { None = 0, Move = 1, Click = 2 };

enum class ClickType { AREA = 0, BUTTON = 1, TOGGLE = 2, SCREEN = 3, HUD = 4 };
enum class UILocation { NONE = -1, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
enum class DisplayType { TEXT = 0, IMAGE = 1, ANIMATION = 2 };

// One row of "table_tutorial_steps". The columns that every kind has are read here; each kind reads its own.
class TutorialStep : public Object {
 public:
  virtual void LoadData(int id);

  int Id = 0;
  int NextId = -1;
  float WaitTime = 1;
  ContentType contentType = ContentType::CLICK_AREA;
  int EventGroupId = -1;
  bool IsPause = false;
  bool BIEvent = false;
  bool MiniPortrait = false;
  int MiniLocation = 0;
  std::string MiniTextKey;
  std::string StoryLineId;
};

// A highlighted control, screen point or heads-up widget that the player is to tap.
class ClickArea : public TutorialStep {
 public:
  void LoadData(int id) override;

  std::string ControlPath;
  ClickType clickType = ClickType::AREA;
  bool Focus = false;
  std::string MaskRes;
  std::string MaskEffect;
  UILocation uiLocation = UILocation::NONE;
  int OffsetX = 0;
  int OffsetY = 0;
  std::string UITextKey;
  std::string ScreenInfoKey;
  int CustomFunction = 0;
  bool ForcePosition = false;
  float PositionX = 0;
  float PositionY = 0;
  int spriteId = -1;  // the sprite whose widget a HUD step points at
};

// A page of text, picture or animation, spoken by a portrait.
class ImageText : public TutorialStep {
 public:
  void LoadData(int id) override;

  DisplayType displayType = DisplayType::TEXT;
  std::string Portrait;
  bool Flip = false;
  std::string ImageRes;
  std::string MovieRes;
  std::string PageTextKey;
};

// Points the camera or an arrow at the remembered sprite; kind 8 first finds a renovation article.
class ArrowItem : public TutorialStep {
 public:
  void LoadData(int id) override;

  int RenovationTableId = 0;
  bool CameraTo = false;
  bool ArrowTo = false;
  std::string ArrowImage;
  float ShowTime = 0;
  float HideTime = 0;
  float KillTime = 0;
};

// Puts the map on one of its guide layers, and so into the operation scene.
class ChangeLayer : public TutorialStep {
 public:
  void LoadData(int id) override;

  int LayerId = 0;
  OperSceneType operSceneType = OperSceneType::None;
};

// Waits for the guided merge, with a hand that shows the drag.
class WaitMerge : public TutorialStep {
 public:
  void LoadData(int id) override;

  bool HasHand = false;
  std::string SpriteRes;
  Vec3 ScreneStartPos{0, 0, 0};
  Vec3 ScreneEndPos{0, 0, 0};
};

// Lifts the remembered sprite above the curtain.
class LightItem : public TutorialStep {
 public:
  void LoadData(int id) override;

  OperSceneType operSceneType = OperSceneType::None;
};

// Waits for a tap on the remembered sprite.
class WaitClick : public TutorialStep {};

}  // namespace fern
