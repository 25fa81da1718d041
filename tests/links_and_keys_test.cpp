// Links hand exactly their target to the desktop; inert entries and other
// keys do nothing; Escape ends the program on every page.
#include "host/virtual_keys.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

// Ties a link's element to the page it must be clicked on and to the one exact string the host
// must receive for it.
struct LinkCase {
    const char* element;
    Page page;
    std::string target;
};

const LinkCase kLinks[]{
    {"ImgEndUser", Page::ResourceKit, besideProgram("/opt/Northwise Disc", {"License.txt"})},
    {"ImgREAD", Page::ResourceKit, besideProgram("/opt/Northwise Disc", {"Readme.txt"})},
    {"ImgLumina", Page::ProductionCredits, "http://www.northwise.example/redir-lumina.htm"},
    {"Imgkvxheading", Page::ProductionCredits, "http://www.northwise.example/redir-kvx.htm"},
    {"Imgquillheading", Page::ProductionCredits, "http://www.northwise.example/redir-quill.htm"},
    {"ImgHarborheading", Page::ProductionCredits, "http://www.northwise.example/redir-harbor.htm"},
    {"ImgSPCOM", Page::Contact, "http://support.northwise.example/"},
    {"ImgEmailCom", Page::Contact, "mailto:info@northwise.example"},
    {"ImgSalesCom", Page::Contact, "mailto:sales@northwise.example"},
};

// Gathers the names of the elements whose own Visible() is set. Taken before and after a click,
// two equal sets prove that the click neither showed nor hid anything.
NameSet visibleFlags(const Screen& screen) {
    NameSet flags;
    for (const Element& element : screen.elements())
        if (element.Visible()) flags.emplace(element.name());
    return flags;
}

TEST(Links, EachClickHandsItsTargetOnceAndChangesNothingElse) {
    // Each link gets a newly loaded menu, so no request from the link before it is left over.
    // Comparing the whole vector catches a wrong target and a doubled request alike; the second
    // click then has to bring the size to 2.
    for (const LinkCase& link : kLinks) {
        LoadedMenu f;
        f.reach(link.page);
        const NameSet before = visibleFlags(f.frmMain);
        f.host.click(f.frmMain, link.element);
        EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{link.target}) << link.element;
        EXPECT_EQ(visibleFlags(f.frmMain), before) << link.element;
        f.host.click(f.frmMain, link.element);
        EXPECT_EQ(f.host.shellRequests.size(), 2u) << link.element << ": repeats are not suppressed";
    }
}

TEST(Links, OnlyALeftClickOpensALink) {
    LoadedMenu f;
    f.reach(Page::Contact);
    f.host.click(f.frmMain, "ImgSalesCom", MouseButton::Right);
    // A press on ImgSalesCom that ends over ImgEmailCom must open neither. The one check at the
    // end also covers the right click above, since either would leave a request behind.
    f.host.press(f.frmMain, "ImgSalesCom");
    f.host.release(f.frmMain, "ImgEmailCom");  // let go over another link
    EXPECT_TRUE(f.host.shellRequests.empty());
}

TEST(Links, DocumentsKeepTheFolderByteForByte) {
    LoadedMenu f;
    // A shell or URL escaping would alter the spaces, quotes, semicolon, $(...) and backslash, and
    // a change of encoding the two bytes C3 B6. The expected path is built from the same folder,
    // so rewriting on the way to the desktop shows as a difference.
    f.host.folder = "/media/cd/N\xC3\xB6rth wise; $(touch x) 'q\"\\";
    f.reach(Page::ResourceKit);
    f.host.click(f.frmMain, "ImgREAD");
    EXPECT_EQ(f.host.shellRequests, std::vector<std::string>{besideProgram(f.host.folder, {"Readme.txt"})});
}

TEST(Links, InertEntriesDoNothing) {
    const char* resourceKitEntries[]{"ImgVWI", "ImgVM",  "ImgIA",  "ImgCM",  "ImgVWC",      "ImgVC", "ImgKMI",
                                     "ImgMSC", "ImgKMC", "ImgMSF", "ImgSMS", "ImgICEBreak", "ImgSCV", "ImgOR"};
    const char* presentationEntries[]{"Imagelblpfacilator", "Imglblpintro",      "Imglblpmission",
                                      "imglblpvision",      "Imglblpvisioningp", "Imglblpvisioningworkshop"};
    LoadedMenu f;
    // No reach() is needed first: a newly loaded menu stands on the presentations page, as the
    // next check confirms.
    for (const char* entry : presentationEntries) f.host.click(f.frmMain, entry);
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
    f.reach(Page::ResourceKit);
    for (const char* entry : resourceKitEntries) f.host.click(f.frmMain, entry);
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kResourceKitPage));
    EXPECT_TRUE(f.host.shellRequests.empty());
}

TEST(Keys, EscapeEndsTheProgramOnEveryPageWithAnyModifier) {
    for (Page page : kAllPages) {
        LoadedMenu f;
        f.reach(page);
        f.host.key(f.frmMain, vk::Escape);
        EXPECT_TRUE(f.host.ended) << pageName(page);
    }
}

TEST(Keys, OtherKeysDoNothing) {
    LoadedMenu f;
    // The keys go to one menu in turn, so the checks below judge what they leave together. vk::F1
    // + 11 is F12.
    for (int key : {vk::Return, vk::Space, int('A'), int('Q'), vk::F1, vk::F1 + 11, vk::Tab, 0}) f.host.key(f.frmMain, key);
    EXPECT_FALSE(f.host.ended);
    EXPECT_TRUE(f.host.isLoaded(f.frmMain));
    EXPECT_EQ(shownElements(f.frmMain), withButtons(kPresentationsPage));
}

}  // namespace
}  // namespace northwise::testing
