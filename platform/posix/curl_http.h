// HTTP and HTTPS downloads into memory with libcurl, which is opened at the
// first download.
#pragma once

#include <atomic>

#include "platform/api/http.h"

namespace quenlory::platform::posix {

class CurlHttpClient final : public HttpClient {
 public:
  // Follows up to five redirects, to http and https addresses only. A body
  // larger than limits.maxBytes (announced or arriving) ends the transfer.
  // Non-positive time-outs mean none. `whileWaiting` runs about every 20 ms;
  // what it throws ends the transfer and reaches the caller. A cancellation
  // (cancelAll, also from whileWaiting or a signal handler) is seen after
  // each of those waits.
  HttpResult get(const std::string& url, const HttpLimits& limits,
                 const std::function<void()>& whileWaiting) override;
  void cancelAll() noexcept override;

 private:
  std::atomic<bool> cancelled_{false};
  static_assert(std::atomic<bool>::is_always_lock_free, "cancelAll is called from signal handlers");
};

}  // namespace quenlory::platform::posix
