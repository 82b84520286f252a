/*
 * Answers a download from a map keyed by the exact URL, logging the request first so that refused
 * ones are recorded too.
 */
#include "platform/fake/fake_http.h"

#include <utility>

namespace quenlory::fake {

namespace {

platform::HttpResult Failure(long status, std::string error) {
  platform::HttpResult r;
  r.status = status;
  r.error = std::move(error);
  return r;
}

}  // namespace

platform::HttpResult FakeHttpClient::get(const std::string& url, const platform::HttpLimits& limits,
                                         const std::function<void()>& whileWaiting) {
  requests_.push_back({url, limits});
  if (cancelled_) return Failure(0, "cancelled");
  if (!url.starts_with("http://") && !url.starts_with("https://")) return Failure(0, "unsupported scheme");
  if (whileWaiting) whileWaiting();
  // Looked up after the callback, so a response registered while waiting is used at once; a
  // cancelAll made there takes effect from the next request.
  const auto it = responses_.find(url);
  if (it == responses_.end()) return Failure(404, "HTTP 404");
  // A body of exactly maxBytes passes.
  if (it->second.body.size() > limits.maxBytes) return Failure(it->second.status, "response too large");
  return it->second;
}

void FakeHttpClient::respondBody(const std::string& url, std::string body) {
  platform::HttpResult r;
  r.ok = true;
  r.status = 200;
  r.body = std::move(body);
  respond(url, std::move(r));
}

}  // namespace quenlory::fake
