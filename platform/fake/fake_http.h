// HTTP downloads answered from canned responses.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/http.h"

namespace quenlory::fake {

struct HttpRequest {
  std::string url;
  platform::HttpLimits limits;
};

class FakeHttpClient final : public platform::HttpClient {
 public:
  // The URL's canned response, else 404; other schemes and a body over the
  // limit fail. whileWaiting runs once, before the answer.
  platform::HttpResult get(const std::string& url, const platform::HttpLimits& limits,
                           const std::function<void()>& whileWaiting) override;
  // Every later request fails (and is still recorded).
  void cancelAll() noexcept override { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  void respond(const std::string& url, platform::HttpResult result) { responses_[url] = std::move(result); }
  // A 200 with that body.
  void respondBody(const std::string& url, std::string body);
  const std::vector<HttpRequest>& requests() const { return requests_; }

 private:
  std::map<std::string, platform::HttpResult> responses_;
  std::vector<HttpRequest> requests_;
  bool cancelled_ = false;
};

}  // namespace quenlory::fake
