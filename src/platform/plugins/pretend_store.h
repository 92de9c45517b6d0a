#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/plugins/store_plugin.h"

namespace fern::platform {

// Stands in for the phone's store on the desktop: no money changes hands. A purchase shows the store's sheet, on which
// the player pays, declines, lets the payment fail or pays later; the setting "store.pretend_answer" (pay, decline,
// fail, error or pending) answers in its place after "store.pretend_answer_frames" frames, for scenarios and the
// monkey. Paid purchases that the game has not finished are kept in "pretend_store.json" in the data folder, and
// restoring reports them all, so that a purchase interrupted between payment and grant is granted at the next start.
class PretendStore : public Object, public IStorePlugin {
 public:
  enum class Choice { Pay, Decline, Fail, Error, PayLater };

  // What the sheet shows; `answer` takes the player's choice, once.
  struct Sheet {
    std::string productId;
    std::string title;
    std::string priceText;
    Action<Choice> answer;
  };

  // Shows the sheet. Installed by the game's interface; without it every purchase fails as a store error.
  static void SetSheetHost(const Action<Sheet>& host);

  void RegisterCallbacks(const StoreCallbacks& callbacks) override;
  void Init(std::string_view appId, std::string_view appKey, std::string_view userId, bool isDebug) override;
  void RequestProducts(const std::vector<StoreProductQuery>& oneTime,
                       const std::vector<std::string>& subscriptions) override;
  void RestorePurchases() override;
  void Purchase(std::string_view itemId, std::string_view itemType, int basePrice, std::string_view extra) override;
  void Finish(std::string_view productId, bool notifyServer) override;
  bool IsPretend() const override { return true; }

  // Frames that a payment made later takes to arrive.
  static constexpr int kPendingFrames = 90;

 private:
  struct Order {
    std::string orderID;
    std::string productID;
    bool paid = false;  // else pending
  };

  void Choose(const std::string& productId, Choice choice);
  void Settle(const std::string& orderId);
  StorePurchaseResult ResultOf(const Order& order, std::string status, std::string errorCode = {}) const;
  void Answer(const std::string& productId, std::string status, std::string errorCode);
  // Runs the work after so many frames.
  void Later(int frames, const Action<>& work);
  void Load();
  void Save() const;
  const StoreProductQuery* Find(std::string_view productId) const;

  StoreCallbacks callbacks;
  std::vector<StoreProductQuery> products;
  std::vector<Order> orders;
  int nextOrder = 1;
  bool loaded = false;
  bool inPurchase = false;
};

}  // namespace fern::platform
