#include "platform/posix/curl_http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "common/text.h"

namespace quenlory::platform::posix {

namespace {

// libcurl is opened at the first download, not linked: its twenty-odd
// libraries (TLS, SSH, LDAP ...) would otherwise load at every start.
struct CurlApi {
  // decltype takes each signature from curl.h without using the function itself, so the types stay
  // checked and no link to libcurl is needed.
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

template <class F>
bool Find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// The library set up once and kept loaded; null when it cannot be loaded.
const CurlApi* Curl() {
  // The initializer runs once, even with several threads calling. A failure is kept too: after one
  // null, later downloads fail at once without another attempt to load.
  static const CurlApi* const api = []() -> const CurlApi* {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static CurlApi found;
    const bool complete = Find(library, "curl_global_init", found.global_init) &&
                          Find(library, "curl_easy_init", found.easy_init) &&
                          Find(library, "curl_easy_setopt", found.easy_setopt) &&
                          Find(library, "curl_easy_getinfo", found.easy_getinfo) &&
                          Find(library, "curl_easy_strerror", found.easy_strerror) &&
                          Find(library, "curl_easy_cleanup", found.easy_cleanup) &&
                          Find(library, "curl_multi_init", found.multi_init) &&
                          Find(library, "curl_multi_add_handle", found.multi_add_handle) &&
                          Find(library, "curl_multi_remove_handle", found.multi_remove_handle) &&
                          Find(library, "curl_multi_perform", found.multi_perform) &&
                          Find(library, "curl_multi_poll", found.multi_poll) &&
                          Find(library, "curl_multi_info_read", found.multi_info_read) &&
                          Find(library, "curl_multi_cleanup", found.multi_cleanup);
    // global_init has to succeed before any handle is made, so its failure counts the same as a
    // missing function.
    if (!complete || found.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &found;
  }();
  return api;
}

// One network wait, after which whileWaiting runs and a cancellation is seen.
constexpr int kPollMilliseconds = 20;
constexpr long kMaxRedirects = 5;

// unique_ptr calls a deleter only for a non-null handle, and such a handle can only have come from
// a loaded table, so Curl() is not null here.
struct EasyDeleter {
  void operator()(CURL* easy) const { Curl()->easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { Curl()->multi_cleanup(multi); }
};

// Removes the easy handle from the multi handle before either is cleaned up.
class Attachment {
 public:
  Attachment(CURLM* multi, CURL* easy)
      : multi_(multi), easy_(easy), ok_(Curl()->multi_add_handle(multi, easy) == CURLM_OK) {}
  ~Attachment() {
    // A handle that was never added must not be removed, hence the check.
    if (ok_) Curl()->multi_remove_handle(multi_, easy_);
  }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  bool ok() const { return ok_; }

 private:
  CURLM* multi_;
  CURL* easy_;
  bool ok_;
};

// Shared by get() and ReceiveBody through CURLOPT_WRITEDATA, so it must stay at the same address
// until the transfer has ended.
struct Transfer {
  CURL* easy = nullptr;
  std::uint64_t maxBytes = 0;
  bool lengthChecked = false;
  bool tooLarge = false;
  std::string body;
};

// libcurl calls this for each piece of the body. The announced length is looked at once, at the
// first piece, so that an oversized response is given up before any of it is stored; a length that
// is unknown leaves only the running count below.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (!transfer.lengthChecked) {
    transfer.lengthChecked = true;
    curl_off_t announced = -1;
    if (Curl()->easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
        announced > 0 && static_cast<std::uint64_t>(announced) > transfer.maxBytes) {
      transfer.tooLarge = true;
      return 0;
    }
  }
  // body.size() never exceeds maxBytes, so the subtraction cannot wrap, whereas adding bytes to
  // the size could. With maxBytes 100 and 90 bytes held, a piece of 10 is taken and one of 11 ends
  // the transfer.
  if (bytes > transfer.maxBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

bool IsHttpUrl(std::string_view url) {
  const auto startsWith = [&](std::string_view prefix) {
    return url.size() > prefix.size() && common::EqualsNoCase(url.substr(0, prefix.size()), prefix);
  };
  // libcurl gets the address as a C string, which would end at an embedded NUL, so a different
  // address from the one given would be fetched.
  return (startsWith("http://") || startsWith("https://")) && url.find('\0') == std::string_view::npos;
}

constexpr char kCancelled[] = "the download was cancelled";

long Milliseconds(std::chrono::milliseconds duration) {
  return duration.count() > 0 ? static_cast<long>(duration.count()) : 0L;
}

}  // namespace

HttpResult CurlHttpClient::get(const std::string& url, const HttpLimits& limits,
                               const std::function<void()>& whileWaiting) {
  HttpResult result;
  if (cancelled_) {
    result.error = kCancelled;
    return result;
  }
  if (!IsHttpUrl(url)) {
    result.error = "only http and https addresses can be fetched";
    return result;
  }
  const CurlApi* const curl = Curl();
  if (curl == nullptr) {
    result.error = "libcurl (libcurl.so.4) cannot be loaded";
    return result;
  }
  const std::unique_ptr<CURL, EasyDeleter> easy(curl->easy_init());
  const std::unique_ptr<CURLM, MultiDeleter> multi(curl->multi_init());
  if (!easy || !multi) {
    result.error = "cannot start a transfer";
    return result;
  }
  Transfer transfer;
  transfer.easy = easy.get();
  transfer.maxBytes = limits.maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};

  CURL* e = easy.get();
  const auto maxFileSize =
      static_cast<curl_off_t>(std::min<std::uint64_t>(limits.maxBytes, std::numeric_limits<curl_off_t>::max()));
  // A libcurl that refuses any of these (the protocol limits above all) is not used.
  const bool configured = curl->easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeout)) ==
                              CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeout)) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, maxFileSize) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &ReceiveBody) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
                          curl->easy_setopt(e, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK;
  if (!configured) {
    result.error = "cannot set up the transfer";
    return result;
  }

  CURLcode outcome = CURLE_FAILED_INIT;
  {
    const Attachment attached(multi.get(), e);
    if (!attached.ok()) {
      result.error = "cannot start a transfer";
      return result;
    }
    // A short wait at a time, so the caller's window messages run in between.
    for (;;) {
      int running = 0;
      if (curl->multi_perform(multi.get(), &running) != CURLM_OK) break;
      if (running == 0) {
        int queued = 0;
        while (const CURLMsg* message = curl->multi_info_read(multi.get(), &queued))
          if (message->msg == CURLMSG_DONE && message->easy_handle == e) outcome = message->data.result;
        break;
      }
      if (curl->multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) break;
      if (whileWaiting) whileWaiting();
      if (cancelled_) break;
    }
  }

  curl->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.status);
  if (cancelled_) {
    // Whatever arrived is dropped, even a transfer that ended meanwhile.
    result.error = kCancelled;
  } else if (transfer.tooLarge || outcome == CURLE_FILESIZE_EXCEEDED) {
    result.error = "the response is larger than " + std::to_string(limits.maxBytes) + " bytes";
  } else if (outcome != CURLE_OK) {
    result.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl->easy_strerror(outcome));
  } else if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.ok = true;
    result.body = std::move(transfer.body);
  }
  return result;
}

void CurlHttpClient::cancelAll() noexcept { cancelled_ = true; }

}  // namespace quenlory::platform::posix
