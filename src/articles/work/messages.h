#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/bus/message.h"

// What building, growing and felling announce. The first int is the article's sprite id, and times are seconds.
namespace fern {

// The currency in which a build is sped up.
enum class SpeedUpPayType { Diamond, Heroic_Gold };

// Whether it is new; then, as in the next: time left, time without the buff, price type and price, start, fast start.
FERN_MESSAGE(MSG_BUILD_APPEARED, int, bool, float, float, int64_t, int, Action<>, Action<>);
FERN_MESSAGE(MSG_CLICK_BUILD_NO_BIND_WHEN_IDLE, int, float, float, int64_t, int, Action<>, Action<>);
// Time left and in all, whether it can be stopped; shorten, finish, stop.
FERN_MESSAGE(MSG_CLICK_BUILD_NO_BIND_WHEN_BUILDING, int, float, float, bool, Action<int>, Action<>, Action<>,
             SpeedUpPayType);
// Time left, free time, whether it is an inlay; introduce the inlay, finish.
FERN_MESSAGE(MSG_BUILDING_NO_BIND, int, float, float, bool, Action<>, Action<>, SpeedUpPayType);
FERN_MESSAGE(MSG_BUILDING_NO_BIND_DONE, int);
FERN_MESSAGE(MSG_START_TO_BUILD_NO_BIND, int);
FERN_MESSAGE(MSG_START_FAST_FORWARD_BUILD_NO_BIND, int, float, float, float);  // time left before and after, pause

// Fast-forward workers.
FERN_MESSAGE(MSG_CLICK_FAST_FORWARD_WORKER, int, float, float);  // a new one's time, and this one's
FERN_MESSAGE(MSG_FAST_FORWARD_WORKER_STATUS, int, float, float);
FERN_MESSAGE(MSG_FAST_FORWARD_WORKER_COUNT, int);  // how many the player has used up
FERN_MESSAGE(MSG_FAST_FORWARD_WORKER_USING_DONE);
FERN_MESSAGE(MSG_GET_FAST_FORWARD_WORKER, Action<int>);         // answers with the best one's id, or -1
FERN_MESSAGE(MSG_TASK_NOTIFYTASK_FF_BUILD_NO_BUILD, int, int);  // the worker spent, and the plot

// Harvests left and in all, time left and in all, (the product,) finish.
FERN_MESSAGE(MSG_CLICK_CROP_WHEN_PRODUCING, int, int, int, float, float, int, Action<>);
FERN_MESSAGE(MSG_CROP_PRODUCING, int, int, int, float, float, Action<>);
FERN_MESSAGE(MSG_CROP_PRODUCE_DONE, int, int, Action<>);  // the product, reap
FERN_MESSAGE(MSG_CROP_REAP_DONE, int);
FERN_MESSAGE(MSG_CROP_APPEAR, int, bool, int, Action<>);  // ripe, the product, reap

// Felling. The bool after the id says that the article has only just appeared in this state.
FERN_MESSAGE(MSG_LOP_ENTER_WAITTING_TO_LOP_STATUS, int, bool, int, int,
             bool);  // steps left and in all, show when whole
// Whether to show the time, time left, finish, the worker's skeleton and clip.
FERN_MESSAGE(MSG_LOP_ENTER_LOPPING_STATUS, int, bool, bool, float, Action<>, std::string, std::string);
FERN_MESSAGE(MSG_LOP_ENTER_LOPPING_DONE_STATUS, int, bool);
FERN_MESSAGE(MSG_LOP_EXIT_LOPPING_DONE_STATUS, int);
FERN_MESSAGE(MSG_LOP_CLICK_WHEN_LOPPING, int, bool, Action<int>, Action<>,
             Action<>);  // can stop; shorten, finish, stop
// Steps left and in all, show when whole, price type and price, the product, whether to show the time, that, start.
FERN_MESSAGE(MSG_LOP_CLICK_WHEN_WAITTING_TO_LOP, int, int, int, bool, std::pair<int64_t, int>, int, bool, float,
             Action<>);
FERN_MESSAGE(MSG_LOP_DOING, int, bool, float, float, float, Action<>);  // show the time; free, left, in all; finish
FERN_MESSAGE(MSG_LOP_OVER, int);

// Miracle harvests. The float is the energy that one costs, or the table id of its product.
enum class ReapStatus { WaittingToProduce, Producing, ProduceDone, Recover };
FERN_MESSAGE(MSG_MIRACLE_REAP_CLICK_WHEN_WAITTING, int, float, int, int, Action<>);
FERN_MESSAGE(MSG_MIRACLE_REAP_ENTER_PRODUCE_DONE_STATUS, int, float, Action<>);
FERN_MESSAGE(MSG_MIRACLE_REAP_APPEAR, int, ReapStatus, float, Action<>);

// Work that is done: the article collected from, and the article built.
FERN_MESSAGE(MSG_NA_COLLECTED, int);
FERN_MESSAGE(MSG_NA_BUILT, int);

}  // namespace fern
