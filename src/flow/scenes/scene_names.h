#pragma once

// The scenes that code, rather than content, leads to.

namespace shabgard {

inline constexpr char kMenuScene[] = "menu";
inline constexpr char kCampScene[] = "base";
inline constexpr char kPackShopScene[] = "buy";

}  // namespace shabgard
