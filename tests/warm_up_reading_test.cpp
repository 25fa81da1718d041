// The warm-up's reading of the player's files from the disc: it runs the
// disc's read-ahead over the warm-up set and the player page's at idle I/O
// priority, stops and goes on when asked, goes on at the user's priority
// once the user waits, tells how far it has come, says when the engine's
// files are read and when all are, reads the sets once, and starts nothing
// where the program's folder has no set. The read-ahead here is a stand-in
// that tells its process id and its progress, says its first set is read
// and ends when the test lets it.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "host/qt/warm_up_reading.h"

namespace northwise {
namespace {

constexpr int kWaitMs = 10'000;

class WarmUpReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("northwise/libexec")));
        QFile readAhead(program + QStringLiteral("/libexec/read-ahead"));
        ASSERT_TRUE(readAhead.open(QIODevice::WriteOnly));
        // ARGS: DISC_ROOT SET [PAGE_SET], as the disc's read-ahead takes them.
        readAhead.write(
            "#!/bin/sh\n"
            "[ -f \"$1/northwise/warm-up-set\" ] && [ \"$2\" -ef \"$1/northwise/warm-up-set\" ] || exit 1\n"
            "[ $# = 2 ] || { [ $# = 3 ] && [ \"$3\" -ef \"$1/northwise/player-page-set\" ]; } || exit 1\n"
            "echo $$ >\"$2.pid\"\n"
            "echo '30 120'\n"
            "while [ ! -e \"$2.done\" ]; do\n"
            "  [ ! -e \"$2.first\" ] || { rm \"$2.first\"; echo 'read 1'; }\n"
            "  sleep 0.01\n"
            "done\n");
        readAhead.close();
        readAhead.setPermissions(readAhead.permissions() | QFile::ExeOwner);
    }

    void writeSet(const QString& name = QStringLiteral("warm-up-set")) {
        QFile set(program + QLatin1Char('/') + name);
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        set.write("northwise/lib/libQt6WebEngineCore.so.6 0 155179264\n");
    }

    // Lets the stand-in go on: STEP "first" says its first set is read,
    // "done" ends it.
    void let(const char* step) {
        QFile file(program + QStringLiteral("/warm-up-set.") + QLatin1String(step));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The stand-in's process, once it has said it.
    pid_t readerId() {
        QFile pid(program + QStringLiteral("/warm-up-set.pid"));
        if (!QTest::qWaitFor([&] { return pid.exists() && pid.size() > 0; }, kWaitMs)) return 0;
        pid.open(QIODevice::ReadOnly);
        return pid_t(pid.readAll().trimmed().toInt());
    }

    // The state letter in /proc/PID/stat: 'T' when stopped.
    static char stateOf(pid_t pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return '?';
        const QByteArray text = stat.readAll();
        const qsizetype after = text.lastIndexOf(')');
        return after < 0 || after + 2 >= text.size() ? '?' : text[after + 2];
    }

    QObject context;  // the reading's user
    QTemporaryDir folder;
    const QString program = folder.path() + QStringLiteral("/northwise");
};

TEST_F(WarmUpReadingTest, ReadsAtIdlePriorityStopsWhenAskedAndSaysWhenDone) {
    writeSet();
    bool finished = false;
    WarmUpReading reading;
    ASSERT_TRUE(reading.start(program.toStdString(), &context, [&] { finished = true; }))
        << "the read-ahead did not start from " << program.toStdString();
    const pid_t reader = readerId();
    ASSERT_GT(reader, 0) << "the read-ahead never ran, or was not given the disc's root and the warm-up set";
    EXPECT_TRUE(reading.running());

    constexpr long kIoprioWhoProcess = 1, kIoprioClassIdle = 3, kIoprioClassShift = 13;
    const long priority = syscall(SYS_ioprio_get, kIoprioWhoProcess, reader);
    EXPECT_EQ(priority >> kIoprioClassShift, kIoprioClassIdle) << "I/O priority " << priority;

    EXPECT_TRUE(QTest::qWaitFor([&] { return reading.share() == 0.25; }, kWaitMs))
        << "the reading's progress line '30 120' was read as " << reading.share();

    reading.pause();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateOf(reader) == 'T'; }, kWaitMs))
        << "the reading was not stopped: state " << stateOf(reader);
    reading.resume();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateOf(reader) != 'T'; }, kWaitMs)) << "the reading stayed stopped";

    // A click now waits for it: stopped or not, it goes on with the
    // priority of the user's own reads.
    reading.pause();
    reading.hurry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateOf(reader) != 'T'; }, kWaitMs)) << "a hurried reading stayed stopped";
    constexpr long kIoprioClassBestEffort = 2;
    EXPECT_EQ(syscall(SYS_ioprio_get, kIoprioWhoProcess, reader) >> kIoprioClassShift, kIoprioClassBestEffort)
        << "a hurried reading kept I/O priority " << syscall(SYS_ioprio_get, kIoprioWhoProcess, reader);

    let("done");
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, kWaitMs)) << "the end of the reading was never told";
    EXPECT_FALSE(reading.running());
    EXPECT_FALSE(reading.start(program.toStdString(), &context, [] {})) << "the files were read a second time";
}

// The reading is under way at its first progress line; the engine starts
// once the warm-up set is read, while the page's files still come; where
// the disc has no page set, once the reading ends.
TEST_F(WarmUpReadingTest, TellsWhenTheEngineCanStart) {
    writeSet();
    for (const bool pageSet : {false, true}) {
        SCOPED_TRACE(pageSet ? "with the player page's set" : "with the warm-up set alone");
        for (const char* left : {"pid", "done"}) QFile::remove(program + QStringLiteral("/warm-up-set.") + QLatin1String(left));
        if (pageSet) writeSet(QStringLiteral("player-page-set"));
        bool finished = false, underWay = false, engineCanStart = false;
        WarmUpReading reading;
        ASSERT_TRUE(reading.start(program.toStdString(), &context, [&] { finished = true; }));
        reading.whenUnderWay(&context, [&] { underWay = true; });
        ASSERT_GT(readerId(), 0) << "the read-ahead never ran, or was not given the disc's root and the sets";
        reading.whenEngineFilesRead(&context, [&] { engineCanStart = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return reading.share() == 0.25; }, kWaitMs));
        EXPECT_TRUE(underWay) << "the read-ahead's first progress line was not taken for its being under way";
        EXPECT_FALSE(engineCanStart) << "the engine was let start before the warm-up set was read";
        if (pageSet) {
            let("first");
            EXPECT_TRUE(QTest::qWaitFor([&] { return engineCanStart; }, kWaitMs))
                << "the read-ahead's line 'read 1' never let the engine start";
            EXPECT_TRUE(reading.running());
            EXPECT_EQ(reading.share(), 0.25) << "the line 'read 1' was taken for progress";
        }
        let("done");
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, kWaitMs)) << "the end of the reading was never told";
        EXPECT_TRUE(engineCanStart) << "the end of the reading never let the engine start";
        bool atOnce = false;
        reading.whenEngineFilesRead(&context, [&] { atOnce = true; });
        EXPECT_TRUE(atOnce) << "a wait after the reading ended was not answered at once";
    }
}

TEST_F(WarmUpReadingTest, EndsAStoppedReadingWithTheWarmUp) {
    writeSet();
    pid_t reader = 0;
    {
        WarmUpReading reading;
        ASSERT_TRUE(reading.start(program.toStdString(), &context, [] {}));
        reader = readerId();
        ASSERT_GT(reader, 0) << "the read-ahead never ran";
        reading.pause();
        ASSERT_TRUE(QTest::qWaitFor([&] { return stateOf(reader) == 'T'; }, kWaitMs)) << "the reading was not stopped";
    }
    EXPECT_NE(kill(reader, 0), 0) << "the stopped reading outlived the warm-up";
}

TEST_F(WarmUpReadingTest, StartsNothingWithoutAWarmUpSet) {
    WarmUpReading reading;
    EXPECT_FALSE(reading.start(program.toStdString(), &context, [] {}));
    EXPECT_FALSE(reading.running());
}

}  // namespace
}  // namespace northwise
