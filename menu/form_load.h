// Start-up of the main window: adapts the window and every element to a
// display denser than the 15 twips per pixel the layout was drawn for, then
// hides the six pressed twins, which leaves the Presentations page showing.
#pragma once

#include "screens/screen_model.h"

namespace northwise {

void Form_Load(Screen& frmMain, float twipsPerPixel);

}  // namespace northwise
