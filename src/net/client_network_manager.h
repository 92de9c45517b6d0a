#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "base/object.h"
#include "net/request_fields.h"

namespace fern::platform {
class AudioClip;
class Bundle;
class Picture;
}  // namespace fern::platform

namespace fern {

// General HTTP requests. Each is sent before its call returns and calls back once, from the frame loop. A callback's
// first argument says whether the request failed; its text is then the error, and never the reply.
class ClientNetworkManager : public Object {
 public:
  using TextCallback = Action<bool, const std::string&>;
  using StatusCallback = Action<bool, int64_t, const std::string&>;
  template <class Result>
  using ResultCallback = Action<bool, const std::string&, const Result&>;

  // One part of a multipart form; a file when it has a file name.
  struct FormSection {
    std::string name;
    std::string data;
    std::string fileName;
  };

  static ClientNetworkManager& Instance();

  // The time-out is in seconds of real time, and 0 means none. This Post sends JSON.
  void Get(std::string_view url, const StatusCallback& actionResult, const RequestFields& header = {},
           float timeout = 0);
  void Post(std::string_view url, std::string_view postBody, const StatusCallback& actionResult,
            const RequestFields& header, float timeout = 0);

  // These Posts send forms.
  void Get(std::string_view url, const TextCallback& actionResult, const RequestFields& header = {});
  void Post(std::string_view url, std::string_view postBody, const TextCallback& actionResult,
            const RequestFields& header);
  void Post(std::string_view serverURL, const std::vector<FormSection>& lstformData, const TextCallback& actionResult);
  void UploadByPut(std::string_view url, std::string_view contentBytes, const Action<bool>& actionResult);

  // A reply that does not decode is a failure.
  void GetBytes(std::string_view url, const ResultCallback<std::string>& actionResult);
  void GetTexture(std::string_view url, const ResultCallback<Ptr<platform::Picture>>& actionResult);
  void GetAssetBundle(std::string_view url, const ResultCallback<Ptr<platform::Bundle>>& actionResult);
  void GetAudioClip(std::string_view url, const ResultCallback<Ptr<platform::AudioClip>>& actionResult);
};

}  // namespace fern
