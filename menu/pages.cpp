#include "menu/pages.h"

#include <array>
#include <cstddef>

namespace northwise {
namespace {

// A cell of the page matrix: the page's table shows the element, hides it,
// or does not name it at all (the element keeps its flag).
enum class Cell { Show, Hide, Dash };
constexpr Cell show = Cell::Show;
constexpr Cell hide = Cell::Hide;
constexpr Cell dash = Cell::Dash;

constexpr std::size_t kPageCount = 5;

struct MatrixRow {
    std::string_view element;
    std::array<Cell, kPageCount> cells;  // in the order of Page
};

// The five tables as one matrix: an element per row, a page per column.
constexpr MatrixRow kMatrix[]{
    // element                   Presentations ResourceKit Contact ProductionCredits ProcessFlowchart
    {"Imgpreh",                  {show,        hide,       hide,   hide,             hide}},
    {"Imagelbloverview",         {show,        hide,       hide,   hide,             hide}},
    {"Imagelblpfacilator",       {show,        hide,       hide,   hide,             hide}},
    {"Imglblpintro",             {show,        hide,       hide,   hide,             hide}},
    {"Imglblpmission",           {show,        hide,       hide,   hide,             hide}},
    {"imglblpvision",            {show,        hide,       hide,   hide,             hide}},
    {"Imglblpvisioningp",        {show,        hide,       hide,   hide,             hide}},
    {"Imglblpvisioningworkshop", {show,        hide,       hide,   hide,             hide}},
    {"Imgflowchartsmall",        {show,        hide,       hide,   hide,             hide}},
    {"ImgResourceHeading",       {hide,        show,       hide,   hide,             dash}},
    {"Frame1",                   {hide,        show,       hide,   hide,             dash}},
    {"ImgVWHeading",             {hide,        show,       hide,   hide,             dash}},
    {"Frame2",                   {hide,        show,       hide,   hide,             dash}},
    {"ImgMSCHeading",            {hide,        show,       hide,   hide,             dash}},
    {"Frame3",                   {hide,        show,       hide,   hide,             dash}},
    {"ImgORHeading",             {hide,        show,       hide,   hide,             dash}},
    {"Frame4",                   {hide,        show,       hide,   hide,             dash}},
    {"ImgContactHeading",        {hide,        hide,       show,   hide,             dash}},
    {"Imgsupportlabel",          {hide,        hide,       show,   hide,             dash}},
    {"ImgSPCOM",                 {hide,        hide,       show,   hide,             dash}},
    {"Imgemaillabel",            {hide,        hide,       show,   hide,             dash}},
    {"ImgEmailCom",              {hide,        hide,       show,   hide,             dash}},
    {"Imgsaleslabel",            {hide,        hide,       show,   hide,             dash}},
    {"ImgSalesCom",              {hide,        hide,       show,   hide,             dash}},
    {"ImgPCheading",             {hide,        hide,       hide,   show,             dash}},
    {"ImgPCtop",                 {hide,        hide,       hide,   show,             dash}},
    {"ImgLumina",                {hide,        hide,       hide,   show,             dash}},
    {"Imgluminatext",            {hide,        hide,       hide,   show,             dash}},
    {"Imgkvxheading",            {hide,        hide,       hide,   show,             dash}},
    {"Imgkvxtext",               {hide,        hide,       hide,   show,             dash}},
    {"Imgquillheading",          {hide,        hide,       hide,   show,             dash}},
    {"Imgquilltext",             {hide,        hide,       hide,   show,             dash}},
    {"ImgHarborheading",         {hide,        hide,       hide,   show,             dash}},
    {"Imgharbortext",            {hide,        hide,       hide,   show,             dash}},
    {"ImgPFHeading",             {hide,        hide,       hide,   hide,             show}},
    {"ImgFLOWCHARTBIG",          {hide,        hide,       hide,   hide,             show}},
    {"ImgBtnPrint",              {hide,        hide,       hide,   hide,             show}},
    {"Imgbtnprintdown",          {hide,        hide,       hide,   dash,             dash}},
};

constexpr std::size_t namedCount(Page page) {
    std::size_t count = 0;
    for (const MatrixRow& row : kMatrix) count += row.cells[static_cast<std::size_t>(page)] != dash;
    return count;
}

// One column of the matrix as the page's table, built at compile time.
template <Page page>
constexpr auto columnOf() {
    std::array<PageAssignment, namedCount(page)> table{};
    std::size_t next = 0;
    for (const MatrixRow& row : kMatrix) {
        const Cell cell = row.cells[static_cast<std::size_t>(page)];
        if (cell != dash) table[next++] = {row.element, cell == show};
    }
    return table;
}

constexpr auto kPresentations = columnOf<Page::Presentations>();
constexpr auto kResourceKit = columnOf<Page::ResourceKit>();
constexpr auto kContact = columnOf<Page::Contact>();
constexpr auto kProductionCredits = columnOf<Page::ProductionCredits>();
constexpr auto kProcessFlowchart = columnOf<Page::ProcessFlowchart>();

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
