#pragma once

#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/store/key.h"
#include "platform/store/save_trouble.h"

namespace shabgard {

/// The preference store, which holds all progress. Reads come from memory; the writes of one frame
/// reach the disk together or not at all. A key never written, or holding another kind, a whole number out
/// of range or a number that is not finite, reads as 0 or "". While one copy of the game holds a save,
/// another does not open it.
class Preferences : public Service<Preferences> {
 public:
  /// With no `savePath` nothing outlives the store.
  explicit Preferences(const std::string& savePath = {});
  ~Preferences();

  int get(const IntKey& key) const;
  float get(const FloatKey& key) const;
  std::string get(const StringKey& key) const;
  bool has(const KeyName& key) const;

  void set(const IntKey& key, int value);
  void set(const FloatKey& key, float value);
  void set(const StringKey& key, std::string_view value);

  /// Adds to a number and returns the sum. A counter stops at the ends of its range.
  int add(const IntKey& key, int amount = 1);
  float add(const FloatKey& key, float amount);

  /// Whether the key holds exactly `value`.
  bool is(const StringKey& key, std::string_view value) const;
  bool isSet(const FlagKey& key) const { return is(key, key.mark(true)); }
  void setFlag(const FlagKey& key, bool value = true) { set(key, key.mark(value)); }

  void erase(const KeyName& key);
  void eraseAll();

  /// Hands the frame's writes to the disk, without waiting for it.
  void endFrame();
  /// Ends the frame and waits for the disk; false when the writes could not be stored.
  bool flush();
  /// Ends the frame and has its writes tried at once, even just after a failure, without waiting for them:
  /// for a thread that the writes themselves need, as a browser page's is.
  void hurry();

  /// What the player should be told of the save since the last call; each kind once a run.
  SaveTrouble takeTrouble();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

inline Preferences& prefs() { return Preferences::current(); }

}  // namespace shabgard
