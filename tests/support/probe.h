#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "support/game_test.h"

namespace shabgard {

/// Writes every call that it gets into a shared journal, as "<object> <call>".
class Probe : public Component {
 public:
  static inline std::vector<std::string> journal;

  int number = 0;
  float amount = 0;
  Flag flag;
  std::string words;
  Ref<Object> target;
  Ref<Probe> partner;
  List<Ref<Object>> targets;
  List<int> numbers;
  Template blank;
  Event event;
  int steps = 0;
  int updates = 0;

  void note(std::string_view what) { journal.push_back(object().name() + " " + std::string(what)); }
  void wake() override { note("wake"); }
  void enable() override { note("enable"); }
  void start() override { note("start"); }
  void step() override { ++steps; }
  void update() override { ++updates; }
  void disable() override { note("disable"); }
  void destroyed() override { note("destroyed"); }

  void add(int count) { number += count; }
  void count() { ++number; }

  EXPOSE(number, amount, flag, words, target, partner, targets, numbers, blank, event, note, add, count)
};

/// A probe that starts before the others.
class EarlyProbe : public Probe {};

/// An empty scene in which probes can be placed.
class ProbeTest : public EmptySceneTest {
 protected:
  ProbeTest();

  Probe& probe(std::string_view objectName) { return *findByName(objectName)->get<Probe>(); }
  /// The journal so far, which is then cleared.
  std::vector<std::string> heard();
};

}  // namespace shabgard
