#include "menu/element_access.h"

#include <algorithm>
#include <array>

#include "menu/click_actions.h"
#include "menu/image_buttons.h"
#include "menu/pages.h"
#include "screens/main_menu_names.h"

namespace northwise {
namespace {

constexpr std::array kPages{Page::Presentations, Page::ResourceKit, Page::Contact, Page::ProductionCredits,
                            Page::ProcessFlowchart};

// No page table names it, so it shows on every page.
bool onEveryPage(std::string_view element) {
    return std::none_of(kPages.begin(), kPages.end(), [&](Page page) {
        const PageTable table = pageTable(page);
        return std::any_of(table.begin(), table.end(),
                           [&](const PageAssignment& row) { return row.element == element; });
    });
}

ElementRole roleOf(const Element& element, const SpokenName* spoken) {
    const std::string_view name = element.name();
    if (element.kind() != ElementKind::ImageElement || imageButtonWithTwin(name)) return ElementRole::None;
    if (imageButtonFor(name)) return ElementRole::Button;
    if (const ClickAction* row = clickActionFor(name)) {
        const bool staysInMenu = std::holds_alternative<ShowPageAction>(row->action) ||
                                 std::holds_alternative<OpenOverviewAction>(row->action);
        return staysInMenu ? ElementRole::Button : ElementRole::Link;
    }
    // A tooltip on a picture that does nothing names the editions it is in.
    if (!element.definition().tooltip.empty()) return ElementRole::Unavailable;
    if (spoken) return spoken->heading ? ElementRole::Heading : ElementRole::Text;
    return ElementRole::None;
}

int groupOf(const Screen& frmMain, const Element& element) {
    if (!element.container().empty())
        return kFirstPanelGroup + frmMain.element(element.container()).definition().focusOrder.value_or(0);
    return onEveryPage(element.name()) ? kEveryPageGroup : kPageGroup;
}

}  // namespace

ElementAccess mainMenuAccess(const Screen& frmMain, const Element& element) {
    const SpokenName* spoken = spokenNameFor(element.name());
    ElementAccess access{.role = roleOf(element, spoken)};
    if (access.role == ElementRole::None) return access;
    const std::string_view tooltip = element.definition().tooltip;
    access.name = spoken ? spoken->name : tooltip;
    if (tooltip != access.name) access.description = tooltip;
    access.group = groupOf(frmMain, element);
    return access;
}

}  // namespace northwise
