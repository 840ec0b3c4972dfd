/*
 * Keeps every value in memory and passes changes to a writer that stores them. A write updates
 * `values` and, when there is a writer, `frameChanges`, which `endFrame` hands over as one batch.
 * A writer that wants everything gets the whole map instead. Without a writer the store carries on
 * from memory, and `unsaved` tells a store meant to be so from one whose save could not be opened.
 */
#include "platform/store/preferences.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/store/save_lock.h"
#include "platform/store/save_writer.h"

namespace shabgard {

struct Preferences::State {
  PreferenceMap values;
  PreferenceMap frameChanges;
  std::unique_ptr<SaveLock> lock;
  std::unique_ptr<SaveWriter> writer;  // after the lock, so that it is gone before the lock is let go
  std::deque<SaveTrouble> troubles;
  std::set<SaveTrouble> told;
  bool unsaved = false;  ///< There is a save path, but no save to write to.

  void submitEverything() {
    // `values` already contains these changes.
    frameChanges.clear();
    writer->submit(values);
  }

  // Refers into `values` or to a shared empty value, so nothing is copied. A value of another kind
  // reads as unwritten.
  template <class T>
  const T& read(const KeyName& key) const {
    static const T kUnwritten{};
    const auto entry = values.find(key.name());
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : kUnwritten;
  }

  void write(std::string_view key, Preference value) {
    auto entry = values.find(key);
    if (entry == values.end()) entry = values.emplace(key, Preference{}).first;
    // An equal value costs no disk write, and erasing an unknown key stops here too. Setting 5 and
    // then 6 in one frame leaves only the 6 to store.
    if (entry->second == value) return;
    if (writer) frameChanges[entry->first] = value;
    entry->second = std::move(value);
  }
};

Preferences::Preferences(const std::string& savePath) : state_(std::make_unique<State>()) {
  if (savePath.empty()) return;
  state_->unsaved = true;
  state_->lock = SaveLock::take(savePath);
  if (!state_->lock) {
    log("The game is already running on " + savePath + "; this copy does not open it");
    state_->troubles.push_back(SaveTrouble::AlreadyOpen);
    return;
  }
  SaveFile::Opened opened = SaveFile::open(savePath, state_->values);
  if (opened.trouble != SaveTrouble::None) state_->troubles.push_back(opened.trouble);
  if (opened.file) state_->writer = std::make_unique<SaveWriter>(std::move(opened.file));
  state_->unsaved = !state_->writer;
}

Preferences::~Preferences() { flush(); }

int Preferences::get(const IntKey& key) const { return state_->read<int>(key); }
float Preferences::get(const FloatKey& key) const {
  const float value = state_->read<float>(key);
  return std::isfinite(value) ? value : 0;
}
std::string Preferences::get(const StringKey& key) const { return state_->read<std::string>(key); }

bool Preferences::has(const KeyName& key) const {
  const auto entry = state_->values.find(key.name());
  // An erased key keeps an empty entry, so finding one is not enough.
  return entry != state_->values.end() && !std::holds_alternative<std::monostate>(entry->second);
}

bool Preferences::is(const StringKey& key, std::string_view value) const {
  return state_->read<std::string>(key) == value;
}

void Preferences::set(const IntKey& key, int value) { state_->write(key.name(), value); }
void Preferences::set(const FloatKey& key, float value) { state_->write(key.name(), value); }
void Preferences::set(const StringKey& key, std::string_view value) {
  state_->write(key.name(), std::string(value));
}

int Preferences::add(const IntKey& key, int amount) {
  // Summed in 64 bits, as an int would overflow: 2147483647 + 1 gives 2147483648, which is clamped
  // back to 2147483647.
  const auto sum =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{get(key)} + amount, INT_MIN, INT_MAX));
  set(key, sum);
  return sum;
}

float Preferences::add(const FloatKey& key, float amount) {
  const float sum = get(key) + amount;
  set(key, sum);
  return sum;
}

void Preferences::erase(const KeyName& key) { state_->write(key.name(), {}); }

void Preferences::eraseAll() {
  // Erasing stores an empty value and removes no entry, so the map can be walked meanwhile. The
  // empty value later tells the save to delete the row.
  for (const auto& entry : state_->values) state_->write(entry.first, {});
}

void Preferences::endFrame() {
  if (state_->writer && state_->writer->wantsEverything()) state_->submitEverything();
  // `write` records changes only when there is a writer, so one exists here. After
  // `submitEverything` there is nothing left to send.
  if (!state_->frameChanges.empty()) state_->writer->submit(std::exchange(state_->frameChanges, {}));
}

bool Preferences::flush() {
  endFrame();
  // With no writer this succeeds only if no save path was given.
  if (!state_->writer) return !state_->unsaved;
  if (state_->writer->flush()) return true;
  // A save begun anew in the meantime gets everything at once.
  if (!state_->writer->wantsEverything()) return false;
  state_->submitEverything();
  return state_->writer->flush();
}

void Preferences::hurry() {
  endFrame();
  if (state_->writer) state_->writer->hurry();
}

SaveTrouble Preferences::takeTrouble() {
  if (state_->writer) {
    for (SaveTrouble trouble : state_->writer->takeTroubles()) state_->troubles.push_back(trouble);
  }
  while (!state_->troubles.empty()) {
    const SaveTrouble trouble = state_->troubles.front();
    state_->troubles.pop_front();
    // A kind already told is dropped and the search goes on: DiskFull, DiskFull, NotSaved gives
    // DiskFull, then NotSaved, then None.
    if (state_->told.insert(trouble).second) return trouble;
  }
  return SaveTrouble::None;
}

}  // namespace shabgard
