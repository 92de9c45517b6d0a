#pragma once

#include "core/bus/message.h"
#include "newhome/orders/order_types.h"

namespace fern {

// An order moves on: placed, on the stove, cooked, served. Whoever sends it, the order service answers at once.
FERN_MESSAGE(MSG_ORDER_STATE_CHANGE, int, OrderState);  // order id
// A food order's state, for the mark over its customer.
FERN_MESSAGE(MSG_ORDER_STATE, int, int, OrderState);  // the customer's storage id, order id
// A customer was tapped.
FERN_MESSAGE(MSG_ORDER_CLICK_ACTOR, int, int);  // sprite id, customer table id
FERN_MESSAGE(MSG_ORDER_CLOSE_VIEW);
// A customer has just come onto the map.
FERN_MESSAGE(MSG_SPINE_ORDER_BORN, int, int, int, bool);  // sprite id, storage id, table id, flower customer
// The player now owns a customer's skin.
FERN_MESSAGE(MSG_SPINE_ORDER_ADD_SKIN, int, int);  // customer table id, skin

}  // namespace fern
