#include "host/qt/player/web_movie_player.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QOpenGLWidget>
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
const QString kDrawnTitle = QStringLiteral("northwise:drawn");

// The movie's canonical path when it is a regular file the player can read;
// empty otherwise.
QByteArray readableMovie(const QByteArray& path) {
    const QByteArray movie = canonicalPath(path);
    return isRegularFile(movie) && access(movie.constData(), R_OK) == 0 ? movie : QByteArray();
}

// The view draws through OpenGL, and a window first shown without knowing
// that is made anew the moment the view arrives: it blinks, and its id
// changes. A hidden OpenGL widget tells a window not yet shown; the
// platforms without a screen compose no OpenGL widgets at all.
void drawsThroughOpenGl(QWidget* parent) {
    const QString platform = QGuiApplication::platformName();
    if (parent && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
        !parent->window()->testAttribute(Qt::WA_WState_Created))
        (new QOpenGLWidget(parent))->hide();
}

}  // namespace

WebMoviePlayer::WebMoviePlayer(QWidget* parent, PlayerFiles files, MoviePlayerSettings settings,
                               OpenLinkFunction openLink)
    : MoviePlayer(parent), files_(std::move(files)), settings_(std::move(settings)), openLink_(std::move(openLink)) {
    // A black stage with a quiet loading line until the movie's first frame,
    // and plain black for good when there is no movie to play.
    setAutoFillBackground(true);
    setMovieStageColours(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The web view's input goes to widgets the engine makes and remakes; the
    // application sees all of it first.
    qApp->installEventFilter(this);
    drawsThroughOpenGl(parent);
}

WebMoviePlayer::~WebMoviePlayer() { release(); }

// The engine wants the page gone before its profile.
void WebMoviePlayer::release() {
    delete cover_;
    cover_ = nullptr;
    delete view_;
    view_ = nullptr;
    delete page_;
    page_ = nullptr;
    delete profile_;
    profile_ = nullptr;
    delete guard_;
    guard_ = nullptr;
    pageReady_ = false;
    movieSent_ = false;
    warmEngine_ = false;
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

// Absolute, in the same folder the request guard opens to the movie.
QByteArray WebMoviePlayer::movieFolder() const { return canonicalPath(folderOf(movie_)) + '/'; }

// The player's settings in Ruffle's terms. It sets them before Ruffle's own
// script runs or, on a warmed-up page, into Ruffle's loaded namespace.
QString WebMoviePlayer::configScript() const {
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
        {QStringLiteral("base"), fileUrl(movieFolder()).toString(QUrl::FullyEncoded)},
    };
    return QStringLiteral("window.RufflePlayer = window.RufflePlayer || {}; window.RufflePlayer.config = %1;")
        .arg(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)));
}

QString WebMoviePlayer::movieScript() const {
    const QByteArray movieName = movie_.mid(movie_.lastIndexOf('/') + 1);
    const QJsonObject movie{{QStringLiteral("url"), fileUrl(movieFolder() + movieName).toString(QUrl::FullyEncoded)}};
    return QStringLiteral("window.northwiseMovie = %1.url;")
        .arg(QString::fromUtf8(QJsonDocument(movie).toJson(QJsonDocument::Compact)));
}

void WebMoviePlayer::play() {
    if (playRequested_ || failed_) return;
    // Without a movie Ruffle would show an error panel with links to its own
    // site: the stage stays blank instead.
    const QByteArray movie = readableMovie(movie_);
    if (movie.isEmpty()) {
        release();  // a warmed-up engine would only hold memory
        return;
    }
    // An engine warmed up for another movie: its guard would refuse this one.
    if (profile_ && engineMovie_ != movie) release();
    playRequested_ = true;
    if (profile_) playOnPage();
    update();
}

void WebMoviePlayer::paintEvent(QPaintEvent*) {
    if (!playRequested_ || failed_) return;
    paintLoadingLine(*this);
    painted_ = true;
    // Starting the engine, or making a warmed-up page's view, holds the
    // event loop for a while: either waits until this frame is on screen.
    if (!profile_ || (page_ && !view_)) QTimer::singleShot(0, this, [this] { continueAfterPaint(); });
}

void WebMoviePlayer::continueAfterPaint() {
    if (!playRequested_ || failed_) return;
    if (!profile_)
        startEngine(false);
    else if (page_ && !view_)
        showPage();
}

void WebMoviePlayer::warmUp(const QByteArray& movie) {
    if (profile_ || playRequested_ || failed_) return;
    movie_ = movie;
    if (!readableMovie(movie_).isEmpty()) startEngine(true);
}

void WebMoviePlayer::adopt(QWidget* parent, MoviePlayerSettings settings, OpenLinkFunction openLink) {
    setParent(parent);
    drawsThroughOpenGl(parent);
    settings_ = std::move(settings);
    openLink_ = std::move(openLink);
}

void WebMoviePlayer::startEngine(bool warmingUp) {
    engineMovie_ = readableMovie(movie_);
    warmEngine_ = warmingUp;
    ++engines_;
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

    // Warming up, the engine's start and the page's each take a turn of the
    // event loop of their own, so the menu answers in between.
    if (warmingUp)
        QTimer::singleShot(0, this, [this] {
            if (profile_ && !page_) createPage(true);
        });
    else
        createPage(false);
}

void WebMoviePlayer::createPage(bool warmingUp) {
    const QUrl pageUrl = fileUrl(files_.page);
    // The link handler is looked up at each link: a warmed-up player gets
    // its window's handler only when taken over.
    page_ = new PlayerPage(profile_, pageUrl, [this](const QString& url) {
        if (openLink_) openLink_(url);
    });
    page_->setBackgroundColor(Qt::black);

    QWebEngineScript start;
    start.setName(QStringLiteral("northwise-start"));
    start.setInjectionPoint(QWebEngineScript::DocumentCreation);
    start.setWorldId(QWebEngineScript::MainWorld);
    start.setRunsOnSubFrames(false);
    start.setSourceCode(configScript() + (warmingUp ? QStringLiteral("window.northwiseWarmUp = true;") : movieScript()));
    movieSent_ = !warmingUp;
    page_->scripts().insert(start);

    QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) {
            failLater(MovieNotice::CannotPlay);
            return;
        }
        pageReady_ = true;
        uncoverOnceDrawn();
        if (playRequested_) playOnPage();
    });
    QObject::connect(page_, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (title == kFailedTitle) failLater(MovieNotice::CannotPlay);
        if (title == kDrawnTitle) {
            delete cover_;
            cover_ = nullptr;
        }
    });
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                         if (status != QWebEnginePage::NormalTerminationStatus) failLater(MovieNotice::Stopped);
                     });

    // A warmed-up player gets its view once its window's first frame is on
    // screen, which may have happened already.
    if (painted_) showPage();
    page_->load(pageUrl);
}

// The view comes only with a window to show it in: a view made while
// hidden showed a white stage when it was taken into the window.
void WebMoviePlayer::showPage() {
    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(page_);
    layout()->addWidget(view_);
    view_->show();  // the player is on screen already
    cover_ = new LoadingCover(this);
    cover_->setGeometry(rect());
    cover_->show();
    uncoverOnceDrawn();
}

// The page tells by its title when it has drawn twice in the view, so
// the view's first frame is on screen.
void WebMoviePlayer::uncoverOnceDrawn() {
    if (!view_ || !pageReady_) return;
    page_->runJavaScript(QStringLiteral(
        "requestAnimationFrame(() => requestAnimationFrame(() => {"
        " if (document.title !== '%1') document.title = '%2'; }));")
                             .arg(kFailedTitle, kDrawnTitle));
}

void WebMoviePlayer::resizeEvent(QResizeEvent* event) {
    MoviePlayer::resizeEvent(event);
    if (cover_) cover_->setGeometry(rect());
}

// A warmed-up page gets the movie once it has loaded, in a fresh player
// instance on the page; the runtime is already compiled.
void WebMoviePlayer::playOnPage() {
    if (movieSent_ || !pageReady_) return;
    movieSent_ = true;
    page_->runJavaScript(configScript() + movieScript() + QStringLiteral("northwisePlay(window.northwiseMovie);"));
}

// A failure is taken up once the engine's signal has returned, as the page
// that sent it is deleted in the course; one page's failures, often two at
// once, never reach the fresh engine started in its place.
void WebMoviePlayer::failLater(MovieNotice notice) {
    QTimer::singleShot(0, this, [this, notice, engine = engines_] {
        if (engine == engines_) fail(notice);
    });
}

// The engine could not show the movie (the movie or the runtime failed, the
// engine did not start or its renderer died): the engine goes, the notice
// takes its place. A warmed-up engine is never reused: hidden, it just goes
// and the opening starts a fresh one; taken over, a fresh one starts in its
// place, which fails in its own right if the movie is at fault.
void WebMoviePlayer::fail(MovieNotice notice) {
    if (!page_) return;
    const bool warmEngine = warmEngine_;
    release();
    if (!parentWidget() || !playRequested_) return;
    if (warmEngine) {
        startEngine(false);
        return;
    }
    failed_ = true;
    layout()->addWidget(makeMovieNotice(notice, this));
}

}  // namespace northwise
