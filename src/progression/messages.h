#pragma once

#include <vector>

#include "base/geometry.h"
#include "core/bus/message.h"

namespace fern {

class TreasureBoxData;
class UIRewardViewModel;

FERN_MESSAGE(MSG_EPITAOH_MODIFY_VALUE, std::vector<Ptr<TreasureBoxData>>);  // the chest slots

// Flies an amount of a currency from a point of the screen to its bar, and then calls back.
FERN_MESSAGE(MSG_COIN_MODIFY_VALUE_ANIMATION, int64_t, int, Vec3, Action<float>);

// A chest in a slot has been opened.
FERN_MESSAGE(MSG_EPITAPH_NOTiFY_RECEIVE, int);  // chest id
// The seconds left of the chest that unlocks, each frame while the chest bar shows.
FERN_MESSAGE(MSG_EPUTAPH_NOTIFY_COUNTDOWN, int, int);  // slot index, seconds
// Points at the chest bar, and stops pointing.
FERN_MESSAGE(MSG_ARROWS_SHOW_EPITAPH);
FERN_MESSAGE(MSG_ARROWS_HIDE_EPITAPH);
// Shows the reward popup with this model.
FERN_MESSAGE(MSG_NOTIFY_UIREWARDVIEW_SHOW_REWARD, Ptr<UIRewardViewModel>);

}  // namespace fern

// The running level's condition count and score, for the level screen.
FERN_MESSAGE(MSG_LEVEL_LEVELCONDIOTION, int);  // the count of the condition's kind
FERN_MESSAGE(MSG_LEVEL_SCOREADDEDSHOW, int);   // the score of this visit

// Asks the outpost to go into one of its levels.
FERN_MESSAGE(MSG_GAME_OUTPOSTTOLEVEL, int);  // level id
// Sent by the reward screen of a time-limited level when it is done with.
FERN_MESSAGE(MSG_GAME_LEVELTOOUTPOST);
