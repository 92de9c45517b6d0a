#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/message.h"

namespace fern {

enum class SignalType;
class BaseSpriteData;
class RenovationRenderSprite;
class RnSpriteSequenceAniData;
struct CreateBiologyData;

// A map state is left: the state and its level id.
FERN_MESSAGE(MSG_GAME_NOTIFY_EXITSTATE, int, int);

// Renovation stories.
// The story's name, the signal and its three parameters.
FERN_MESSAGE(MSG_RENOVATION_CAST_SIGNAL, std::string, SignalType, std::string, std::string, std::string);
FERN_MESSAGE(MSG_RENOVATION_RESUME_STORY);
FERN_MESSAGE(MSG_TASK_NOTIFY_SHOWNEWRENOVATIONTASKCARD, int);  // design task id
FERN_MESSAGE(MSG_RENOVATION_PLAY_STORY, std::string);          // the story's timeline
FERN_MESSAGE(MSG_Renovation_ON_PLAY_STORY, std::string);       // a story has begun
FERN_MESSAGE(MSG_RENOVATION_PLOT_JUMP_EVENT);                  // skip to the story's next mark
FERN_MESSAGE(MSG_RENOVATION_CANCLE_STORY);
FERN_MESSAGE(MSG_RENOVATION_GESTURE_ENABLE, bool);  // whether taps on the scene's sprites count

// The design tasks.
FERN_MESSAGE(MSG_TASK_NOTIFY_PROGRESSTOOPENTASKGROUP, int);  // a schedule stage opens its task groups
FERN_MESSAGE(MSG_TASK_NOTIFY_RENOVATIONTASKCOMPLETE, int);   // a design task's reward has been handed out
// The tasks unlocked by one evaluation, in the order they stand at the front of the unlocked list.
FERN_MESSAGE(MSG_RENOVATIONTASK_NOYIFY_UNLOCKNEWTASK, std::vector<int>);
FERN_MESSAGE(MSG_RENOVATIONTASK_NOYIFY_REFRESHTASKGATE);
FERN_MESSAGE(MSG_SCHEDULE_CHANGE, int);          // the schedule stage that has begun
FERN_MESSAGE(MSG_PUDDLE_OPREATE_BY_TABLE, int);  // a placement operation to run

// A new character of the scene: its design-creature id, how to make it, whether the scene is loading, its birth.
FERN_MESSAGE(MSG_RENOVATION_CREATE_BIOLOGY_WITH_ID, int, CreateBiologyData, bool, Ptr<RnSpriteSequenceAniData>);

// A new furnishing on a puddle: its design-article id, the puddle, whether the scene is loading, its appearing.
FERN_MESSAGE(MSG_RENOVATION_CREATE_ARTICLE_WITH_ID, int, int, bool, Ptr<RnSpriteSequenceAniData>);
// A sprite of the save, made again as the scene loads.
FERN_MESSAGE(MSG_RENOVATION_CREATE_SPRITE_WITH_DATA, Ptr<BaseSpriteData>, bool, Ptr<RnSpriteSequenceAniData>);
// A sprite's life, by its id: born, starting to die, and done dying (to be removed).
FERN_MESSAGE(MSG_RENOVATION_ON_SPRITE_BORNING_DONE, int);
FERN_MESSAGE(MSG_RENOVATION_ON_SPRITE_ENTER_DYING, int);
FERN_MESSAGE(MSG_RENOVATION_ON_SPRITE_DESTROY, int);
// A drawing of a furnishing that is only looked at, while the player chooses.
FERN_MESSAGE(MSG_RENOVATION_RENDER_SPRITE_ADD, Ptr<RenovationRenderSprite>);
FERN_MESSAGE(MSG_RENOVATION_RENDER_SPRITE_REMOVE, Ptr<RenovationRenderSprite>);

// The player's touches on a sprite of the scene: its id and the screen point.
FERN_MESSAGE(MSG_RENOVATION_USER_BEHAVIOUR_CLICK, int, Vec2);
FERN_MESSAGE(MSG_RENOVATION_USER_BEHAVIOUR_DOUBLECLICK, int, Vec2);
FERN_MESSAGE(MSG_RENOVATION_USER_BEHAVIOUR_LONGPRESS, int, Vec2);

// The avatar chooser: the puddle, the furnishing chosen and the design task it completes.
FERN_MESSAGE(MSG_RENOVATION_AVATAR_OPEN_VIEW, int);  // the puddle whose look may change
FERN_MESSAGE(MSG_RENOVATION_AVATAR_PREVIEW, int, int, int);
FERN_MESSAGE(MSG_RENOVATION_AVATAR_CONFIRM, int, int, int);
FERN_MESSAGE(MSG_RENOVATION_AVATAR_CANCLE, int, int);  // the puddle and the design task

// The route graph of the decoration scene. From a position between two path points (one hand, the other hand) to a
// destination point: the points to walk, the next first.
FERN_MESSAGE(MSG_RENOVATION_PATH_FIND, Vec3, int, int, int, Action<std::vector<int>>);
// The world position of a path point.
FERN_MESSAGE(MSG_RENOVATION_PATH_POSITION, int, Action<Vec3>);

}  // namespace fern
