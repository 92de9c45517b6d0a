/*
 * A purchase passes the refusals in Purchase, gets a choice from the setting or the sheet, and
 * ends in Choose, which either records an order or answers with a failure. Orders are held in
 * memory and written to the file after each change; Load reads the file once and must come before
 * orders are touched or saved. An order leaves the list only through Finish. Refusals, product
 * lists and restored lists are posted for later, while paid results are reported straight from
 * Choose or Settle.
 */
#include "platform/plugins/pretend_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/parse.h"
#include "platform/app/device.h"
#include "platform/app/dispatcher.h"
#include "platform/app/files.h"
#include "platform/app/log.h"
#include "platform/app/settings.h"

namespace fern::platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kFile = "pretend_store.json";
// What the phone's store answers without a network, and while another purchase is on its sheet.
constexpr const char* kNoNetwork = "100002";
constexpr const char* kBusy = "100003";
constexpr const char* kPending = "100004";
constexpr const char* kUnknownProduct = "100005";
// The pretend store's purchases are tests, never real money.
constexpr const char* kTestPayment = "0";

Action<PretendStore::Sheet>& SheetHost() {
  static auto* const host = new Action<PretendStore::Sheet>();
  return *host;
}

// The answer that the setting gives in place of the sheet; nothing while the sheet is wanted.
std::optional<PretendStore::Choice> SetAnswer() {
  const std::string answer = Settings::Find("store.pretend_answer").value_or("sheet");
  if (answer == "pay") return PretendStore::Choice::Pay;
  if (answer == "decline") return PretendStore::Choice::Decline;
  if (answer == "fail") return PretendStore::Choice::Fail;
  if (answer == "error") return PretendStore::Choice::Error;
  if (answer == "pending") return PretendStore::Choice::PayLater;
  if (answer != "sheet") Log::Warning("PretendStore: store.pretend_answer is " + answer + ", showing the sheet");
  return std::nullopt;
}

// Text that gives no number counts as 1, and 0 or -5 is raised to 1, while 30 stays 30.
int AnswerFrames() { return std::max(1, TryParseInt(Settings::Find("store.pretend_answer_frames")).value_or(1)); }

}  // namespace

void PretendStore::SetSheetHost(const Action<Sheet>& host) { SheetHost() = host; }

void PretendStore::RegisterCallbacks(const StoreCallbacks& storeCallbacks) { callbacks = storeCallbacks; }

void PretendStore::Init(std::string_view, std::string_view, std::string_view, bool) { Load(); }

// The list replaces the one before, and Purchase refuses a product that is not in it.
// Subscriptions are ignored.
void PretendStore::RequestProducts(const std::vector<StoreProductQuery>& oneTime, const std::vector<std::string>&) {
  products = oneTime;
  std::vector<std::pair<std::string, StoreProductDetails>> details;
  for (const StoreProductQuery& product : products) {
    details.emplace_back(
        product.productId,
        StoreProductDetails{.price = "$" + product.priceText, .currency = "USD", .title = product.name});
  }
  Later(1, {this, [this, details] { callbacks.onProducts(details); }});
}

void PretendStore::RestorePurchases() {
  Load();
  // The list is made when the answer runs, not when it is asked for, so an order finished in
  // between is left out, as is one still pending.
  Later(1, {this, [this] {
              std::vector<StorePurchaseResult> kept;
              for (const Order& order : orders) {
                if (order.paid) kept.push_back(ResultOf(order, "0"));
              }
              callbacks.onRestored(kept);
            }});
}

void PretendStore::Purchase(std::string_view itemId, std::string_view, int, std::string_view) {
  const std::string productId(itemId);
  if (!Device::NetworkReachable()) return Answer(productId, "4", kNoNetwork);
  if (inPurchase) return Answer(productId, "4", kBusy);
  const StoreProductQuery* product = Find(productId);
  if (!product) return Answer(productId, "4", kUnknownProduct);
  // Set only after the refusals, so that a refused purchase leaves the one in progress as it is.
  // It stays set until Choose, and a second purchase in that time is answered with kBusy.
  inPurchase = true;
  if (const std::optional<Choice> answer = SetAnswer()) {
    Later(AnswerFrames(), {this, [this, productId, choice = *answer] { Choose(productId, choice); }});
    return;
  }
  if (!SheetHost()) {
    Log::Error("PretendStore: no sheet to show the purchase on");
    return Choose(productId, Choice::Error);
  }
  // Shared by the copies of the answer, so a second press on the sheet does nothing. Without it,
  // paying twice would record two orders.
  auto answered = std::make_shared<bool>(false);
  SheetHost()({.productId = productId,
               .title = product->name,
               .priceText = "$" + product->priceText,
               .answer = {this, [this, productId, answered](Choice choice) {
                            if (*answered) return;
                            *answered = true;
                            Choose(productId, choice);
                          }}});
}

// Takes away one paid order at a call, the oldest for the product. A pending one stays, since
// Settle still has to find it and report its payment.
void PretendStore::Finish(std::string_view productId, bool) {
  Load();
  const auto kept = std::ranges::find_if(orders, [&](const Order& o) { return o.paid && o.productID == productId; });
  if (kept == orders.end()) return;
  orders.erase(kept);
  Save();
}

void PretendStore::Choose(const std::string& productId, Choice choice) {
  // Cleared before the callbacks run, so that the game can start its next purchase from within
  // them.
  inPurchase = false;
  switch (choice) {
    case Choice::Pay:
    case Choice::PayLater: {
      Load();
      // The counter is saved with the orders, so ids do not start over after a restart: with
      // nextOrder at 5 this order is "pretend-5", and 6 goes to the file.
      Order order{.orderID = "pretend-" + std::to_string(nextOrder++), .productID = productId, .paid = false};
      orders.push_back(order);
      if (choice == Choice::Pay) {
        orders.back().paid = true;
        // Written before the game hears of it: if the program ends during the callbacks, the order
        // is already in the file and can be restored at the next start.
        Save();
        callbacks.onPaymentResult(ResultOf(orders.back(), "0"));
        callbacks.onFinalResult(ResultOf(orders.back(), "0"));
        return;
      }
      Save();
      callbacks.onPaymentResult(ResultOf(order, "6", kPending));
      // Settle gets the id and not a position or pointer, since orders may be added or removed
      // during the wait.
      Later(kPendingFrames, {this, [this, id = order.orderID] { Settle(id); }});
      return;
    }
    case Choice::Decline: return Answer(productId, "3", {});
    case Choice::Fail: return Answer(productId, "2", {});
    case Choice::Error: return Answer(productId, "4", {});
  }
}

// The payment that was made later has arrived.
void PretendStore::Settle(const std::string& orderId) {
  Load();
  const auto order = std::ranges::find_if(orders, [&](const Order& o) { return o.orderID == orderId; });
  if (order == orders.end() || order->paid) return;
  order->paid = true;
  Save();
  callbacks.onFinalResult(ResultOf(*order, "0"));
}

StorePurchaseResult PretendStore::ResultOf(const Order& order, std::string status, std::string errorCode) const {
  return {.productID = order.productID,
          .id = order.orderID,
          .orderID = order.orderID,
          .status = std::move(status),
          .errorCode = std::move(errorCode),
          .paymentType = kTestPayment};
}

// Ends a purchase that made no order: the order ids stay empty, and only the final callback hears
// of it, not the payment one.
void PretendStore::Answer(const std::string& productId, std::string status, std::string errorCode) {
  const StorePurchaseResult result = ResultOf({.productID = productId}, std::move(status), std::move(errorCode));
  Later(1, {this, [this, result] { callbacks.onFinalResult(result); }});
}

// Each post takes one frame off the count: 3 frames become three posts, each made by the one
// before.
void PretendStore::Later(int frames, const Action<>& work) {
  if (frames <= 1) return Dispatcher::Post(work);
  Dispatcher::Post({this, [this, frames, work] { Later(frames - 1, work); }});
}

// A payment left pending when the game ended has arrived meanwhile.
void PretendStore::Load() {
  if (loaded) return;
  // Set before reading, so that a missing or broken file is not tried again, and a second call
  // does not add the saved orders twice.
  loaded = true;
  // A draft of the file left by a kill in the middle of a write was never the store's word: the order that it holds
  // was not paid for, as the sheet's Pay had not yet been taken.
  if (!Files::DeleteDrafts(Files::DataFolder() / kFile)) {
    Log::Warning("PretendStore: a draft of pretend_store.json cannot be removed");
  }
  const std::optional<std::string> text = Files::Read(Files::DataFolder() / kFile);
  if (!text) return;
  // With exceptions turned off, broken text gives a discarded value, which the object check below
  // turns away.
  const Json saved = Json::parse(*text, nullptr, false);
  if (!saved.is_object()) {
    Log::Warning("PretendStore: pretend_store.json cannot be read, and is started afresh");
    return;
  }
  nextOrder = saved.value("next", 1);
  bool settled = false;
  for (const Json& order : saved.value("orders", Json::array())) {
    if (!order.is_object()) continue;
    orders.push_back({.orderID = order.value("orderID", ""), .productID = order.value("productID", ""), .paid = true});
    // An order saved with "paid" false was just taken in as paid, so the file is rewritten once to
    // agree with memory. An order without the field counts as paid and needs no rewrite.
    settled |= !order.value("paid", true);
  }
  if (settled) Save();
}

// Replaces the whole file with what is in memory, so calling it before Load would lose the saved
// orders.
void PretendStore::Save() const {
  Json kept = Json::array();
  for (const Order& order : orders) {
    kept.push_back({{"orderID", order.orderID}, {"productID", order.productID}, {"paid", order.paid}});
  }
  if (!Files::Write(Files::DataFolder() / kFile, Json{{"next", nextOrder}, {"orders", kept}}.dump(1))) {
    Log::Error("PretendStore: pretend_store.json cannot be written");
  }
}

// The pointer leads into products and holds only until the next RequestProducts.
const StoreProductQuery* PretendStore::Find(std::string_view productId) const {
  const auto product =
      std::ranges::find_if(products, [&](const StoreProductQuery& p) { return p.productId == productId; });
  return product == products.end() ? nullptr : &*product;
}

}  // namespace fern::platform
