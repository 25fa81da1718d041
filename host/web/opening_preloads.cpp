// northwise-opening-preloads, run by the build: prints the page's preload
// links for the opening page's pictures, each set under a media query on
// the display's ratio from the density rule, so the browser reads them
// while the program itself is still starting. FILES_FOLDER: the folder
// the pictures lie in, relative to the page.
#include <cstdio>
#include <string>

#include "host/display_density.h"
#include "host/web/picture_files.h"
#include "screens/main_menu_screen.h"

int main(int argc, char** argv) {
    using namespace northwise;
    if (argc != 2) {
        std::fputs("usage: northwise-opening-preloads FILES_FOLDER\n", stderr);
        return 1;
    }
    const std::string folder = argv[1];
    // The first hundredth of a ratio at which the rule takes the double set.
    int doubleFrom = 100;
    while (densityFor(96, 96, doubleFrom / 100.0).pictureScale < 2) ++doubleFrom;
    for (const PictureAsset& picture : openingPictures(mainMenuScreen())) {
        std::printf("<link rel=\"preload\" as=\"image\" href=\"%s/%s\" media=\"(max-resolution: %d.%02ddppx)\">\n",
                    folder.c_str(), pictureFile(picture, 1).c_str(), (doubleFrom - 1) / 100, (doubleFrom - 1) % 100);
        std::printf("<link rel=\"preload\" as=\"image\" href=\"%s/%s\" media=\"(min-resolution: %d.%02ddppx)\">\n",
                    folder.c_str(), pictureFile(picture, 2).c_str(), doubleFrom / 100, doubleFrom % 100);
    }
    return 0;
}
