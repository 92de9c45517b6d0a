/*
 * Signs parameters and passes them to NetworkConnect, in the address for a GET and as a form for a
 * POST. One flag chooses both the address and the salt from the settings, so the two stay matched,
 * and it is read at every call, so a change affects later requests only. The User variants add the
 * player's id and then take the same path.
 */
#include "net/net_work_helper.h"

#include "account/user.h"
#include "base/parse.h"
#include "base/text.h"
#include "config/file_utils.h"
#include "net/signatures.h"
#include "platform/app/settings.h"
#include "platform/net/http_request.h"

namespace fern {
namespace {

using platform::Settings;

bool useTestServer = false;

std::string AddressOf(std::string_view path) {
  return FileUtils::CombinePath({Settings::Get(useTestServer ? "web.test_url" : "web.url"), std::string(path)});
}

void EncryptSign(RequestFields& tab) {
  // The digest is taken before "sign" goes in, so it does not cover itself. A field added after
  // this step would travel unsigned.
  tab.Add("sign", SignFields(tab, Settings::Get(useTestServer ? "web.test_salt" : "web.salt")));
}

RequestFields UserAppend(RequestFields tab) {
  tab.Add("user_id", User::GetUID());
  return tab;
}

}  // namespace

void NetWorkHelper::SetServerStatus(std::string_view r) { useTestServer = ParseInt(r) == 0; }

// The values go into the address as they stand, which is how the service reads them: a GET carries only ids.
void NetWorkHelper::GetRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse) {
  EncryptSign(tab);
  std::vector<std::string> pairs;
  for (const auto& [key, value] : tab) pairs.push_back(key + "=" + value);
  NetworkConnect::Instance()->GetRequest(AddressOf(url) + "?" + Join(pairs, "&"), timeout, onResponse);
}

void NetWorkHelper::PostRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse) {
  EncryptSign(tab);
  NetworkConnect::Instance()->PostRequest(AddressOf(url), timeout, tab, onResponse);
}

void NetWorkHelper::UserGetRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse) {
  // The id is added before GetRequest signs, so the signature covers it.
  GetRequest(url, timeout, UserAppend(std::move(tab)), onResponse);
}

void NetWorkHelper::UserPostRequest(std::string_view url, int timeout, RequestFields tab, const Callback& onResponse) {
  PostRequest(url, timeout, UserAppend(std::move(tab)), onResponse);
}

}  // namespace fern
