/*
 * Supplies `bit_cast`, `jthread`, the range algorithms and float conversion, each block behind its
 * own feature or library version test. The algorithms are constant function objects that open a
 * range with `std::begin` and `std::end` and hand it to the classic `std` algorithm or a plain
 * loop, with the projection folded into the test or comparison. The float conversions go through
 * `strtod` and `snprintf` and report failure by `errc`.
 */
#pragma once

// The parts of the C++20 library that the browser's compiler (clang 14 with libc++ 13) does not have yet,
// in the standard's own names, so that the game is one program for every build. The browser build includes
// this before every file; a newer library that has a part skips it.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#ifndef __cpp_lib_bit_cast
namespace std {
// The builtin does the checking: both types must have the same size and be trivially copyable, or
// the call does not compile.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#ifndef __cpp_lib_jthread
namespace std {
/// A thread that is joined when it goes; the game asks no thread to stop through it.
class jthread {
 public:
  template <class F, class... Arguments>
  explicit jthread(F&& function, Arguments&&... arguments)
      : thread_(std::forward<F>(function), std::forward<Arguments>(arguments)...) {}
  jthread(jthread&&) noexcept = default;
  // Assignment is left out, so a running thread can't be replaced; a `jthread` can only be moved
  // into a new one.
  jthread& operator=(jthread&&) = delete;
  ~jthread() {
    // Destroying a `std::thread` that is still joinable ends the program, so it is joined first.
    // One that was moved from is not joinable and is passed over.
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};
}  // namespace std
#endif

#ifndef __cpp_lib_ranges
namespace std::ranges {
namespace compat {

// Compares two values of different types without converting either to the other's type first, as a
// fixed `std::less<T>` would.
struct less {
  template <class A, class B>
  constexpr bool operator()(A&& a, B&& b) const {
    return std::forward<A>(a) < std::forward<B>(b);
  }
};

/// Turns a projection and a test of the projected value into a test of the element.
template <class Test, class Projection>
auto projected(Test& test, Projection& projection) {
  // Holds the test and the projection by reference, so the result must not outlive the call that
  // made it. Each caller here uses it up within one algorithm call. `decltype(auto)` passes on
  // exactly what the test returns, which `transform` needs because its "test" yields the new
  // value.
  return [&](auto&& element) -> decltype(auto) {
    return std::invoke(test, std::invoke(projection, std::forward<decltype(element)>(element)));
  };
}

// Keeps the range overloads apart from the iterator pair of `find`: an iterator has no
// `std::begin`, so `find(first, last, value)` can't be taken for a range, a value and a
// projection.
template <class Range>
concept range = requires(Range& range) {
  std::begin(range);
  std::end(range);
};

}  // namespace compat

// Being an object rather than a function, it lets one name carry both overloads, and
// argument-dependent lookup doesn't bring it in. The result is the first match, or `last` if there
// is none or the range is empty.
inline constexpr struct {
  template <class I, class S, class T, class P = std::identity>
    requires requires(I first, S last) {
      first != last;
      *++first;
    }
  I operator()(I first, S last, const T& value, P projection = {}) const {
    // Written as a loop because `first` and `last` may have different types, which the classic
    // `std::find` does not take.
    for (; first != last; ++first) {
      if (std::invoke(projection, *first) == value) break;
    }
    return first;
  }
  template <compat::range R, class T, class P = std::identity>
  auto operator()(R&& range, const T& value, P projection = {}) const {
    // The iterators returned point into the caller's range, so a range that is a temporary must
    // not be searched for a result that is used later.
    return (*this)(std::begin(range), std::end(range), value, projection);
  }
} find;

inline constexpr struct {
  template <compat::range R, class F, class P = std::identity>
  auto operator()(R&& range, F test, P projection = {}) const {
    // A projection may be a member pointer as well as a function, since `std::invoke` takes both.
    return std::find_if(std::begin(range), std::end(range), compat::projected(test, projection));
  }
} find_if;

inline constexpr struct {
  template <compat::range R, class F, class P = std::identity>
  bool operator()(R&& range, F test, P projection = {}) const {
    // False for an empty range.
    return std::any_of(std::begin(range), std::end(range), compat::projected(test, projection));
  }
} any_of;

inline constexpr struct {
  template <compat::range R, class F, class P = std::identity>
  bool operator()(R&& range, F test, P projection = {}) const {
    // True for an empty range, as no element fails the test.
    return std::all_of(std::begin(range), std::end(range), compat::projected(test, projection));
  }
} all_of;

inline constexpr struct {
  template <compat::range R, class F, class P = std::identity>
  bool operator()(R&& range, F test, P projection = {}) const {
    // True for an empty range, like `all_of`.
    return std::none_of(std::begin(range), std::end(range), compat::projected(test, projection));
  }
} none_of;

inline constexpr struct {
  template <compat::range R, class T, class P = std::identity>
  auto operator()(R&& range, const T& value, P projection = {}) const {
    // Compares the projected value with `==`, so `value` may have another type than the element.
    return std::count_if(std::begin(range), std::end(range),
                         [&](auto&& element) { return std::invoke(projection, element) == value; });
  }
} count;

inline constexpr struct {
  template <compat::range R, class F, class P = std::identity>
  auto operator()(R&& range, F test, P projection = {}) const {
    return std::count_if(std::begin(range), std::end(range), compat::projected(test, projection));
  }
} count_if;

// The range must already be ordered by `compare` on the projected values. `value` is compared as
// it is, without the projection, so a list of records can be searched by a bare key.
inline constexpr struct {
  template <compat::range R, class T, class C = compat::less, class P = std::identity>
  auto operator()(R&& range, const T& value, C compare = {}, P projection = {}) const {
    return std::lower_bound(std::begin(range), std::end(range), value, [&](auto&& element, const T& wanted) {
      return std::invoke(compare, std::invoke(projection, element), wanted);
    });
  }
} lower_bound;

inline constexpr struct {
  template <compat::range R, class T, class C = compat::less, class P = std::identity>
  bool operator()(R&& range, const T& value, C compare = {}, P projection = {}) const {
    const auto last = std::end(range);
    // Finds the first element that is not less than the value, or `last`.
    const auto found = std::lower_bound(std::begin(range), last, value, [&](auto&& element, const T& wanted) {
      return std::invoke(compare, std::invoke(projection, element), wanted);
    });
    // That element is a match only if the value is not less than it either. In {1, 3, 5}, a search
    // for 4 stops at 5, and 4 < 5 gives false; a search for 3 stops at 3, and 3 < 3 fails, which
    // gives true.
    return found != last && !std::invoke(compare, value, std::invoke(projection, *found));
  }
} binary_search;

/// Orders by the projections of two elements.
template <class C, class P>
auto orderedBy(C& compare, P& projection) {
  // Captures by reference, like `projected`, so it serves only for the algorithm call it is passed
  // to.
  return [&](auto&& a, auto&& b) {
    return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
  };
}

// Elements that compare equal may end up in any order; `stable_sort` keeps the order they had.
inline constexpr struct {
  template <compat::range R, class C = compat::less, class P = std::identity>
  auto operator()(R&& range, C compare = {}, P projection = {}) const {
    std::sort(std::begin(range), std::end(range), orderedBy(compare, projection));
    // Returns the end of the range, as the standard's version does, not the sorted range.
    return std::end(range);
  }
} sort;

inline constexpr struct {
  template <compat::range R, class C = compat::less, class P = std::identity>
  auto operator()(R&& range, C compare = {}, P projection = {}) const {
    std::stable_sort(std::begin(range), std::end(range), orderedBy(compare, projection));
    return std::end(range);
  }
} stable_sort;

inline constexpr struct {
  template <compat::range R, class C = compat::less, class P = std::identity>
  bool operator()(R&& range, C compare = {}, P projection = {}) const {
    // Equal neighbours count as sorted, and so do ranges of no or one element.
    return std::is_sorted(std::begin(range), std::end(range), orderedBy(compare, projection));
  }
} is_sorted;

inline constexpr struct {
  template <compat::range R, class T>
  auto operator()(R&& range, const T& value) const {
    std::fill(std::begin(range), std::end(range), value);
    return std::end(range);
  }
} fill;

inline constexpr struct {
  template <compat::range R>
  auto operator()(R&& range) const {
    std::reverse(std::begin(range), std::end(range));
    return std::end(range);
  }
} reverse;

inline constexpr struct {
  template <compat::range R, class T, class U, class P = std::identity>
  auto operator()(R&& range, const T& old, const U& replacement, P projection = {}) const {
    for (auto& element : range) {
      // The projection only picks the elements; a match is overwritten whole, not just in its
      // projected part.
      if (std::invoke(projection, element) == old) element = replacement;
    }
    return std::end(range);
  }
} replace;

// Carries both ends of a copying algorithm: where the reading stopped and where the next write
// would go.
template <class I, class O>
struct in_out_result {
  I in;
  O out;
};

inline constexpr struct {
  template <compat::range R, class O, class F, class P = std::identity>
  auto operator()(R&& range, O out, F change, P projection = {}) const {
    // The output must have room for every element, or be an inserting iterator such as
    // `std::back_inserter`.
    out = std::transform(std::begin(range), std::end(range), out, compat::projected(change, projection));
    return in_out_result<decltype(std::end(range)), O>{std::end(range), out};
  }
} transform;

inline constexpr struct {
  template <compat::range R, class O>
  auto operator()(R&& range, O out) const {
    // This is the three-argument algorithm, not the cast. The source keeps its size, with its
    // elements left in their moved-from state.
    out = std::move(std::begin(range), std::end(range), out);
    return in_out_result<decltype(std::end(range)), O>{std::end(range), out};
  }
} move;

}  // namespace std::ranges
#endif

#if !defined(__cpp_lib_to_chars) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {

/// Reads a float as the standard's general format does: no blanks, no plus sign, no hexadecimal.
template <class Number>
  requires std::is_floating_point_v<Number>
from_chars_result from_chars(const char* first, const char* last, Number& value,
                             chars_format = chars_format::general) {
  // Steps over one minus sign for the check below; on an empty input it stays at `last`.
  const char* digits = first + (first != last && *first == '-');
  // `strtod` would skip blanks and accept a plus sign, so the first character is tested here. The
  // letters let through infinity and NaN.
  const bool number = digits != last && (std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.' ||
                                         *digits == 'i' || *digits == 'I' || *digits == 'n' || *digits == 'N');
  if (!number) return {first, errc::invalid_argument};
  // The input need not end in a null, which `strtod` requires, so it reads a copy.
  std::string text(first, last);
  // Only the leading "0" of "0x1" is a number in the general format.
  if (const auto x = text.find_first_of("xX"); x != std::string::npos) text.resize(x);
  char* end = nullptr;
  // `strtod` sets `errno` only on an error and never clears it, so an old value would look like a
  // range error.
  errno = 0;
  const Number read = static_cast<Number>(std::strtod(text.c_str(), &end));
  // Catches what passed the first-character test but is no number, such as a lone "." or "in".
  if (end == text.c_str()) return {first, errc::invalid_argument};
  // Carries the stopping place in the copy back to the caller's text. "-2.5px" stops after 4
  // characters and reads -2.5; "0x1" was cut to "0" and stops after 1.
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) {
    errno = 0;
    // `value` keeps what it held before, as it does after an invalid argument; only the stopping
    // place tells how far the number went.
    return {stop, errc::result_out_of_range};
  }
  value = read;
  return {stop, errc{}};
}

/// Writes a float as `%g` does with that many significant digits.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
  // `snprintf` also writes a closing null, for which the caller's range may have no room, so the
  // text is made here and copied without it.
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
  // If the text does not fit, the caller's range is left untouched. 0.25 with 3 digits gives
  // "0.25" and needs 4 characters.
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  std::memcpy(first, text, static_cast<size_t>(length));
  return {first + length, errc{}};
}

}  // namespace std
#endif
