// The real Qt host offering the menu to assistive technology and the
// keyboard, in process: the window's interface and its pictures' roles,
// names and states; Press posted, not run inside the call, and the states
// following the page; the focus ring only after Tab and never on paper;
// Space holding a button down; and interfaces gone before the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "host/qt/screen_window.h"
#include "tests/support/menu_fixture.h"
#include "tests/support/shown_menu.h"

namespace northwise {
namespace {

// The offscreen platform has no assistive technology to announce to (the
// end-to-end test listens for that); the interfaces answer all the same.
struct AccessibleMenu : testing::ShownMenu<> {
    AccessibleMenu() { QApplication::setActiveWindow(&window); }

    QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(&window); }
    QAccessibleInterface* named(const QString& name) {
        QAccessibleInterface* canvas = root();
        for (int index = 0; index < canvas->childCount(); ++index)
            if (canvas->child(index)->text(QAccessible::Name) == name) return canvas->child(index);
        ADD_FAILURE() << "no accessible element named " << name.toStdString();
        return nullptr;
    }
    void key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&window, &event);
    }
    void press(Qt::Key k) {
        key(QEvent::KeyPress, k);
        key(QEvent::KeyRelease, k);
    }
    QRgb pixel(QPoint at) { return window.grab().toImage().pixel(at); }
};

TEST(QtAccessibility, TheWindowOffersItsPicturesWithRolesNamesAndStates) {
    AccessibleMenu m;
    QAccessibleInterface* canvas = m.root();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Window);
    EXPECT_EQ(canvas->text(QAccessible::Name), "Northwise");
    EXPECT_EQ(canvas->childCount(), 56);
    EXPECT_EQ(canvas->child(0)->text(QAccessible::Name), "Presentations");

    QAccessibleInterface* contact = m.named("Contact");
    EXPECT_EQ(contact->role(), QAccessible::Button);
    EXPECT_EQ(contact->parent(), canvas);
    EXPECT_EQ(canvas->indexOfChild(contact), 4);
    EXPECT_FALSE(contact->state().invisible);
    ASSERT_NE(contact->actionInterface(), nullptr);
    EXPECT_EQ(contact->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    const QRect buttonOnScreen(m.window.mapToGlobal(QPoint(16, 480)), QSize(110, 32));
    EXPECT_EQ(contact->rect(), buttonOnScreen);
    EXPECT_EQ(canvas->childAt(buttonOnScreen.center().x(), buttonOnScreen.center().y()), contact);

    QAccessibleInterface* inert = m.named("Facilitator Guide");
    EXPECT_EQ(inert->role(), QAccessible::StaticText);
    EXPECT_TRUE(inert->state().disabled);
    EXPECT_EQ(inert->text(QAccessible::Description), "Available in Silver and Gold Editions.");
    EXPECT_EQ(inert->actionInterface(), nullptr);

    QAccessibleInterface* link = m.named("sales@northwise.example");
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_TRUE(link->state().invisible) << "the Contact page is not showing";
    EXPECT_EQ(m.named("Presentations")->role(), QAccessible::Button);
}

TEST(QtAccessibility, PressIsPostedThenSwitchesThePageAndTheStatesFollow) {
    AccessibleMenu m;
    m.named("Contact")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kPresentationsPage))
        << "Press ran inside the assistive call";
    QTRY_COMPARE(testing::shownElements(m.frmMain), testing::withButtons(testing::kContactPage));
    EXPECT_FALSE(m.named("sales@northwise.example")->state().invisible);
    EXPECT_TRUE(m.named("Northwise Overview")->state().invisible);
    EXPECT_FALSE(m.named("Contact")->state().invisible) << "the Contact button stays";

    // A picture that is not showing cannot be pressed.
    m.named("Northwise Overview")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kContactPage));
}

TEST(QtAccessibility, TheRingShowsOnlyAfterTabAndSpaceHoldsTheButtonDown) {
    AccessibleMenu m;
    // The ring's bright inner line, 3 pixels inside the Presentations button.
    const QPoint ring(16 + 3, 352 + 10);
    const QRgb untouched = m.pixel(ring);
    m.press(Qt::Key_Return);
    m.press(Qt::Key_Space);
    EXPECT_EQ(m.pixel(ring), untouched) << "no ring before the keyboard moves the focus";
    m.key(QEvent::KeyPress, Qt::Key_Tab);
    EXPECT_EQ(m.pixel(ring), qRgb(255, 200, 0));
    EXPECT_TRUE(m.named("Presentations")->state().focused);
    EXPECT_EQ(m.window.imageWithoutFocusRing().pixel(ring), untouched) << "the ring would be printed";

    m.key(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(m.named("Process Flowchart, small")->state().focused);
    EXPECT_EQ(m.pixel(ring), untouched) << "the ring left the button";
    for (int i = 0; i < 4; ++i) m.key(QEvent::KeyPress, Qt::Key_Down);
    m.press(Qt::Key_Tab);  // from the small flowchart round to Presentations, then Resource Kit
    m.press(Qt::Key_Tab);
    ASSERT_TRUE(m.named("Resource Kit")->state().focused);
    m.key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(m.frmMain.isShown(m.frmMain.element("imgBtnResourceKit1")));
    EXPECT_TRUE(m.named("Resource Kit")->state().pressed);
    EXPECT_EQ(testing::shownElements(m.frmMain).count("Frame1"), 0u) << "Space acts on release only";
    m.key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(testing::shownElements(m.frmMain), testing::withButtons(testing::kResourceKitPage));
}

// The interfaces read the window's members: they must be gone before
// QWidget's own destructor asks for the window's interface again.
TEST(QtAccessibility, InterfacesDieWithTheWindowAndNoneOutlivesIt) {
    QAccessible::Id contact = 0;
    {
        AccessibleMenu m;
        for (int index = 0; index < m.root()->childCount(); ++index) m.root()->child(index)->state();
        contact = QAccessible::uniqueId(m.named("Contact"));
        ASSERT_NE(QAccessible::accessibleInterface(contact), nullptr);
    }
    EXPECT_EQ(QAccessible::accessibleInterface(contact), nullptr);
}

}  // namespace
}  // namespace northwise
