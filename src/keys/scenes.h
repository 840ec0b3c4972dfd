#pragma once

// The scenes that code, rather than content, leads to or asks after.

namespace shabgard {

inline constexpr char kMenuScene[] = "menu";
inline constexpr char kCampScene[] = "base";
inline constexpr char kPackShopScene[] = "buy";
inline constexpr char kHordeScene[] = "Horde";

}  // namespace shabgard
