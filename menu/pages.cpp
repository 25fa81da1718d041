#include "menu/pages.h"

namespace northwise {
namespace {

constexpr bool Show = true;
constexpr bool Hide = false;

constexpr PageAssignment kPresentations[]{
    {"Imgpreh", Show},
    {"Imagelbloverview", Show},
    {"Imagelblpfacilator", Show},
    {"Imglblpintro", Show},
    {"Imglblpmission", Show},
    {"imglblpvision", Show},
    {"Imglblpvisioningp", Show},
    {"Imglblpvisioningworkshop", Show},
    {"Imgflowchartsmall", Show},
    {"ImgResourceHeading", Hide},
    {"Frame1", Hide},
    {"ImgVWHeading", Hide},
    {"Frame2", Hide},
    {"ImgMSCHeading", Hide},
    {"Frame3", Hide},
    {"ImgORHeading", Hide},
    {"Frame4", Hide},
    {"ImgContactHeading", Hide},
    {"Imgsupportlabel", Hide},
    {"ImgSPCOM", Hide},
    {"Imgemaillabel", Hide},
    {"ImgEmailCom", Hide},
    {"Imgsaleslabel", Hide},
    {"ImgSalesCom", Hide},
    {"ImgPCheading", Hide},
    {"ImgPCtop", Hide},
    {"ImgLumina", Hide},
    {"Imgluminatext", Hide},
    {"Imgkvxheading", Hide},
    {"Imgkvxtext", Hide},
    {"Imgquillheading", Hide},
    {"Imgquilltext", Hide},
    {"ImgHarborheading", Hide},
    {"Imgharbortext", Hide},
    {"ImgPFHeading", Hide},
    {"ImgFLOWCHARTBIG", Hide},
    {"ImgBtnPrint", Hide},
    {"Imgbtnprintdown", Hide},
};

constexpr PageAssignment kResourceKit[]{
    {"Imgpreh", Hide},
    {"Imagelbloverview", Hide},
    {"Imagelblpfacilator", Hide},
    {"Imglblpintro", Hide},
    {"Imglblpmission", Hide},
    {"imglblpvision", Hide},
    {"Imglblpvisioningp", Hide},
    {"Imglblpvisioningworkshop", Hide},
    {"Imgflowchartsmall", Hide},
    {"ImgResourceHeading", Show},
    {"Frame1", Show},
    {"ImgVWHeading", Show},
    {"Frame2", Show},
    {"ImgMSCHeading", Show},
    {"Frame3", Show},
    {"ImgORHeading", Show},
    {"Frame4", Show},
    {"ImgContactHeading", Hide},
    {"Imgsupportlabel", Hide},
    {"ImgSPCOM", Hide},
    {"Imgemaillabel", Hide},
    {"ImgEmailCom", Hide},
    {"Imgsaleslabel", Hide},
    {"ImgSalesCom", Hide},
    {"ImgPCheading", Hide},
    {"ImgPCtop", Hide},
    {"ImgLumina", Hide},
    {"Imgluminatext", Hide},
    {"Imgkvxheading", Hide},
    {"Imgkvxtext", Hide},
    {"Imgquillheading", Hide},
    {"Imgquilltext", Hide},
    {"ImgHarborheading", Hide},
    {"Imgharbortext", Hide},
    {"ImgPFHeading", Hide},
    {"ImgFLOWCHARTBIG", Hide},
    {"ImgBtnPrint", Hide},
    {"Imgbtnprintdown", Hide},
};

constexpr PageAssignment kContact[]{
    {"Imgpreh", Hide},
    {"Imagelbloverview", Hide},
    {"Imagelblpfacilator", Hide},
    {"Imglblpintro", Hide},
    {"Imglblpmission", Hide},
    {"imglblpvision", Hide},
    {"Imglblpvisioningp", Hide},
    {"Imglblpvisioningworkshop", Hide},
    {"Imgflowchartsmall", Hide},
    {"ImgResourceHeading", Hide},
    {"Frame1", Hide},
    {"ImgVWHeading", Hide},
    {"Frame2", Hide},
    {"ImgMSCHeading", Hide},
    {"Frame3", Hide},
    {"ImgORHeading", Hide},
    {"Frame4", Hide},
    {"ImgContactHeading", Show},
    {"Imgsupportlabel", Show},
    {"ImgSPCOM", Show},
    {"Imgemaillabel", Show},
    {"ImgEmailCom", Show},
    {"Imgsaleslabel", Show},
    {"ImgSalesCom", Show},
    {"ImgPCheading", Hide},
    {"ImgPCtop", Hide},
    {"ImgLumina", Hide},
    {"Imgluminatext", Hide},
    {"Imgkvxheading", Hide},
    {"Imgkvxtext", Hide},
    {"Imgquillheading", Hide},
    {"Imgquilltext", Hide},
    {"ImgHarborheading", Hide},
    {"Imgharbortext", Hide},
    {"ImgPFHeading", Hide},
    {"ImgFLOWCHARTBIG", Hide},
    {"ImgBtnPrint", Hide},
    {"Imgbtnprintdown", Hide},
};

constexpr PageAssignment kProductionCredits[]{
    {"Imgpreh", Hide},
    {"Imagelbloverview", Hide},
    {"Imagelblpfacilator", Hide},
    {"Imglblpintro", Hide},
    {"Imglblpmission", Hide},
    {"imglblpvision", Hide},
    {"Imglblpvisioningp", Hide},
    {"Imglblpvisioningworkshop", Hide},
    {"Imgflowchartsmall", Hide},
    {"ImgResourceHeading", Hide},
    {"Frame1", Hide},
    {"ImgVWHeading", Hide},
    {"Frame2", Hide},
    {"ImgMSCHeading", Hide},
    {"Frame3", Hide},
    {"ImgORHeading", Hide},
    {"Frame4", Hide},
    {"ImgContactHeading", Hide},
    {"Imgsupportlabel", Hide},
    {"ImgSPCOM", Hide},
    {"Imgemaillabel", Hide},
    {"ImgEmailCom", Hide},
    {"Imgsaleslabel", Hide},
    {"ImgSalesCom", Hide},
    {"ImgPCheading", Show},
    {"ImgPCtop", Show},
    {"ImgLumina", Show},
    {"Imgluminatext", Show},
    {"Imgkvxheading", Show},
    {"Imgkvxtext", Show},
    {"Imgquillheading", Show},
    {"Imgquilltext", Show},
    {"ImgHarborheading", Show},
    {"Imgharbortext", Show},
    {"ImgPFHeading", Hide},
    {"ImgFLOWCHARTBIG", Hide},
    {"ImgBtnPrint", Hide},
};

constexpr PageAssignment kProcessFlowchart[]{
    {"Imgpreh", Hide},
    {"Imagelbloverview", Hide},
    {"Imagelblpfacilator", Hide},
    {"Imglblpintro", Hide},
    {"Imglblpmission", Hide},
    {"imglblpvision", Hide},
    {"Imglblpvisioningp", Hide},
    {"Imglblpvisioningworkshop", Hide},
    {"Imgflowchartsmall", Hide},
    {"ImgPFHeading", Show},
    {"ImgFLOWCHARTBIG", Show},
    {"ImgBtnPrint", Show},
};
}  // namespace

PageTable pageTable(Page page) {
    switch (page) {
        case Page::Presentations: return kPresentations;
        case Page::ResourceKit: return kResourceKit;
        case Page::Contact: return kContact;
        case Page::ProductionCredits: return kProductionCredits;
        case Page::ProcessFlowchart: return kProcessFlowchart;
    }
    return {};
}

void ShowPage(Screen& frmMain, Page page) {
    for (const PageAssignment& row : pageTable(page)) frmMain.element(row.element).setVisible(row.show);
}

}  // namespace northwise
