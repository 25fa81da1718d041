// The desktop-independent virtual-key codes handlers and the keyboard focus
// compare against: the numbers Windows gives its keys, which every host
// translates its own key events into.
#pragma once

namespace northwise::vk {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
// Letters and digits are their own upper-case ASCII codes; F1 to F24 follow
// one another from here.
inline constexpr int F1 = 112;

}  // namespace northwise::vk
