// Qt key codes to the desktop-independent virtual-key codes the handlers
// compare against (host/virtual_keys.h). Shift+Tab arrives from Qt as a key
// of its own; it is Tab here, with the shift state beside it.
#pragma once

namespace northwise {

// 0 for keys without a code of their own.
int virtualKeyCode(int qtKey);

}  // namespace northwise
