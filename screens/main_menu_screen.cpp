#include "screens/main_menu_screen.h"

#include <array>

namespace northwise {
namespace {

constexpr std::string_view kWindow{};
constexpr bool Visible = true;
constexpr bool Hidden = false;

// How an element's pointer is defined: the hand, the arrow, or the arrow on
// an element that carries the hand picture with the default pointer mode.
enum Pointer { Hand, Arrow, ArrowHandPicture };

constexpr ElementDefinition image(std::string_view name, std::string_view container, TwipRect rect,
                                  int pictureWidth, int pictureHeight, bool visibleAtStart,
                                  Pointer pointer, std::string_view tooltip) {
    return ElementDefinition{
        .name = name,
        .kind = ElementKind::ImageElement,
        .container = container,
        .rect = rect,
        .picture = PictureAsset{PictureFormat::Jpeg, name, pictureWidth, pictureHeight},
        .visibleAtStart = visibleAtStart,
        .pointerMode = pointer == Hand ? PointerMode::Custom : PointerMode::Default,
        .carriesHandCursor = pointer != Arrow,
        .tooltip = tooltip,
    };
}

constexpr ElementDefinition panel(std::string_view name, TwipRect rect, int pictureWidth,
                                  int pictureHeight, bool visibleAtStart, int focusOrder) {
    return ElementDefinition{
        .name = name,
        .kind = ElementKind::PanelElement,
        .rect = rect,
        .picture = PictureAsset{PictureFormat::Jpeg, name, pictureWidth, pictureHeight},
        .visibleAtStart = visibleAtStart,
        .focusOrder = focusOrder,
    };
}

// clang-format off
//    panel(name,                     {left, top, width, height}, picture size, at start, focus order)
//    image(name,                     container, {left, top, width, height}, picture size, at start, pointer, tooltip)
constexpr std::array kElements{
    panel("Frame4",                   {4320, 6516, 7400, 1215}, 495, 81, Hidden, 3),  // 1: panel plate: light-blue rounded plate with faint map lines
    image("ImgEndUser",               "Frame4", {720, 700, 1680, 240}, 112, 16, Visible, Hand, ""),  // 2: entry: end-user licence agreement
    image("ImgProduction",            "Frame4", {4600, 180, 1785, 255}, 119, 17, Visible, Hand, ""),  // 3: entry: production credits
    image("ImgREAD",                  "Frame4", {720, 180, 1230, 285}, 82, 19, Visible, Hand, ""),  // 4: entry: read-me file
    panel("Frame3",                   {4320, 5142, 7400, 1215}, 495, 81, Hidden, 2),  // 5: panel plate, as Frame4
    image("ImgOR",                    "Frame3", {4005, 600, 2280, 525}, 152, 35, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 6: entry: online resources, globe icon
    image("ImgSCV",                   "Frame3", {180, 600, 2490, 525}, 166, 35, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 7: entry: sample core values, documents icon
    image("ImgICEBreak",              "Frame3", {4025, 120, 1830, 450}, 122, 30, Visible, ArrowHandPicture, "Available in Silver and Gold Editions."),  // 8: entry: icebreakers, hammer icon
    image("ImgSMS",                   "Frame3", {180, 120, 3165, 450}, 211, 30, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 9: entry: sample mission statements, documents icon
    panel("Frame1",                   {4320, 1158, 7400, 1952}, 495, 132, Hidden, 1),  // 10: panel plate, as Frame4, taller
    image("ImgVWI",                   "Frame1", {180, 195, 3330, 450}, 222, 30, Visible, Arrow, "Available in Gold Edition."),  // 11: entry: visioning workshop invitation, letter icon
    image("ImgVM",                    "Frame1", {4035, 180, 2130, 450}, 142, 30, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 12: entry: visioning movie, film icon
    image("ImgIA",                    "Frame1", {180, 690, 2640, 510}, 176, 34, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 13: entry: invitation attachments, folder icon
    image("ImgCM",                    "Frame1", {4035, 690, 2130, 510}, 142, 34, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 14: entry: column markers, pencil icon
    image("ImgVWC",                   "Frame1", {180, 1215, 3360, 510}, 224, 34, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 15: entry: visioning workshop checklist, clipboard icon
    image("ImgVC",                    "Frame1", {4035, 1245, 2055, 495}, 137, 33, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 16: entry: a tool for collecting visions, program icon
    panel("Frame2",                   {4370, 3240, 7350, 1725}, 490, 115, Hidden, 0),  // 17: panel plate, as Frame1
    image("ImgMSC",                   "Frame2", {3975, 240, 3045, 525}, 203, 35, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 18: entry: a tool for creating mission statements, program icon
    image("ImgKMI",                   "Frame2", {180, 285, 3000, 435}, 200, 29, Visible, ArrowHandPicture, "Available in Silver and Gold Editions."),  // 19: entry: kick-off meeting invitation, letter icon
    image("ImgKMC",                   "Frame2", {180, 945, 2940, 525}, 196, 35, Visible, ArrowHandPicture, "Available in Silver and Gold Editions."),  // 20: entry: kick-off meeting checklist, clipboard icon
    image("ImgMSF",                   "Frame2", {3975, 960, 2940, 525}, 196, 35, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 21: entry: a tool for finding mission statements, program icon
    image("Imgbtnprintdown",          kWindow,  {6495, 7395, 1305, 480}, 87, 32, Hidden, Arrow, ""),  // 22: button labelled Print, pressed look
    image("Imgharbortext",            kWindow,  {3800, 7440, 4470, 255}, 298, 17, Hidden, Arrow, ""),  // 23: fourth firm's line of business: marketing strategy and communication
    image("ImgHarborheading",         kWindow,  {5000, 7110, 2265, 300}, 151, 20, Hidden, Hand, ""),  // 24: fourth firm's name
    image("Imgquilltext",             kWindow,  {3240, 6195, 5670, 255}, 378, 17, Hidden, Arrow, ""),  // 25: third firm's line of business: individual, team and organisational development
    image("Imgquillheading",          kWindow,  {4695, 5820, 2910, 315}, 194, 21, Hidden, Hand, ""),  // 26: third firm's name
    image("Imgkvxtext",               kWindow,  {3195, 4760, 6165, 315}, 411, 21, Hidden, Arrow, ""),  // 27: second firm's line of business: multimedia presentations and graphic design
    image("Imgkvxheading",            kWindow,  {4005, 4440, 4485, 330}, 299, 22, Hidden, Hand, ""),  // 28: second firm's name
    image("Imgluminatext",            kWindow,  {2445, 3327, 7755, 300}, 517, 20, Hidden, Arrow, ""),  // 29: first firm's line of business: training and consulting in personnel development and change management
    image("ImgLumina",                kWindow,  {5505, 3000, 1560, 360}, 104, 24, Hidden, Hand, ""),  // 30: first firm's name
    image("ImgPCtop",                 kWindow,  {2445, 1290, 9165, 1110}, 611, 74, Hidden, Arrow, ""),  // 31: two lines thanking the firms that contributed to the product, on a light plate
    image("ImgPCheading",             kWindow,  {4200, 240, 5025, 570}, 335, 38, Hidden, Arrow, ""),  // 32: heading: Production Credits
    image("ImgBtnPrint",              kWindow,  {6495, 7395, 1305, 480}, 87, 32, Hidden, Hand, "Print"),  // 33: button labelled Print
    image("Imgsaleslabel",            kWindow,  {3050, 4806, 1215, 435}, 81, 29, Hidden, Arrow, ""),  // 34: label: Sales
    image("Imgemaillabel",            kWindow,  {3050, 3420, 1440, 405}, 96, 27, Hidden, Arrow, ""),  // 35: label: E-mail
    image("Imgsupportlabel",          kWindow,  {3020, 1802, 1995, 690}, 133, 46, Hidden, Arrow, ""),  // 36: label: Support
    image("ImgSalesCom",              kWindow,  {4995, 4806, 4770, 405}, 318, 27, Hidden, Hand, ""),  // 37: the vendor's sales mail address, underlined
    image("ImgEmailCom",              kWindow,  {4995, 3240, 5250, 690}, 350, 46, Hidden, Hand, ""),  // 38: the vendor's general mail address, underlined
    image("ImgSPCOM",                 kWindow,  {5010, 2026, 4935, 330}, 329, 22, Hidden, Hand, ""),  // 39: the host name of the vendor's support web site, underlined
    image("ImgContactHeading",        kWindow,  {4695, 240, 2385, 660}, 159, 44, Hidden, Arrow, ""),  // 40: heading: Contact
    image("ImgPFHeading",             kWindow,  {3240, 240, 4875, 660}, 325, 44, Hidden, Arrow, ""),  // 41: heading: Process Flowchart
    image("ImgFLOWCHARTBIG",          kWindow,  {2600, 1200, 9030, 6180}, 602, 412, Hidden, Hand, "Back to Presentation"),  // 42: the process flowchart: eight steps in two columns, from reviewing to publishing, with a legend
    image("ImgResourceHeading",       kWindow,  {4268, 240, 3345, 600}, 223, 40, Hidden, Arrow, ""),  // 43: heading: Resource Kit
    image("ImgORHeading",             kWindow,  {2640, 5419, 1605, 660}, 107, 44, Hidden, Arrow, ""),  // 44: side heading: Other Resources
    image("ImgMSCHeading",            kWindow,  {2640, 3607, 1650, 990}, 110, 66, Hidden, Arrow, ""),  // 45: side heading: Mission Statement Creation
    image("ImgVWHeading",             kWindow,  {2640, 1812, 1560, 645}, 104, 43, Hidden, Arrow, ""),  // 46: side heading: Visioning Workshop
    image("Imgflowchartsmall",        kWindow,  {7995, 1485, 3300, 2250}, 220, 150, Visible, Hand, "Click to Enlarge"),  // 47: the process flowchart, reduced
    image("Imgpreh",                  kWindow,  {3600, 240, 3900, 660}, 260, 44, Visible, Arrow, ""),  // 48: heading: Presentations
    image("imgBtnQuit1",              kWindow,  {240, 7680, 1650, 480}, 110, 32, Visible, Hand, "Quit"),  // 49: button labelled Quit, pressed look
    image("imgBtnQuit",               kWindow,  {240, 7680, 1650, 480}, 110, 32, Visible, Hand, "Quit"),  // 50: button labelled Quit
    image("imgBtnContact1",           kWindow,  {240, 7200, 1650, 480}, 110, 32, Visible, Hand, "Contact"),  // 51: button labelled Contact, pressed look
    image("imgBtnContact",            kWindow,  {240, 7200, 1650, 480}, 110, 32, Visible, Hand, "Contact"),  // 52: button labelled Contact
    image("imgBtnSpOffer1",           kWindow,  {240, 6720, 1650, 480}, 110, 32, Visible, ArrowHandPicture, "Special Offers"),  // 53: button labelled Special Offers, pressed look
    image("imgBtnSpOffer",            kWindow,  {240, 6720, 1650, 480}, 110, 32, Visible, Hand, "Special Offers"),  // 54: button labelled Special Offers
    image("imgBtnUpgrade1",           kWindow,  {240, 6240, 1650, 495}, 110, 32, Visible, Hand, "Upgrade"),  // 55: button labelled Upgrade, pressed look
    image("imgBtnUpgrade",            kWindow,  {240, 6240, 1650, 495}, 110, 32, Visible, Hand, "Upgrade"),  // 56: button labelled Upgrade
    image("imgBtnResourceKit1",       kWindow,  {240, 5760, 1650, 480}, 110, 32, Visible, Hand, "Resource Kit"),  // 57: button labelled Resource Kit, pressed look
    image("imgBtnResourceKit",        kWindow,  {240, 5760, 1650, 480}, 110, 32, Visible, Hand, "Resource Kit"),  // 58: button labelled Resource Kit
    image("Imglblpmission",           kWindow,  {3000, 6900, 2970, 420}, 198, 28, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 59: entry, grey: mission creation
    image("Imglblpintro",             kWindow,  {3000, 6000, 3540, 405}, 236, 27, Visible, ArrowHandPicture, "Available in Bronze, Silver and Gold Editions."),  // 60: entry, grey: introduction to the process
    image("Imglblpvisioningworkshop", kWindow,  {3000, 5100, 4785, 420}, 319, 28, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 61: entry, grey: visioning workshop kick-off
    image("Imglblpvisioningp",        kWindow,  {3000, 4200, 3960, 435}, 264, 29, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 62: entry, grey: visioning preparation
    image("imglblpvision",            kWindow,  {3000, 3300, 3675, 420}, 245, 28, Visible, ArrowHandPicture, "Available in Gold Edition."),  // 63: entry, grey: visioning facilitator
    image("Imagelblpfacilator",       kWindow,  {3000, 2400, 3015, 375}, 201, 25, Visible, ArrowHandPicture, "Available in Silver and Gold Editions."),  // 64: entry, grey: facilitator guide
    image("Imagelbloverview",         kWindow,  {3000, 1425, 3285, 465}, 219, 31, Visible, Hand, "Presentation for the Team Leader providing an overview of the components of Northwise."),  // 65: entry, dark red: product overview
    image("imgBtnPresentaions",       kWindow,  {240, 5280, 1650, 480}, 110, 32, Visible, Hand, "Presentations"),  // 66: button labelled Presentation
    image("imgBtnPresentaions1",      kWindow,  {240, 5280, 1650, 480}, 110, 32, Visible, ArrowHandPicture, "Presentations"),  // 67: button labelled Presentation, pressed look
};
// clang-format on

constexpr ScreenDefinition kMainMenu{
    .name = "frmMain",
    .caption = "Northwise",
    .clientOrigin = {165, 2145},
    .clientSize = {11880, 8265},
    .backColour = {},
    .background = PictureAsset{PictureFormat::Jpeg, "background", 800, 560},
    .icon = kNorthwiseIcon,
    .elements = kElements,
    // Its pictures are laid out once, at load, for one size.
    .borderStyle = BorderStyle::Fixed,
};

}  // namespace

const ScreenDefinition& mainMenuScreen() { return kMainMenu; }

}  // namespace northwise
