// A loaded main menu on the recording host, and the visible-set helpers the
// behaviour tests compare pages with.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "menu/main_menu.h"
#include "menu/page_routes.h"
#include "tests/support/fake_host.h"

namespace northwise::testing {

using NameSet = std::set<std::string>;

// These names are compared as plain strings with what Element::name() gives, so case and odd
// spellings must stay exactly as the elements have them.
inline const NameSet kButtons{"imgBtnPresentaions", "imgBtnResourceKit", "imgBtnUpgrade",
                              "imgBtnSpOffer",      "imgBtnContact",     "imgBtnQuit"};

// What shows on each page besides the six buttons.
inline const NameSet kPresentationsPage{"Imgpreh",          "Imagelbloverview",  "Imagelblpfacilator",
                                        "Imglblpintro",     "Imglblpmission",    "imglblpvision",
                                        "Imglblpvisioningp", "Imglblpvisioningworkshop", "Imgflowchartsmall"};
inline const NameSet kResourceKitPage{
    "ImgResourceHeading", "Frame1", "ImgVWHeading", "Frame2", "ImgMSCHeading", "Frame3", "ImgORHeading", "Frame4",
    "ImgVWI", "ImgVM", "ImgIA", "ImgCM", "ImgVWC", "ImgVC", "ImgMSC", "ImgKMI", "ImgKMC", "ImgMSF",
    "ImgOR", "ImgSCV", "ImgICEBreak", "ImgSMS", "ImgEndUser", "ImgREAD", "ImgProduction"};
inline const NameSet kContactPage{"ImgContactHeading", "Imgsupportlabel", "ImgSPCOM",   "Imgemaillabel",
                                  "ImgEmailCom",       "Imgsaleslabel",   "ImgSalesCom"};
inline const NameSet kProductionCreditsPage{"ImgPCheading",    "ImgPCtop",        "ImgLumina", "Imgluminatext",
                                            "Imgkvxheading",   "Imgkvxtext",      "Imgquillheading",
                                            "Imgquilltext",    "ImgHarborheading", "Imgharbortext"};
inline const NameSet kProcessFlowchartPage{"ImgPFHeading", "ImgFLOWCHARTBIG", "ImgBtnPrint"};

// Returns a reference to one of the constant sets above, without the six buttons; pass it through
// withButtons before comparing it with shownElements.
inline const NameSet& contentsOf(Page page) {
    switch (page) {
        case Page::Presentations: return kPresentationsPage;
        case Page::ResourceKit: return kResourceKitPage;
        case Page::Contact: return kContactPage;
        case Page::ProductionCredits: return kProductionCreditsPage;
        case Page::ProcessFlowchart: return kProcessFlowchartPage;
    }
    // Reached only by a value outside the five cases. With no default label, a compiler that
    // checks switches can point out a new Page that has no case here.
    throw std::invalid_argument("no such page");
}

// Takes its set by value, so the shared page constants stay unchanged. The contact page's 7 names
// and the 6 buttons, for example, give 13.
inline NameSet withButtons(NameSet page) {
    page.insert(kButtons.begin(), kButtons.end());
    return page;
}

// Copies the names into a set, so the order of the elements does not matter and two shown elements
// of the same name count as one.
inline NameSet shownElements(const Screen& screen) {
    NameSet shown;
    for (const Element& element : screen.elements())
        if (screen.isShown(element)) shown.emplace(element.name());
    return shown;
}

// The members are initialised in the order they stand: the menu needs the host, and frmMain needs
// the menu.
struct LoadedMenu {
    FakeHost host;
    MainMenu menu{host};
    Screen& frmMain = menu.load();

    // Press and release on the same element, as a plain click on a button.
    void pressAndRelease(const std::string& button, MouseButton mouse = MouseButton::Left) {
        // Unlike FakeHost::click, this sends a press and a release whatever kind of element it is.
        host.press(frmMain, button, mouse);
        host.release(frmMain, button, mouse);
    }

    // As a user would: a press and release on a button, else a click.
    void follow(const PageTrigger& trigger) {
        if (trigger.isImageButton)
            pressAndRelease(std::string(trigger.element));
        else
            host.click(frmMain, std::string(trigger.element));
    }
    // Plays the route's steps in order, as a trigger that is still hidden takes no click until an
    // earlier step has shown it. It does not check that the page was reached; that is left to the
    // test.
    void reach(Page page) {
        for (const PageTrigger& trigger : routeFromStart(page)) follow(trigger);
    }
};

}  // namespace northwise::testing
