// The warm-up's reading of the player's files from the disc: it runs the
// disc's read-ahead over the warm-up set at idle I/O priority, stops and
// goes on when asked, goes on at the user's priority once the user waits,
// tells how far it has come, says when it is done, reads the set once, and
// starts nothing where the program's folder has no set. The read-ahead here
// is a stand-in that tells its process id and its progress, and ends when
// the test lets it.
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
        // ARGS: DISC_ROOT SET, as the disc's read-ahead takes them.
        readAhead.write(
            "#!/bin/sh\n"
            "[ -f \"$1/northwise/warm-up-set\" ] && [ \"$2\" -ef \"$1/northwise/warm-up-set\" ] || exit 1\n"
            "echo $$ >\"$2.pid\"\n"
            "echo '30 120'\n"
            "while [ ! -e \"$2.done\" ]; do sleep 0.01; done\n");
        readAhead.close();
        readAhead.setPermissions(readAhead.permissions() | QFile::ExeOwner);
    }

    void writeSet() {
        QFile set(program + QStringLiteral("/warm-up-set"));
        ASSERT_TRUE(set.open(QIODevice::WriteOnly));
        set.write("northwise/lib/libQt6WebEngineCore.so.6 0 155179264\n");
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

    QFile done(program + QStringLiteral("/warm-up-set.done"));
    ASSERT_TRUE(done.open(QIODevice::WriteOnly));
    done.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, kWaitMs)) << "the end of the reading was never told";
    EXPECT_FALSE(reading.running());
    EXPECT_FALSE(reading.start(program.toStdString(), &context, [] {})) << "the files were read a second time";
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
