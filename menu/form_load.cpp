#include "menu/form_load.h"

#include "menu/image_buttons.h"

namespace northwise {
namespace {

// Shrinks a value in single precision, exactly as the layout arithmetic does.
float shrink(float value, float densityDelta) { return value - densityDelta * value / kLayoutTwipsPerPixel; }

}  // namespace

void fitToDensityAndHideTwins(Screen& frmMain, float twipsPerPixel) {
    const float DensityDelta = kLayoutTwipsPerPixel - twipsPerPixel;
    if (DensityDelta > 0.0f) {
        frmMain.setWidth(shrink(frmMain.Width(), DensityDelta));
        // The height uses a fixed factor chosen only by whether the display
        // is 120 ppi; the host keeps the client area from being cut by it.
        const float heightFactor = DensityDelta == 3.0f ? 2.8f : 3.5f;
        frmMain.setHeight(frmMain.Height() - frmMain.Height() * heightFactor / kLayoutTwipsPerPixel);
        for (Element& element : frmMain.elements()) {
            element.setTop(shrink(element.Top(), DensityDelta));
            element.setLeft(shrink(element.Left(), DensityDelta));
            element.setWidth(shrink(element.Width(), DensityDelta));
            element.setHeight(shrink(element.Height(), DensityDelta));
        }
    }
    // The print button's twin starts hidden already; hiding it again is harmless.
    for (const ImageButton& button : imageButtons()) frmMain.element(button.twin).setVisible(false);
}

}  // namespace northwise
