/*
 * Keeps a verdict on the device's clock by holding it against the last time the server sent. A
 * timer and the return from leaving the app both send a request; the reply ends in SetValid, which
 * stores the verdict and tells the listeners. Valid() can withdraw trust between replies, but does
 * not give it back.
 */
#include "core/time/realtime.h"

#include <nlohmann/json.hpp>

#include "base/parse.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/messages.h"
#include "core/time/time_helper.h"
#include "core/util/json_member.h"
#include "core/util/json_text.h"
#include "net/net_work_helper.h"
#include "platform/app/log.h"

namespace fern {
namespace {

using namespace GameConstants;

Realtime::RequestTimeStage ConvertConStage2TimeStage(ConnectStage stage) {
  switch (stage) {
    case ConnectStage::Success: return Realtime::RequestTimeStage::Succeed;
    case ConnectStage::Wait: return Realtime::RequestTimeStage::Wait;
    default: return Realtime::RequestTimeStage::Fail;
  }
}

}  // namespace

Realtime::Realtime() {
  subscriptions.Add(MSG_SYSTEM_LEAVE, {this, &Realtime::OnSystemLeave});
  ScheduleAutoRequest();
}

bool Realtime::Valid() {
  if (valid && !CheckValid()) {
    // Before the first reply there is nothing to compare with, which is no fault of the player's clock.
    if (serverTime != 0) Logger::LogError("player client time has been changed!");
    SetValid(false);
  }
  Logger::Log(Logger::StrConcat("valid[", valid, "]"));
  return valid;
}

void Realtime::SetValid(bool trusted) {
  // Stored before the event, so a listener that asks sees the new verdict. The event is raised on
  // each call, even when nothing changed.
  valid = trusted;
  onInfoChanged(trusted, GetCurrentTime());
}

int64_t Realtime::GetCurrentTime() const { return TimeHelper::ConvertDataTime2Long(DateTime::Now()); }

void Realtime::RequestServerTime() {
  NetWorkHelper::UserGetRequest("Time/getServerTimestamp", REALTIME_TIMEOUT, {}, {this, &Realtime::OnReqHeadDate});
}

void Realtime::OnReqHeadDate(ConnectStage stage, const std::string& req, int64_t code) {
  // A request that is merely under way says nothing about the clock.
  if (stage == ConnectStage::Success) {
    ReadReply(req, code);
  } else if (stage != ConnectStage::Wait) {
    SetValid(false);
  }
  // Comes last, so these listeners find the verdict and the server's time already updated. They
  // also hear of Wait.
  onRequested(ConvertConStage2TimeStage(stage), serverTime);
}

void Realtime::ReadReply(const std::string& req, int64_t code) {
  // Stays false if the reply cannot be read, so a malformed success withdraws trust just as a
  // failed request does.
  bool trusted = false;
  try {
    serverTime = ParseLong(JsonText(ParseReply(req).at("result")));
    trusted = CheckValid();
  } catch (const std::exception& exception) {
    platform::Log::Error(
        Format("Realtime OnReqHeadDate state[Success]req[{0}]code[{1}]exception[{2}]", req, code, exception.what()));
  }
  SetValid(trusted);
}

bool Realtime::CheckValid() const {
  const int64_t now = GetCurrentTime();
  // The server's time stands still between replies while now moves on, so an old reply drops out
  // of the window and trust lapses unless new ones arrive.
  const bool near =
      serverTime > now - REALTIME_ACTIVE_VALID_INTERVAL && serverTime < now + REALTIME_ACTIVE_VALID_INTERVAL;
  Logger::Log(Logger::StrConcat("有效范围为[", REALTIME_ACTIVE_VALID_INTERVAL, "]返回值为[", near, "]"));
  return near;
}

void Realtime::AddInfomationChangeListener(const DelInformationChanged& listener) { onInfoChanged.Add(listener); }

void Realtime::RemoveInfomationChangeListener(const DelInformationChanged& listener) { onInfoChanged.Remove(listener); }

void Realtime::AddRequestedListener(const DelRequested& listener) { onRequested.Add(listener); }

void Realtime::RemoveRequestedListener(const DelRequested& listener) { onRequested.Remove(listener); }

void Realtime::ChangeUser() {
  subscriptions.Clear();
  autoRequest.Stop();
}

void Realtime::OnSystemLeave(bool leave) {
  if (leave) {
    SetValid(false);
  } else {
    RequestServerTime();
  }
}

// One shot after another: a repeating timer would catch up after a long absence with a flood of requests.
void Realtime::ScheduleAutoRequest() { autoRequest.Start(REALTIME_INTERVAL, {this, &Realtime::OnAutoRequest}); }

void Realtime::OnAutoRequest() {
  // Set up before the request, so the chain goes on whatever becomes of that request.
  ScheduleAutoRequest();
  RequestServerTime();
}

}  // namespace fern
