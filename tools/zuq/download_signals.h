// SIGTERM and SIGINT during a downloading zuq command cancel the downloads
// (HttpClient::cancelAll) instead of ending the process, so the command ends its
// own way within moments, nothing half-written and its scratch folder removed.
#pragma once

#include "platform/api/http.h"

namespace quenlory::zuq {

class DownloadEndSignals {
 public:
  // At most one at a time; the signals' former dispositions come back at its end.
  explicit DownloadEndSignals(platform::HttpClient& http);
  ~DownloadEndSignals();
  DownloadEndSignals(const DownloadEndSignals&) = delete;
  DownloadEndSignals& operator=(const DownloadEndSignals&) = delete;

  // The signal that came, 0 when none did.
  int received() const;
};

}  // namespace quenlory::zuq
