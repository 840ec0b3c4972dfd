#include "platform/store/save_writer.h"

#include <utility>

#include "platform/core/log.h"

namespace shabgard {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};

}  // namespace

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
  for (auto& [key, value] : frame) waiting_[key] = std::move(value);
  changed_.notify_all();
}

bool SaveWriter::flush() {
  std::unique_lock lock(mutex_);
  hurried_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !hurried_ && !writing_; });
  return waiting_.empty();
}

void SaveWriter::work() {
  std::unique_lock lock(mutex_);
  std::string failure;
  while (true) {
    if (failure.empty()) {
      changed_.wait(lock, [this] { return stopping_ || hurried_ || !waiting_.empty(); });
    } else {
      changed_.wait_for(lock, kRetryDelay, [this] { return stopping_ || hurried_; });
    }
    if (stopping_) return;

    PreferenceMap changes = std::exchange(waiting_, {});
    hurried_ = false;
    writing_ = true;
    lock.unlock();
    const std::string reason = changes.empty() ? "" : file_->write(changes);
    if (!reason.empty() && reason != failure) log("Saving failed and will be tried again: " + reason);
    failure = reason;
    lock.lock();
    if (!failure.empty()) waiting_.merge(changes);  // what was written since stays on top
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace shabgard
