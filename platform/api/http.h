// Whole-resource HTTP downloads into memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace quenlory::platform {

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{120'000};
  std::uint64_t maxBytes = 64u * 1024u * 1024u;
};

struct HttpResult {
  bool ok = false;    // transferred completely with a 2xx status
  long status = 0;    // HTTP status, 0 when none was received
  std::string body;   // the bytes, when ok
  std::string error;  // why not, when not ok
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Fetches an http or https address; other schemes fail. `whileWaiting` runs
  // now and then on the calling thread, to let window messages run.
  virtual HttpResult get(const std::string& url, const HttpLimits& limits,
                         const std::function<void()>& whileWaiting) = 0;
  // The program is ending: the transfer under way fails within 100 ms, and
  // every later `get` fails at once, for the rest of the client's life.
  // Safe from a signal handler and from any thread.
  virtual void cancelAll() noexcept = 0;
};

}  // namespace quenlory::platform
