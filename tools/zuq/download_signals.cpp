/*
 * Routes SIGTERM and SIGINT to a handler that notes the signal and cancels one client's downloads.
 * The state is global because a signal handler is given no object.
 */
#include "tools/zuq/download_signals.h"

#include <array>
#include <atomic>
#include <csignal>

namespace quenlory::zuq {

namespace {

constexpr std::array<int, 2> kEndSignals = {SIGTERM, SIGINT};
std::atomic<platform::HttpClient*> downloading{nullptr};
volatile std::sig_atomic_t receivedSignal = 0;
std::array<struct sigaction, 2> former{};

extern "C" void CancelDownloads(int signal) {
  receivedSignal = signal;
  // cancelAll only sets a lock-free flag.
  if (platform::HttpClient* http = downloading.load()) http->cancelAll();
}

}  // namespace

DownloadEndSignals::DownloadEndSignals(platform::HttpClient& http) {
  receivedSignal = 0;
  // Set before the handlers are installed, so the first signal already finds a client.
  downloading = &http;
  struct sigaction action {};
  action.sa_handler = CancelDownloads;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &action, &former[i]);
}

DownloadEndSignals::~DownloadEndSignals() {
  // The old handlers return before the pointer is cleared, the reverse of construction.
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) sigaction(kEndSignals[i], &former[i], nullptr);
  downloading = nullptr;
}

int DownloadEndSignals::received() const { return receivedSignal; }

}  // namespace quenlory::zuq
