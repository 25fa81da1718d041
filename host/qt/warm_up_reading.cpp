// The warm-up's reading at idle I/O priority; see warm_up_reading.h.
#include "host/qt/warm_up_reading.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <utility>

#include "disc/disc_names.h"
#include "host/qt/warm_up_memory.h"

namespace northwise {

namespace {

// From linux/ioprio.h, which not every system's headers carry.
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassBestEffort = 2;
constexpr int kIoprioClassIdle = 3;
constexpr int kIoprioClassShift = 13;
constexpr int kIoprioNormalLevel = 4;

}  // namespace

WarmUpReading::WarmUpReading() {
    // In the child, before the read-ahead runs: the drive serves it only
    // when nothing else asks, and it ends with the menu, however that ends.
    process_.setChildProcessModifier([this] {
        syscall(SYS_ioprio_set, kIoprioWhoProcess, 0, kIoprioClassIdle << kIoprioClassShift);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (copy_ && copy_->fd() >= 0) fcntl(copy_->fd(), F_SETFD, 0);  // the one file it inherits
    });
    // Its progress lines, "DONE TOTAL" in bytes (the last whole one counts),
    // and "read 1" once its first set, the warm-up set, is read. Connected
    // first, this runs before whoever waits for that line.
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
        while (process_.canReadLine()) {
            const QList<QByteArray> fields = process_.readLine().trimmed().split(' ');
            if (fields.size() != 2) continue;
            if (fields[0] == "read") {
                engineFilesRead_ = true;
                continue;
            }
            underWay_ = true;
            const double done = fields[0].toDouble(), total = fields[1].toDouble();
            if (total > 0) share_ = std::clamp(done / total, 0.0, 1.0);
        }
    });
}

WarmUpReading::~WarmUpReading() {
    if (!running()) return;
    process_.disconnect();
    process_.kill();  // stopped or not
    process_.waitForFinished();
}

bool WarmUpReading::start(const std::string& programFolder, QObject* context, std::function<void()> finished) {
    const QString folder = QString::fromStdString(programFolder);
    const QString readAhead = folder + QLatin1Char('/') + QLatin1String(disc::kReadAhead);
    const QString set = folder + QLatin1Char('/') + QLatin1String(disc::kWarmUpSet);
    const QString pageSet = folder + QLatin1Char('/') + QLatin1String(disc::kPlayerPageSet);
    if (started_ || !QFileInfo(set).isFile() || !QFileInfo(readAhead).isExecutable()) return false;
    whenFinished(context, std::move(finished));
    process_.setStandardErrorFile(QProcess::nullDevice());
    // The sets name their files from the disc's root, the program's folder's
    // parent. The read-ahead is static: it runs alike with either C library.
    QStringList arguments{folder + QLatin1String("/.."), set};
    if (QFileInfo(pageSet).isFile()) arguments << pageSet;
    // The copy takes memory for as long as the menu runs, as a warm engine
    // does; where there is too little, the library's pages are read instead.
    if (copy_ && enoughMemoryToWarmUpNow() && copy_->make())
        arguments << QStringLiteral("--unpack-to") << QString::number(copy_->fd());
    process_.start(readAhead, arguments);
    started_ = process_.waitForStarted();
    return started_;
}

WebEngineCopyFile* WarmUpReading::webEngineCopy() {
    struct stat status {};
    // Past the warm-up set, a pack that did not unpack has left the copy empty.
    const bool unpacked = engineFilesRead_ || (started_ && !running() && process_.exitStatus() == QProcess::NormalExit &&
                                               process_.exitCode() == 0);
    const bool whole = unpacked && copy_ && copy_->fd() >= 0 && fstat(copy_->fd(), &status) == 0 && status.st_size > 0;
    return whole ? copy_ : nullptr;
}

bool WarmUpReading::running() const { return process_.state() != QProcess::NotRunning; }

void WarmUpReading::whenFinished(QObject* context, std::function<void()> then) {
    QObject::connect(&process_, &QProcess::finished, context, [then = std::move(then)] { then(); });
}

void WarmUpReading::whenUnderWay(QObject* context, std::function<void()> then) {
    when(underWay_, context, std::move(then));
}

void WarmUpReading::whenEngineFilesRead(QObject* context, std::function<void()> then) {
    when(engineFilesRead_, context, std::move(then));
}

void WarmUpReading::when(const bool& said, QObject* context, std::function<void()> then) {
    if (said || !running()) {
        then();
        return;
    }
    auto waiting = std::make_shared<std::function<void()>>(std::move(then));
    const auto once = [this, &said, waiting] {
        if (!*waiting || !(said || !running())) return;
        const std::function<void()> now = std::exchange(*waiting, nullptr);
        now();
    };
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, context, once);
    QObject::connect(&process_, &QProcess::finished, context, once);
}

void WarmUpReading::pause() {
    if (!running() || paused_) return;
    paused_ = kill(pid_t(process_.processId()), SIGSTOP) == 0;
}

void WarmUpReading::hurry() {
    if (!running()) return;
    syscall(SYS_ioprio_set, kIoprioWhoProcess, int(process_.processId()),
            kIoprioClassBestEffort << kIoprioClassShift | kIoprioNormalLevel);
    resume();
}

void WarmUpReading::resume() {
    if (!running() || !paused_) return;
    kill(pid_t(process_.processId()), SIGCONT);
    paused_ = false;
}

}  // namespace northwise
