// HTTP and HTTPS downloads into memory with libcurl, opened at the first one.
#pragma once

#include <atomic>

#include "platform/api/http.h"

namespace quenlory::platform::posix {

class CurlHttpClient final : public HttpClient {
 public:
  // Up to five redirects, to http and https only; a body over limits.maxBytes
  // ends the transfer; non-positive time-outs mean none. `whileWaiting` runs
  // about every 20 ms (what it throws reaches the caller), and a cancelAll is
  // seen after each of those waits.
  HttpResult get(const std::string& url, const HttpLimits& limits, const std::function<void()>& whileWaiting) override;
  void cancelAll() noexcept override;

 private:
  std::atomic<bool> cancelled_{false};
  static_assert(std::atomic<bool>::is_always_lock_free, "cancelAll is called from signal handlers");
};

}  // namespace quenlory::platform::posix
