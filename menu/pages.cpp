/*
 * Keeps the visibility rules of the pages in one matrix and splits it at compile time into a table
 * per page. columnOf copies a column without its Keep cells, pageTable hands out a view of the
 * result, and ShowPage writes it into the Screen. The flags in the Screen are the only state, so a
 * kept element shows or not according to the pages applied before. The views point at constants
 * with static storage and never expire.
 */
#include "menu/pages.h"

#include <array>
#include <cstddef>

namespace northwise {
namespace {

// A cell of the page matrix: the page's table shows the element, hides it,
// or does not name it at all, so the element keeps its flag.
enum class Cell { Show, Hide, Keep };
// Short lower-case names keep the matrix readable as columns; the functions below compare against
// them too.
constexpr Cell show = Cell::Show;
constexpr Cell hide = Cell::Hide;
constexpr Cell keep = Cell::Keep;

// Has to match the number of enumerators in Page, since a page's value is used directly as a
// column index. If this grows with a new page, extend every row as well: a row with too few cells
// still compiles, and the missing ones become Cell::Show, the enumerator with value zero.
constexpr std::size_t kPageCount = 5;

struct MatrixRow {
    std::string_view element;
    // Reordering the enumerators of Page without moving these columns would give pages each
    // other's tables.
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
    {"ImgResourceHeading",       {hide,        show,       hide,   hide,             keep}},
    {"Frame1",                   {hide,        show,       hide,   hide,             keep}},
    {"ImgVWHeading",             {hide,        show,       hide,   hide,             keep}},
    {"Frame2",                   {hide,        show,       hide,   hide,             keep}},
    {"ImgMSCHeading",            {hide,        show,       hide,   hide,             keep}},
    {"Frame3",                   {hide,        show,       hide,   hide,             keep}},
    {"ImgORHeading",             {hide,        show,       hide,   hide,             keep}},
    {"Frame4",                   {hide,        show,       hide,   hide,             keep}},
    {"ImgContactHeading",        {hide,        hide,       show,   hide,             keep}},
    {"Imgsupportlabel",          {hide,        hide,       show,   hide,             keep}},
    {"ImgSPCOM",                 {hide,        hide,       show,   hide,             keep}},
    {"Imgemaillabel",            {hide,        hide,       show,   hide,             keep}},
    {"ImgEmailCom",              {hide,        hide,       show,   hide,             keep}},
    {"Imgsaleslabel",            {hide,        hide,       show,   hide,             keep}},
    {"ImgSalesCom",              {hide,        hide,       show,   hide,             keep}},
    {"ImgPCheading",             {hide,        hide,       hide,   show,             keep}},
    {"ImgPCtop",                 {hide,        hide,       hide,   show,             keep}},
    {"ImgLumina",                {hide,        hide,       hide,   show,             keep}},
    {"Imgluminatext",            {hide,        hide,       hide,   show,             keep}},
    {"Imgkvxheading",            {hide,        hide,       hide,   show,             keep}},
    {"Imgkvxtext",               {hide,        hide,       hide,   show,             keep}},
    {"Imgquillheading",          {hide,        hide,       hide,   show,             keep}},
    {"Imgquilltext",             {hide,        hide,       hide,   show,             keep}},
    {"ImgHarborheading",         {hide,        hide,       hide,   show,             keep}},
    {"Imgharbortext",            {hide,        hide,       hide,   show,             keep}},
    {"ImgPFHeading",             {hide,        hide,       hide,   hide,             show}},
    {"ImgFLOWCHARTBIG",          {hide,        hide,       hide,   hide,             show}},
    {"ImgBtnPrint",              {hide,        hide,       hide,   hide,             show}},
    {"Imgbtnprintdown",          {hide,        hide,       hide,   keep,             keep}},
};

// Counts the cells a page's table will hold, which columnOf needs as an array size before it can
// copy anything. Each comparison adds 0 or 1. Presentations names all 38 elements,
// ProductionCredits 37 because it keeps Imgbtnprintdown, and ProcessFlowchart just 12.
constexpr std::size_t namedCount(Page page) {
    std::size_t count = 0;
    for (const MatrixRow& row : kMatrix) count += row.cells[static_cast<std::size_t>(page)] != keep;
    return count;
}

// One column of the matrix as the page's table, built at compile time.
template <Page page>
constexpr auto columnOf() {
    std::array<PageAssignment, namedCount(page)> table{};
    std::size_t next = 0;
    for (const MatrixRow& row : kMatrix) {
        const Cell cell = row.cells[static_cast<std::size_t>(page)];
        // The index moves on only for a named element, so the entries stay packed and next ends
        // exactly at the size namedCount gave. For ProcessFlowchart the nine elements of
        // Presentations fill slots 0 to 8 with false, the kept rows are passed over, and
        // ImgPFHeading lands in slot 9 with true.
        if (cell != keep) table[next++] = {row.element, cell == show};
    }
    return table;
}

// These need namespace scope: pageTable returns spans into them, which would dangle if the arrays
// were local to a function.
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
    // Reached only by a value outside the enumerators; the empty table makes ShowPage change
    // nothing.
    return {};
}

std::string_view pageName(Page page) {
    switch (page) {
        case Page::Presentations: return "Presentations";
        case Page::ResourceKit: return "ResourceKit";
        case Page::Contact: return "Contact";
        case Page::ProductionCredits: return "ProductionCredits";
        case Page::ProcessFlowchart: return "ProcessFlowchart";
    }
    return {};
}

// Sets each named flag whatever it was before, so applying the same page twice gives the same
// result. Elements the table leaves out are not touched: Frame1, shown by ResourceKit, is still
// flagged visible if ProcessFlowchart is applied next, but stays hidden when ProcessFlowchart
// follows Presentations.
void ShowPage(Screen& frmMain, Page page) {
    for (const PageAssignment& row : pageTable(page)) frmMain.element(row.element).setVisible(row.show);
}

}  // namespace northwise
