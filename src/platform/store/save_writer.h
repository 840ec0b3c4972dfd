#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/store/save_file.h"

namespace shabgard {

/// Writes frames of changes to the save on a thread of its own, so that no frame waits for the disk.
/// Frames that queue up, or fail to be written, are merged and stored as one.
class SaveWriter {
 public:
  explicit SaveWriter(std::unique_ptr<SaveFile> file);
  ~SaveWriter();

  void submit(PreferenceMap frame);
  /// Waits for one attempt at everything submitted; false when it failed.
  bool flush();

 private:
  void work();

  std::unique_ptr<SaveFile> file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  PreferenceMap waiting_;
  bool writing_ = false;
  bool hurried_ = false;  ///< A flush wants an attempt now, even after a failure.
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace shabgard
