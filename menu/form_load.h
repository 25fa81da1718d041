// Start-up of the main window, run by its Form_Load handler: adapts the
// window and every element to a display denser than the 15 twips per pixel
// the layout was drawn for, then hides the image buttons' pressed twins,
// which leaves the Presentations page showing.
#pragma once

#include "screens/screen_model.h"

namespace northwise {

void fitToDensityAndHideTwins(Screen& frmMain, float twipsPerPixel);

}  // namespace northwise
