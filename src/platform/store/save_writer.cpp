/*
 * Keeps changes waiting in memory and stores them from one thread that loops in work(). Shared
 * state is touched under the mutex, while the file is used by that thread alone, which writes with
 * the mutex released. One condition variable signals both ways: new work to the thread, finished
 * attempts to flush(). Destruction drops what is still waiting, so a caller that needs it stored
 * calls flush() first.
 */
#include "platform/store/save_writer.h"

#include <utility>

#include "platform/core/log.h"

namespace shabgard {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};

}  // namespace

// thread_ is declared last and so starts last, when every other member that work() uses is ready.
SaveWriter::SaveWriter(std::unique_ptr<SaveFile> file)
    : file_(std::move(file)), thread_([this] { work(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SaveWriter::submit(PreferenceMap frame) {
  const std::lock_guard lock(mutex_);
  if (lost_) return;
  for (auto& [key, value] : frame) waiting_[key] = std::move(value);
  changed_.notify_all();
}

bool SaveWriter::flush() {
  std::unique_lock lock(mutex_);
  hurried_ = true;
  changed_.notify_all();
  // Both flags count: hurried_ falls when the batch is taken, writing_ only when its attempt has
  // ended.
  changed_.wait(lock, [this] { return !hurried_ && !writing_; });
  return waiting_.empty() && !lost_ && !wantsEverything_;
}

void SaveWriter::hurry() {
  const std::lock_guard lock(mutex_);
  hurried_ = true;
  changed_.notify_all();
}

bool SaveWriter::wantsEverything() {
  const std::lock_guard lock(mutex_);
  return std::exchange(wantsEverything_, false);
}

std::vector<SaveTrouble> SaveWriter::takeTroubles() {
  const std::lock_guard lock(mutex_);
  return std::exchange(troubles_, {});
}

void SaveWriter::work() {
  std::unique_lock lock(mutex_);
  std::optional<SaveFile::Failure> failure;
  while (true) {
    if (!failure) {
      changed_.wait(lock, [this] { return stopping_ || hurried_ || !waiting_.empty(); });
    } else {
      // The failed changes are waiting again, so waiting_ is left out of this condition; with it
      // the loop would retry without a pause.
      changed_.wait_for(lock, kRetryDelay, [this] { return stopping_ || hurried_; });
    }
    if (stopping_) return;

    PreferenceMap changes = std::exchange(waiting_, {});
    hurried_ = false;
    writing_ = true;
    lock.unlock();
    std::optional<SaveFile::Failure> outcome =
        changes.empty() || !file_ ? std::nullopt : file_->write(changes);
    if (outcome && (!failure || outcome->reason != failure->reason)) {
      log("Saving failed and will be tried again: " + outcome->reason);
    }
    lock.lock();
    // Reported for the first failure in a row, not for each retry.
    if (outcome && !outcome->damaged && !failure) troubles_.push_back(SaveTrouble::DiskFull);
    failure = std::move(outcome);
    if (failure && failure->damaged) {
      replaceFile();
      failure.reset();
    } else if (failure) {
      waiting_.merge(changes);  // what was written since stays on top
    }
    writing_ = false;
    changed_.notify_all();
  }
}

// Called with the lock held; what was waiting is in the store's memory and comes again whole.
void SaveWriter::replaceFile() {
  SaveFile::Opened fresh = SaveFile::replace(std::move(file_));
  troubles_.push_back(fresh.trouble);
  waiting_.clear();
  if (fresh.file) {
    file_ = std::move(fresh.file);
    wantsEverything_ = true;
  } else {
    lost_ = true;
  }
}

}  // namespace shabgard
