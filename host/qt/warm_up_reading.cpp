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
    // Its progress lines, "DONE TOTAL" in bytes; the last whole one counts.
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
        while (process_.canReadLine()) {
            const QList<QByteArray> numbers = process_.readLine().trimmed().split(' ');
            if (numbers.size() != 2) continue;
            const double done = numbers[0].toDouble(), total = numbers[1].toDouble();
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
    if (started_ || !QFileInfo(set).isFile() || !QFileInfo(readAhead).isExecutable()) return false;
    whenFinished(context, std::move(finished));
    process_.setStandardErrorFile(QProcess::nullDevice());
    // The set names its files from the disc's root, the program's folder's
    // parent. The read-ahead is static: it runs alike with either C library.
    QStringList arguments{folder + QLatin1String("/.."), set};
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
    const bool whole = started_ && !running() && process_.exitStatus() == QProcess::NormalExit &&
                       process_.exitCode() == 0 && copy_ && copy_->fd() >= 0 && fstat(copy_->fd(), &status) == 0 &&
                       status.st_size > 0;
    return whole ? copy_ : nullptr;
}

bool WarmUpReading::running() const { return process_.state() != QProcess::NotRunning; }

void WarmUpReading::whenFinished(QObject* context, std::function<void()> then) {
    QObject::connect(&process_, &QProcess::finished, context, [then = std::move(then)] { then(); });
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
