// frmMain, the main menu window, as constant data: window properties and all
// 67 elements in definition order. Behaviour lives in menu/.
#pragma once

#include "screens/screen_model.h"

namespace northwise {

// The window icon both windows share.
inline constexpr PictureAsset kNorthwiseIcon{PictureFormat::Ico, "northwise", 32, 32};

const ScreenDefinition& mainMenuScreen();

}  // namespace northwise
