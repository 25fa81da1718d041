// The vendor's addresses and how a web or mail link becomes the one text the
// desktop is asked to open.
#pragma once

#include <string>
#include <string_view>

#include "menu/menu_action.h"

namespace northwise {

inline constexpr std::string_view VendorWebHost = "www.northwise.example";
inline constexpr std::string_view SupportWebHost = "support.northwise.example";
inline constexpr std::string_view InfoMailbox = "info@northwise.example";
inline constexpr std::string_view SalesMailbox = "sales@northwise.example";

std::string webAddress(const OpenWebPageAction& page);
std::string mailAddress(const OpenMailAction& mail);

}  // namespace northwise
