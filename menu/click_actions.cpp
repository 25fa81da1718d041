#include "menu/click_actions.h"

#include <array>

#include "menu/links.h"

namespace northwise {
namespace {

const std::array kClickActions{
    // Page triggers.
    ClickAction{"ImgFLOWCHARTBIG",   ShowPageAction{Page::Presentations}},
    ClickAction{"ImgProduction",     ShowPageAction{Page::ProductionCredits}},
    ClickAction{"Imgflowchartsmall", ShowPageAction{Page::ProcessFlowchart}},
    // Links handed to the desktop.
    ClickAction{"ImgEndUser",        OpenDocumentAction{"\\License.txt"}},
    ClickAction{"ImgREAD",           OpenDocumentAction{"\\Readme.txt"}},
    ClickAction{"ImgLumina",         OpenWebPageAction{VendorWebHost, "/redir-lumina.htm"}},
    ClickAction{"Imgkvxheading",     OpenWebPageAction{VendorWebHost, "/redir-kvx.htm"}},
    ClickAction{"Imgquillheading",   OpenWebPageAction{VendorWebHost, "/redir-quill.htm"}},
    ClickAction{"ImgHarborheading",  OpenWebPageAction{VendorWebHost, "/redir-harbor.htm"}},
    ClickAction{"ImgSPCOM",          OpenWebPageAction{SupportWebHost, "/"}},
    ClickAction{"ImgEmailCom",       OpenMailAction{InfoMailbox}},
    ClickAction{"ImgSalesCom",       OpenMailAction{SalesMailbox}},
    // The overview movie.
    ClickAction{"Imagelbloverview",  OpenOverviewAction{}},
};

}  // namespace

std::span<const ClickAction> clickActions() { return kClickActions; }

const ClickAction* clickActionFor(std::string_view element) {
    for (const ClickAction& row : kClickActions)
        if (row.element == element) return &row;
    return nullptr;
}

}  // namespace northwise
