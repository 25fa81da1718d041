#include "host/qt/player/web_movie_player.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "host/qt/player/byte_paths.h"
#include "host/qt/player/player_page.h"
#include "host/qt/player/request_guard.h"

namespace northwise {

namespace {

// The title player.html sets when the movie or the runtime fails, in place
// of the runtime's own error panel.
const QString kFailedTitle = QStringLiteral("northwise:failed");

}  // namespace

WebMoviePlayer::WebMoviePlayer(QWidget* parent, PlayerFiles files, MoviePlayerSettings settings,
                               OpenLinkFunction openLink)
    : MoviePlayer(parent), files_(std::move(files)), settings_(std::move(settings)), openLink_(std::move(openLink)) {
    // A black stage until the movie's first frame, and for good when there
    // is no movie to play.
    setAutoFillBackground(true);
    QPalette stage = palette();
    stage.setColor(QPalette::Window, Qt::black);
    setPalette(stage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The web view's input goes to widgets the engine makes and remakes; the
    // application sees all of it first.
    qApp->installEventFilter(this);
}

WebMoviePlayer::~WebMoviePlayer() { release(); }

// The engine wants the page gone before its profile.
void WebMoviePlayer::release() {
    delete view_;
    view_ = nullptr;
    delete page_;
    page_ = nullptr;
    delete profile_;
    profile_ = nullptr;
    delete guard_;
    guard_ = nullptr;
}

// A click or key press inside the movie lets the movie hand one link to the
// desktop.
bool WebMoviePlayer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress) return false;
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (page_ && view_ && widget && (widget == view_ || view_->isAncestorOf(widget))) page_->allowOneLink();
    return false;
}

QString WebMoviePlayer::startScript() const {
    // Absolute, in the same folder the request guard opens to the movie.
    const QByteArray movieFolder = canonicalPath(folderOf(movie_)) + '/';
    const QByteArray movieName = movie_.mid(movie_.lastIndexOf('/') + 1);
    const QJsonObject config{
        {QStringLiteral("scale"), settings_.scale},
        {QStringLiteral("quality"), settings_.quality},
        {QStringLiteral("wmode"), settings_.wmode},
        {QStringLiteral("allowScriptAccess"), settings_.allowScriptAccess},
        {QStringLiteral("autoplay"), QStringLiteral("on")},
        {QStringLiteral("splashScreen"), false},
        {QStringLiteral("unmuteOverlay"), QStringLiteral("hidden")},
        {QStringLiteral("contextMenu"), QStringLiteral("off")},
        // Margins beyond the stage show the movie's own ground, not black bars.
        {QStringLiteral("letterbox"), QStringLiteral("off")},
        {QStringLiteral("polyfills"), false},
        // Links go to the page without asking; the page hands them on.
        {QStringLiteral("openUrlMode"), QStringLiteral("allow")},
        {QStringLiteral("showSwfDownload"), false},
        {QStringLiteral("allowFullscreen"), false},
        {QStringLiteral("logLevel"), QStringLiteral("error")},
        // Relative names the movie loads are looked up beside it.
        {QStringLiteral("base"), fileUrl(movieFolder).toString(QUrl::FullyEncoded)},
    };
    const QJsonObject movie{{QStringLiteral("url"), fileUrl(movieFolder + movieName).toString(QUrl::FullyEncoded)}};
    return QStringLiteral("window.RufflePlayer = {config: %1}; window.northwiseMovie = %2.url;")
        .arg(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)),
             QString::fromUtf8(QJsonDocument(movie).toJson(QJsonDocument::Compact)));
}

void WebMoviePlayer::play() {
    if (view_) return;
    // Without a movie Ruffle would show an error panel with links to its own
    // site: the stage stays blank instead.
    const QByteArray movie = canonicalPath(movie_);
    if (!isRegularFile(movie) || access(movie.constData(), R_OK) != 0) return;

    guard_ = new RequestGuard(files_.page, files_.runtimeFolder, movie_);
    profile_ = new QWebEngineProfile();  // no storage name: off the record
    profile_->setUrlRequestInterceptor(guard_);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);  // so getURL(_blank) reaches the page
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);

    const QUrl pageUrl = fileUrl(files_.page);
    page_ = new PlayerPage(profile_, pageUrl, openLink_);
    page_->setBackgroundColor(Qt::black);

    QWebEngineScript start;
    start.setName(QStringLiteral("northwise-start"));
    start.setInjectionPoint(QWebEngineScript::DocumentCreation);
    start.setWorldId(QWebEngineScript::MainWorld);
    start.setRunsOnSubFrames(false);
    start.setSourceCode(startScript());
    page_->scripts().insert(start);

    // Each failure is taken up once the engine's signal has returned: the
    // page that sent it is deleted in the course.
    QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) QTimer::singleShot(0, this, [this] { fail(MovieNotice::CannotPlay); });
    });
    QObject::connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (title == kFailedTitle) QTimer::singleShot(0, this, [this] { fail(MovieNotice::CannotPlay); });
    });
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                         if (status != QWebEnginePage::NormalTerminationStatus)
                             QTimer::singleShot(0, this, [this] { fail(MovieNotice::Stopped); });
                     });

    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(page_);
    layout()->addWidget(view_);
    page_->load(pageUrl);
}

// The engine could not show the movie (the movie or the runtime failed, the
// engine did not start or its renderer died): the engine goes, the notice
// takes its place.
void WebMoviePlayer::fail(MovieNotice notice) {
    if (!view_) return;
    release();
    layout()->addWidget(makeMovieNotice(notice, this));
}

}  // namespace northwise
