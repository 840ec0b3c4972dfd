#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/content/node.h"
#include "platform/core/string_map.h"

namespace shabgard {

/// Every parameter is a number. It is a trigger if it was last set as one.
struct Parameter {
  float value = 0;
  bool trigger = false;
};

/// Numbers a controller's parameters in the order that they are first mentioned.
class ParameterNames {
 public:
  /// The share of its clip that the state in question has played.
  static constexpr int kTime = 0;

  int add(std::string_view name) { return indices_.emplace(name, count()).first->second; }
  /// Negative for a name that the controller never mentions.
  int find(std::string_view name) const {
    const auto found = indices_.find(name);
    return found == indices_.end() ? -1 : found->second;
  }
  int count() const { return static_cast<int>(indices_.size()); }

 private:
  StringMap<int> indices_{{"time", kTime}};
};

/// A test of parameters such as `hit & !busy | speed > 1`, in which `&` binds first. `else` always holds.
class ParameterTest {
 public:
  ParameterTest(const Node& text, ParameterNames& names);

  bool holds(std::span<const Parameter> parameters) const { return match(parameters) != nullptr; }
  /// Clears the triggers that make it hold; false if it needs none.
  bool useUpTriggers(std::span<Parameter> parameters) const;

 private:
  struct Term {
    int parameter;
    float limit;
    bool below, equal, above;  ///< Where the parameter may lie, seen from the limit.
  };
  using Alternative = std::vector<Term>;

  static Term readTerm(std::string_view text, const Node& where, ParameterNames& names);
  const Alternative* match(std::span<const Parameter> parameters) const;

  std::vector<Alternative> alternatives_;
};

}  // namespace shabgard
