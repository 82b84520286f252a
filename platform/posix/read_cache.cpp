/*
 * Keeps whole file contents in a list guarded by one mutex, each tied to the stamp it was read
 * under. A hit moves its entry to the front and a store evicts from the back, so the list stays in
 * order of use. totalBytes_ changes with each insertion and removal, because the size limit is
 * tested against it.
 */
#include "platform/posix/read_cache.h"

namespace quenlory::platform::posix {

std::optional<std::string> ReadCache::find(const std::string& hostPath, const FileStamp& stamp) {
  const std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->hostPath != hostPath) continue;
    // A stale entry goes at once instead of ageing out, so its bytes stop counting against the
    // limit.
    if (!(it->stamp == stamp)) {
      totalBytes_ -= it->bytes.size();
      entries_.erase(it);
      return std::nullopt;
    }
    entries_.splice(entries_.begin(), entries_, it);
    return entries_.front().bytes;
  }
  return std::nullopt;
}

void ReadCache::keep(const std::string& hostPath, const FileStamp& stamp, const std::string& bytes,
                     std::int64_t nowNs) {
  if (bytes.size() > kMaxFileBytes || bytes.size() != stamp.size) return;
  if (nowNs - stamp.modifiedNs < kSettledNs || nowNs - stamp.changedNs < kSettledNs) return;
  const std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->hostPath != hostPath) continue;
    totalBytes_ -= it->bytes.size();
    entries_.erase(it);
    break;
  }
  // With 900 KiB held and 200 KiB coming in, entries go until at most 824 KiB remain.
  while (!entries_.empty() && (entries_.size() >= kMaxFiles || totalBytes_ + bytes.size() > kMaxTotalBytes)) {
    totalBytes_ -= entries_.back().bytes.size();
    entries_.pop_back();
  }
  entries_.push_front({hostPath, stamp, bytes});
  totalBytes_ += bytes.size();
}

}  // namespace quenlory::platform::posix
