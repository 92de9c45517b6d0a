#pragma once

namespace fern::BI {

// The milestones of start-up.
enum class LoadEventType {
  开始加载 = 1,          // loading started
  获取热更信息 = 2,      // hot-update information fetched
  热更开始 = 3,          // hot update started
  热更结束 = 4,          // hot update ended
  开始加载配置文件 = 5,  // configuration loading started
  配置文件加载完成 = 6,  // configuration loaded
  开始加载资源 = 7,      // resource loading started
  资源加载完成 = 8,      // resources loaded
  加载存档 = 9,          // archive loading
  存档加载完成 = 10,     // archive loaded
};

}  // namespace fern::BI
