#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/content/node.h"

namespace shabgard {

/// The name of a preference, joined from words and numbers without allocating.
class KeyName {
 public:
  static constexpr std::size_t kLongest = 63;

  constexpr KeyName() = default;
  template <class... Pieces>
  constexpr explicit KeyName(std::string_view first, const Pieces&... rest) {
    append(first);
    (append(rest), ...);
  }

  constexpr std::string_view name() const { return {letters_, size_}; }
  constexpr bool empty() const { return size_ == 0; }

 protected:
  static std::string_view checked(const Node& node) {
    if (node.text().size() > kLongest) node.fail("this key's name is too long");
    return node.text();
  }

 private:
  constexpr void append(char letter) {
    if (size_ == kLongest) throw std::length_error("a key's name is too long");
    letters_[size_++] = letter;
  }
  constexpr void append(std::string_view word) {
    for (const char letter : word) append(letter);
  }
  constexpr void append(int number) {
    if (number < 0) append('-');
    const int rest = number / 10, digit = number % 10;
    if (rest != 0) append(rest < 0 ? -rest : rest);
    append(static_cast<char>('0' + (digit < 0 ? -digit : digit)));
  }

  char letters_[kLongest] = {};
  unsigned char size_ = 0;
};

/// A preference and the kind of its value, declared once by the subsystem that owns it:
///
///     inline constexpr IntKey coins{"coin_yb"};
///     constexpr IntKey skillLevel(int skill) { return IntKey{"skill", skill}; }
template <class T>
class TypedKey : public KeyName {
 public:
  using KeyName::KeyName;
  static TypedKey fromContent(const Node& node) { return TypedKey(checked(node)); }
};

using IntKey = TypedKey<int>;
using FloatKey = TypedKey<float>;
using StringKey = TypedKey<std::string>;

/// A string preference that counts as set while it holds its mark, "t" unless `marked` says otherwise.
class FlagKey : public StringKey {
 public:
  using StringKey::StringKey;
  static FlagKey fromContent(const Node& node) { return FlagKey(checked(node)); }

  /// Both marks must outlive the key.
  constexpr FlagKey marked(std::string_view whenSet, std::string_view whenCleared = "f") const {
    FlagKey key = *this;
    key.setMark_ = whenSet;
    key.clearedMark_ = whenCleared;
    return key;
  }
  constexpr std::string_view mark(bool set) const { return set ? setMark_ : clearedMark_; }

 private:
  std::string_view setMark_ = "t";
  std::string_view clearedMark_ = "f";
};

}  // namespace shabgard
