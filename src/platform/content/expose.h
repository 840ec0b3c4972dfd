#pragma once

/// Names the fields and operations of a component, or the fields of a plain struct. Content files,
/// scene events, animation events and the driver reach exactly what is listed here.
#define EXPOSE(...)                                       \
  template <class Self, class Visitor>                    \
  static void expose([[maybe_unused]] Visitor& visitor) { \
    EXPOSE_EACH_(__VA_ARGS__)                             \
  }

/// As `EXPOSE`, after everything that `Base` exposes.
#define EXPOSE_DERIVED(Base, ...)         \
  template <class Self, class Visitor>    \
  static void expose(Visitor& visitor) {  \
    Base::template expose<Base>(visitor); \
    EXPOSE_EACH_(__VA_ARGS__)             \
  }

// A macro cannot call itself, so each rescan below takes the next name off the list (some 340 at most).
#define EXPOSE_EACH_(...) __VA_OPT__(EXPOSE_SCAN256_(EXPOSE_NEXT_(__VA_ARGS__)))
#define EXPOSE_NEXT_(name, ...)                \
  visitor.template member<&Self::name>(#name); \
  __VA_OPT__(EXPOSE_AGAIN_ EXPOSE_PARENS_(__VA_ARGS__))
#define EXPOSE_AGAIN_() EXPOSE_NEXT_
#define EXPOSE_PARENS_ ()
#define EXPOSE_SCAN256_(...) EXPOSE_SCAN64_(EXPOSE_SCAN64_(EXPOSE_SCAN64_(EXPOSE_SCAN64_(__VA_ARGS__))))
#define EXPOSE_SCAN64_(...) EXPOSE_SCAN16_(EXPOSE_SCAN16_(EXPOSE_SCAN16_(EXPOSE_SCAN16_(__VA_ARGS__))))
#define EXPOSE_SCAN16_(...) EXPOSE_SCAN4_(EXPOSE_SCAN4_(EXPOSE_SCAN4_(EXPOSE_SCAN4_(__VA_ARGS__))))
#define EXPOSE_SCAN4_(...) EXPOSE_SCAN1_(EXPOSE_SCAN1_(EXPOSE_SCAN1_(EXPOSE_SCAN1_(__VA_ARGS__))))
#define EXPOSE_SCAN1_(...) __VA_ARGS__
