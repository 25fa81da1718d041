// The movie player's files read ahead of its warm-up, where the menu runs
// from its disc: the disc's read-ahead (libexec/read-ahead) goes through the
// warm-up set (warm-up-set: the parts of files the overview reads up to the
// movie's first frame, laid on the disc in that order), then the player
// page's set (player-page-set: the page, its runtime and the movie, laid
// after it), in one pass, as a process of its own at the lowest I/O
// priority, which the warm-up stops while the user acts. The player then loads from memory instead of sending
// the drive across the disc for each page while a click waits behind it.
// Where memory allows and the program gave it a file (unpackInto), the
// read-ahead unpacks the web engine's library from its pack into that file
// in memory (web_engine_copy_file.h, web_engine_copy.h).
#pragma once

#include <QProcess>
#include <functional>
#include <string>

#include "host/qt/web_engine_copy_file.h"

namespace northwise {

class WarmUpReading {
public:
    WarmUpReading();
    ~WarmUpReading();  // ends the reading

    // Starts reading the warm-up set beside the program in `programFolder`;
    // `finished` runs once it has been read, unless `context` is gone by
    // then. False where there is none to read (as when installed), once it
    // has started before, or where the read-ahead does not start.
    bool start(const std::string& programFolder, QObject* context, std::function<void()> finished);
    // The file the web engine's library is unpacked into, made at the
    // start where memory allows; it outlives this.
    void unpackInto(WebEngineCopyFile& copy) { copy_ = &copy; }
    bool running() const;
    // Runs `then` once the reading ends, unless `context` is gone by then.
    void whenFinished(QObject* context, std::function<void()> then);
    // Runs `then` once the read-ahead has read its list and goes on to the
    // parts, or has ended (at once if so), unless `context` is gone by then:
    // a read of the program's own then no longer parts the list's reads.
    void whenUnderWay(QObject* context, std::function<void()> then);
    // Runs `then` once all but the player page's set is read, or the reading
    // has ended (at once if so), unless `context` is gone by then: the web
    // engine can start, and its page's files come meanwhile.
    void whenEngineFilesRead(QObject* context, std::function<void()> then);
    // Stops the reading between two of its reads and lets it go on.
    void pause();
    void resume();
    // Lets it go on at the I/O priority of the user's own reads: the user
    // waits for it now.
    void hurry();
    // The share read so far of the sets begun, from 0 to 1: 1 once the
    // warm-up set is read, the moment a waiting click starts the engine.
    double share() const { return share_; }
    // The file holding the web engine's library, once the reading has
    // unpacked it there whole (with the warm-up set); else null.
    WebEngineCopyFile* webEngineCopy();

private:
    // Runs `then` once `said` holds or the reading has ended.
    void when(const bool& said, QObject* context, std::function<void()> then);

    QProcess process_;
    WebEngineCopyFile* copy_ = nullptr;  // where the read-ahead unpacks the library
    double share_ = 0;
    bool underWay_ = false;         // the read-ahead told its first progress
    bool engineFilesRead_ = false;  // the read-ahead said the warm-up set is read
    bool paused_ = false;
    bool started_ = false;
};

}  // namespace northwise
