/*
 * Looks up the words spoken for a picture in a constant table keyed by element name. A picture
 * gets a row when its tooltip is empty or speaks of something else, such as the editions an entry
 * comes in; ImgFLOWCHARTBIG, for example, has a tooltip about going back, while its row says what
 * is drawn. Elements such as ImgBtnPrint, whose tooltip already gives the label, have no row. The
 * mail and web addresses are written out here and not taken from menu/links.h, so a change there
 * has to be repeated in this table.
 */
#include "screens/main_menu_names.h"

#include <array>

namespace northwise {
namespace {

// Names for the last column, so that a row does not end in a bare true or false. The value follows
// what the picture does on the page, not how the element is called: Imgkvxheading, Imgquillheading
// and ImgHarborheading are firm names within the credits and count as Text, while Imgpreh is the
// heading of Presentations.
constexpr bool Heading = true;
// Also used for an entry that carries the same words as a heading: ImgProduction and ImgPCheading
// both say "Production Credits", but the first is the entry in Frame4 and only the second heads
// the page.
constexpr bool Text = false;

// clang-format off
constexpr std::array kSpokenNames{
    // element                     what the picture says                                                       heading
    SpokenName{"ImgEndUser",               "License Agreement",                                                     Text},
    SpokenName{"ImgProduction",            "Production Credits",                                                    Text},
    SpokenName{"ImgREAD",                  "Read Me",                                                               Text},
    SpokenName{"ImgOR",                    "Online Resources",                                                      Text},
    SpokenName{"ImgSCV",                   "Sample Core Values",                                                    Text},
    SpokenName{"ImgICEBreak",              "Icebreakers",                                                           Text},
    SpokenName{"ImgSMS",                   "Sample Mission Statements",                                             Text},
    SpokenName{"ImgVWI",                   "Workshop Invitation",                                                   Text},
    SpokenName{"ImgVM",                    "Visioning Movie",                                                       Text},
    SpokenName{"ImgIA",                    "Invitation Attachments",                                                Text},
    SpokenName{"ImgCM",                    "Column Markers",                                                        Text},
    SpokenName{"ImgVWC",                   "Workshop Checklist",                                                    Text},
    SpokenName{"ImgVC",                    "Vision Collector",                                                      Text},
    SpokenName{"ImgMSC",                   "Mission Creator",                                                       Text},
    SpokenName{"ImgKMI",                   "Kick-off Invitation",                                                   Text},
    SpokenName{"ImgKMC",                   "Kick-off Checklist",                                                    Text},
    SpokenName{"ImgMSF",                   "Mission Finder",                                                        Text},
    SpokenName{"Imgharbortext",            "Marketing strategy and communication",                                  Text},
    SpokenName{"ImgHarborheading",         "Harbor Partners",                                                       Text},
    SpokenName{"Imgquilltext",             "Individual, team and organisational development",                       Text},
    SpokenName{"Imgquillheading",          "Quill Development",                                                     Text},
    SpokenName{"Imgkvxtext",               "Multimedia presentations and graphic design",                           Text},
    SpokenName{"Imgkvxheading",            "KVX Media",                                                             Text},
    SpokenName{"Imgluminatext",            "Training and consulting in personnel development and change management", Text},
    SpokenName{"ImgLumina",                "Lumina",                                                                Text},
    SpokenName{"ImgPCtop",                 "Northwise was produced together with four partner firms. "
                                           "We thank them for their expertise and their contributions.",           Text},
    SpokenName{"ImgPCheading",             "Production Credits",                                                    Heading},
    SpokenName{"Imgsaleslabel",            "Sales:",                                                                Text},
    SpokenName{"Imgemaillabel",            "E-mail:",                                                               Text},
    SpokenName{"Imgsupportlabel",          "Support:",                                                              Text},
    SpokenName{"ImgSalesCom",              "sales@northwise.example",                                               Text},
    SpokenName{"ImgEmailCom",              "info@northwise.example",                                                Text},
    SpokenName{"ImgSPCOM",                 "support.northwise.example",                                             Text},
    SpokenName{"ImgContactHeading",        "Contact",                                                               Heading},
    SpokenName{"ImgPFHeading",             "Process Flowchart",                                                     Heading},
    SpokenName{"ImgFLOWCHARTBIG",          "Process Flowchart, enlarged",                                           Text},
    SpokenName{"ImgResourceHeading",       "Resource Kit",                                                          Heading},
    SpokenName{"ImgORHeading",             "Other Resources",                                                       Heading},
    SpokenName{"ImgMSCHeading",            "Mission Statement Creation",                                            Heading},
    SpokenName{"ImgVWHeading",             "Visioning Workshop",                                                    Heading},
    SpokenName{"Imgflowchartsmall",        "Process Flowchart, small",                                              Text},
    SpokenName{"Imgpreh",                  "Presentations",                                                         Heading},
    SpokenName{"Imglblpmission",           "Mission Creation",                                                      Text},
    SpokenName{"Imglblpintro",             "Introduction to the Process",                                           Text},
    SpokenName{"Imglblpvisioningworkshop", "Visioning Workshop Kick-off",                                           Text},
    SpokenName{"Imglblpvisioningp",        "Visioning Preparation",                                                 Text},
    SpokenName{"imglblpvision",            "Visioning Facilitator",                                                 Text},
    SpokenName{"Imagelblpfacilator",       "Facilitator Guide",                                                     Text},
    SpokenName{"Imagelbloverview",         "Northwise Overview",                                                    Text},
};
// clang-format on

}  // namespace

// Scans the rows from the top and returns the first whose element matches exactly, including case:
// "imglblpvision" begins with a small letter in the table and in the screen definition, and
// "Imglblpvision" would find nothing. The order of the rows does not affect the result as long as
// each element appears once; a second row for the same element would never be reached. The pointer
// leads into the constant table, so it stays valid for the whole run and the caller must not free
// it.
const SpokenName* spokenNameFor(std::string_view element) {
    for (const SpokenName& row : kSpokenNames)
        if (row.element == element) return &row;
    // An ordinary outcome and not an error: the panels Frame1 to Frame4, the menu buttons and
    // Imgbtnprintdown all end here, as does an empty name, so a caller has to test for null before
    // reading name or heading.
    return nullptr;
}

}  // namespace northwise
