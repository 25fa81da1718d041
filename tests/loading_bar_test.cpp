// The overview's stand-in while the player's files come from a slow medium:
// a wait shorter than 0.3 s never shows the loading bar; a longer one shows
// it over the whole stage, to screen readers a progress bar named by its line whose value
// follows the share read, and it goes when the files are in and the player
// is made.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTemporaryFile>
#include <QTest>
#include <functional>

#include "host/qt/loading_bar.h"
#include "host/qt/player_after_first_frame.h"

namespace northwise {
namespace {

constexpr int kWaitMs = 5'000;

// The stand-in in a window of its own, playing a movie that exists, its
// files held back until the test lets them come.
struct Stage {
    Stage() {
        movie.open();
        player = new PlayerAfterFirstFrame(
            &window,
            [this](QWidget* parent, const QByteArray&, bool) {
                made = new QWidget(parent);
                return made;
            },
            [this](QObject*, std::function<void()> then) { filesIn = std::move(then); }, [this] { return share; });
        player->setMovie(QFile::encodeName(movie.fileName()));
        player->play();
        window.resize(640, 480);
        player->resize(window.size());
        window.show();
    }
    LoadingBar* bar() const { return player->findChild<LoadingBar*>(); }
    void letFilesIn() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(filesIn); }, kWaitMs)) << "the stand-in never asked for the files";
        filesIn();
    }

    QTemporaryFile movie;
    QWidget window;
    PlayerAfterFirstFrame* player = nullptr;
    QWidget* made = nullptr;
    std::function<void()> filesIn;
    double share = 0.5;
};

TEST(LoadingBar, AShortWaitNeverShowsIt) {
    Stage stage;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(stage.filesIn); }, kWaitMs)) << "the stand-in never asked for the files";
    QTest::qWait(100);
    stage.letFilesIn();
    QTest::qWait(500);
    EXPECT_EQ(stage.bar(), nullptr) << "a wait of 0.1 s showed the loading bar";
    EXPECT_NE(stage.made, nullptr) << "the player was not made once the files were in";
}

TEST(LoadingBar, ALongWaitShowsAProgressBarThatFollowsTheReading) {
    Stage stage;
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.bar() != nullptr; }, kWaitMs)) << "a long wait showed no loading bar";
    LoadingBar* bar = stage.bar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->size() == stage.player->size(); }, kWaitMs))
        << "the bar covers " << bar->width() << "x" << bar->height() << " of the stage's " << stage.player->width()
        << "x" << stage.player->height();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::ProgressBar);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Loading the overview from the disc\u2026"));
    ASSERT_NE(reader->valueInterface(), nullptr);
    const double maximum = reader->valueInterface()->maximumValue().toDouble();
    EXPECT_DOUBLE_EQ(reader->valueInterface()->currentValue().toDouble() / maximum, 0.5);
    stage.share = 0.75;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return reader->valueInterface()->currentValue().toDouble() / maximum == 0.75; }, kWaitMs))
        << "the bar's value stayed at " << reader->valueInterface()->currentValue().toDouble() / maximum;

    stage.letFilesIn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stage.bar() == nullptr; }, kWaitMs)) << "the bar stayed after the files came";
    EXPECT_NE(stage.made, nullptr);
}

}  // namespace
}  // namespace northwise
