/*
 * Decides how start-up proceeds after the version check. ApplyUpgradeProcess maps the upgrade type
 * to a small object, and the caller hands that object the response together with an action that
 * lets start-up go on. One process runs the action at once, one leaves it to the player's choice
 * on a screen, and one stores the download settings before running it.
 */
#include "assets/version/upgrade_strategy.h"

#include "assets/asset_settings.h"
#include "assets/version/game_version.h"
#include "assets/views/ui_update_view.h"
#include "base/errors.h"
#include "core/logger.h"
#include "platform/app/device.h"
#include "platform/app/log.h"
#include "ui/core/ui_manager.h"

namespace fern {

namespace {

class UpgradeNoneStrategy : public Object, public IUpgradeProcess {
 public:
  void Execute(const Ptr<UpgradeResponse>&, const Action<>& action) override { action(); }
};

// Shows the update screen, for forced and optional updates alike.
class UpgradeForceStrategy : public Object, public IUpgradeProcess {
 public:
  void Execute(const Ptr<UpgradeResponse>& response, const Action<>& action) override {
    // Responses of type Force and Soft must carry the app group, which supplies the latest
    // version, the link and the close flag.
    const UpgradeResponseGroup& app = response->app.value();
    const Ptr<UIUpdateModel> model = Make<UIUpdateModel>();
    model->CurrentVersion = GameVersion::GetInstance().ClientVersion();
    model->LatestVersion = app.ver;
    model->ShowCloseButton = app.is_close;
    // The click comes after Execute has returned, so the link and the action are captured by copy.
    // The update button only opens the link: the action stays uncalled and start-up keeps waiting.
    model->ClickButton_Callback = {model.Get(), [url = app.url, action](UIUpdateModel::eButtonType button) {
                                     if (button == UIUpdateModel::eButtonType::CLOSE_BUTTON) return action();
                                     platform::Device::OpenUrl(url);
                                   }};
    UIManager::GetInstance().Open(UIDefine::UIUpdateView, model);
  }
};

// Tells the start-up tasks to download, and from where.
class UpgradeResourceStrategy : public Object, public IUpgradeProcess {
 public:
  void Execute(const Ptr<UpgradeResponse>& response, const Action<>& action) override {
    if (response->resources && response->resources->config) {
      Apply(*response->resources);
    } else {
      platform::Log::Error("resObj or resObj's config is null, please check it again!");
    }
    // Runs in both cases, so a response without resources is logged but does not hold start-up
    // back.
    action();
  }

 private:
  static void Apply(const UpgradeResponseGroup& resources) {
    for (const auto& [key, value] : *resources.config)
      Logger::Log(Logger::StrConcat("key[", key, "]value[", value, "]"));
    if (!resources.is_up || resources.config->Empty()) return;
    try {
      AssetSettings& settings = AssetSettings::Current();
      settings.MUST_DOWNLOAD = true;
      settings.cdn_streaming_url = resources.config->At("streaming");
      settings.cdn_resources_version_url = resources.config->At("version");
    } catch (const KeyError&) {
      platform::Log::Error("UpgradeResourceStrategy has something wrong!");
    }
  }
};

}  // namespace

Ptr<IUpgradeProcess> UpgradeStrategy::ApplyUpgradeProcess(UpgradeType type) {
  switch (type) {
    case UpgradeType::None: return Make<UpgradeNoneStrategy>();
    // Both types get the same screen; is_close in the response decides whether the player is
    // offered a way past it.
    case UpgradeType::Force:
    case UpgradeType::Soft: return Make<UpgradeForceStrategy>();
    case UpgradeType::Resources: return Make<UpgradeResourceStrategy>();
    case UpgradeType::Nil: break;
  }
  return nullptr;
}

}  // namespace fern
