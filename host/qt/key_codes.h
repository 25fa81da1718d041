// Qt key codes to the desktop-independent virtual-key codes the handlers
// compare against (Escape 27, Enter 13, 'A' 65, F1 112, ...).
#pragma once

namespace northwise {

// 0 for keys without a code of their own.
int virtualKeyCode(int qtKey);

}  // namespace northwise
