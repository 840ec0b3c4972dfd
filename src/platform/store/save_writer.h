#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/store/save_file.h"

namespace shabgard {

/// Writes frames of changes to the save on a thread of its own, so that no frame waits for the disk.
/// Frames that queue up, or fail to be written, are merged and stored as one. A save that turns out not to
/// take writes is set aside and a new one begun, which then wants everything that the store holds.
class SaveWriter {
 public:
  explicit SaveWriter(std::unique_ptr<SaveFile> file);
  ~SaveWriter();

  void submit(PreferenceMap frame);
  /// Waits for one attempt at everything submitted; false when it failed.
  bool flush();
  /// Has everything submitted tried at once, without waiting for it.
  void hurry();

  /// Whether a new save has been begun since the last call, into which all values are to be submitted.
  bool wantsEverything();
  /// What happened to the save since the last call, oldest first.
  std::vector<SaveTrouble> takeTroubles();

 private:
  void work();
  void replaceFile();

  std::unique_ptr<SaveFile> file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  PreferenceMap waiting_;
  std::vector<SaveTrouble> troubles_;
  bool writing_ = false;
  bool hurried_ = false;  ///< A flush wants an attempt now, even after a failure.
  bool stopping_ = false;
  bool wantsEverything_ = false;
  bool lost_ = false;  ///< There is no save any more, and what is submitted goes nowhere.
  std::thread thread_;
};

}  // namespace shabgard
