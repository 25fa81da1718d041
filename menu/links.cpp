/*
 * Builds the link strings MainMenu::run passes to OpenWithShell by plain joining, with no
 * escaping.
 */
#include "menu/links.h"

namespace northwise {

std::string webAddress(const OpenWebPageAction& page) {
    // Nothing is put between host and path, so a non-empty path has to bring its own leading
    // slash.
    return "http://" + std::string(page.host) + std::string(page.path);
}

std::string mailAddress(const OpenMailAction& mail) { return "mailto:" + std::string(mail.mailbox); }

}  // namespace northwise
