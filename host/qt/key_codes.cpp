/*
 * Letters and digits pass through unchanged, since Qt gives them their upper-case ASCII codes;
 * function keys move as one block and the remaining keys go through a switch.
 */
#include "host/qt/key_codes.h"

#include <Qt>

#include "host/virtual_keys.h"

namespace northwise {

int virtualKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // The distance from F1 carries over, so F5 becomes vk::F1 + 4; this relies on vk numbering its
    // function keys without gaps.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Escape: return vk::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vk::Return;
        case Qt::Key_Space: return vk::Space;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vk::Tab;
        case Qt::Key_Backspace: return vk::Backspace;
        case Qt::Key_Shift: return vk::Shift;
        case Qt::Key_Control: return vk::Control;
        case Qt::Key_Alt: return vk::Alt;
        case Qt::Key_Left: return vk::Left;
        case Qt::Key_Up: return vk::Up;
        case Qt::Key_Right: return vk::Right;
        case Qt::Key_Down: return vk::Down;
        case Qt::Key_Delete: return vk::Delete;
        default: return 0;
    }
}

}  // namespace northwise
