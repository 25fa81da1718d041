// The movie player widget's engine, page and view, driven by its one
// PlayerState; see web_movie_player.h.
#include "host/qt/player/web_movie_player.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "host/qt/movie_notice_label.h"
#include "host/qt/movie_stage.h"
#include "host/qt/player/byte_paths.h"
#include "host/qt/player/engine_profile.h"
#include "host/qt/player/loading_cover.h"
#include "host/qt/player/player_page.h"
#include "host/qt/player/player_scripts.h"
#include "host/qt/player/request_guard.h"

namespace northwise {

// One engine and what it shows. The members go in reverse order: the
// engine wants the page gone before its profile, and the profile before
// its guard.
struct WebMoviePlayer::Engine {
    QByteArray movie;  // canonical: the movie the guard was made for
    std::unique_ptr<RequestGuard> guard;
    std::unique_ptr<QWebEngineProfile> profile;
    std::unique_ptr<PlayerPage> page;  // made a turn later while warming up
    std::unique_ptr<QWebEngineView> view;  // made only once the stage is on screen
    std::unique_ptr<QWidget> cover;  // the loading line over the view until the page has drawn
};

namespace {

// The movie's canonical path when it is a regular file the player can read;
// empty otherwise.
QByteArray readableMovie(const QByteArray& path) {
    const QByteArray movie = canonicalPath(path);
    return isRegularFile(movie) && access(movie.constData(), R_OK) == 0 ? movie : QByteArray();
}

// Absolute, in the same folder the request guard opens to the movie.
MovieLocation locationOf(const QByteArray& movie) {
    return {canonicalPath(folderOf(movie)) + '/', movie.mid(movie.lastIndexOf('/') + 1)};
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
    // Application-wide: the view's input goes to widgets the engine makes and remakes on its own.
    qApp->installEventFilter(this);
    drawsThroughOpenGl(parent);
}

WebMoviePlayer::~WebMoviePlayer() = default;

void WebMoviePlayer::step(PlayerStep step) {
    state_ = after(state_, step);
    if (step == PlayerStep::EngineFailed || step == PlayerStep::EngineDropped) engine_.reset();
}

// A click or key press inside the movie lets the movie hand one link to the
// desktop.
bool WebMoviePlayer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress) return false;
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (engine_ && engine_->page && engine_->view && widget &&
        (widget == engine_->view.get() || engine_->view->isAncestorOf(widget)))
        engine_->page->allowOneLink();
    return false;
}

void WebMoviePlayer::play() {
    if (asksToPlay(state_) || state_ == PlayerState::Failed) return;
    // Without a movie Ruffle would show an error panel with links to its own
    // site: the stage stays blank instead, and a warmed-up engine would only
    // hold memory.
    const QByteArray movie = readableMovie(movie_);
    if (movie.isEmpty()) {
        step(PlayerStep::EngineDropped);
        return;
    }
    // An engine warmed up for another movie: its guard would refuse this one.
    if (engine_ && engine_->movie != movie) step(PlayerStep::EngineDropped);
    step(PlayerStep::Play);
    sendMovie();
    update();
}

void WebMoviePlayer::paintEvent(QPaintEvent*) {
    if (!asksToPlay(state_)) return;
    paintLoadingLine(*this);
    // Starting the engine, or making a warmed-up page's view, holds the
    // event loop for a while: either waits until this frame is on screen.
    if (!engine_ || (engine_->page && !engine_->view)) QTimer::singleShot(0, this, [this] { continueAfterPaint(); });
}

void WebMoviePlayer::continueAfterPaint() {
    if (state_ == PlayerState::AwaitingFrame)
        startEngine();
    else if (asksToPlay(state_) && engine_ && engine_->page && !engine_->view)
        showPage();
}

void WebMoviePlayer::warmUp(const QByteArray& movie) {
    if (state_ != PlayerState::Idle) return;
    movie_ = movie;
    if (readableMovie(movie_).isEmpty()) return;
    step(PlayerStep::WarmUp);
    startEngine();
}

void WebMoviePlayer::adopt(QWidget* parent, MoviePlayerSettings settings, OpenLinkFunction openLink) {
    setParent(parent);
    drawsThroughOpenGl(parent);
    settings_ = std::move(settings);
    openLink_ = std::move(openLink);
}

// Warming up, the engine's start and the page's each take a turn of the
// event loop of their own, so the menu answers in between; started for
// the movie, the engine's page has the movie from the start.
void WebMoviePlayer::startEngine() {
    step(PlayerStep::EngineStarted);
    engine_ = std::make_unique<Engine>();
    engine_->movie = readableMovie(movie_);
    engine_->guard = std::make_unique<RequestGuard>(files_.page, files_.runtimeFolder, movie_);
    engine_->profile = makePlayerProfile(*engine_->guard);
    if (state_ == PlayerState::WarmingUp)
        QTimer::singleShot(0, this, [this] {
            if (engine_ && !engine_->page) createPage();
        });
    else
        createPage();
}

void WebMoviePlayer::createPage() {
    const QUrl pageUrl = fileUrl(files_.page);
    // The link handler is looked up at each link: a warmed-up player gets
    // its window's handler only when taken over.
    engine_->page = std::make_unique<PlayerPage>(engine_->profile.get(), pageUrl, [this](const QString& url) {
        if (openLink_) openLink_(url);
    });
    PlayerPage* page = engine_->page.get();
    page->setBackgroundColor(Qt::black);

    QWebEngineScript start;
    start.setName(QStringLiteral("northwise-start"));
    start.setInjectionPoint(QWebEngineScript::DocumentCreation);
    start.setWorldId(QWebEngineScript::MainWorld);
    start.setRunsOnSubFrames(false);
    // Only an engine started for the movie has it from the start; a
    // warmed-up page gets it once it has loaded.
    start.setSourceCode(state_ == PlayerState::Playing ? pageStartScript(settings_, locationOf(movie_))
                                                      : warmUpStartScript(settings_, locationOf(movie_)));
    page->scripts().insert(start);

    QObject::connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) {
            failLater(MovieNotice::CannotPlay);
            return;
        }
        uncoverOnceDrawn();
        sendMovie();
    });
    QObject::connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        if (title == kFailedTitle) failLater(MovieNotice::CannotPlay);
        if (title == kDrawnTitle && engine_) engine_->cover.reset();
    });
    QObject::connect(page, &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                         if (status != QWebEnginePage::NormalTerminationStatus) failLater(MovieNotice::Stopped);
                     });

    // A page for a window asking to play gets its view after the stage's
    // next frame is on screen, which may have been painted already.
    if (asksToPlay(state_)) update();
    page->load(pageUrl);
}

// The view comes only with a window to show it in: a view made while
// hidden showed a white stage when it was taken into the window.
void WebMoviePlayer::showPage() {
    engine_->view = std::make_unique<QWebEngineView>(this);
    QWebEngineView* view = engine_->view.get();
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setPage(engine_->page.get());
    layout()->addWidget(view);
    view->show();  // the player is on screen already
    engine_->cover = std::make_unique<LoadingCover>(this);
    engine_->cover->setGeometry(rect());
    engine_->cover->show();
    uncoverOnceDrawn();
}

// The page tells by its title when it has drawn twice in the view, so
// the view's first frame is on screen.
void WebMoviePlayer::uncoverOnceDrawn() {
    if (!engine_->view || !engine_->page->loaded()) return;
    engine_->page->runJavaScript(reportDrawnScript());
}

void WebMoviePlayer::resizeEvent(QResizeEvent* event) {
    MoviePlayer::resizeEvent(event);
    if (engine_ && engine_->cover) engine_->cover->setGeometry(rect());
}

// A warmed-up page gets the movie once it has loaded, in a fresh player
// instance on the page; the runtime is already compiled.
void WebMoviePlayer::sendMovie() {
    if (state_ != PlayerState::TakingOver || !engine_->page || !engine_->page->loaded()) return;
    step(PlayerStep::MovieSent);
    engine_->page->runJavaScript(playOnWarmPageScript(settings_, locationOf(movie_)));
}

// A failure is taken up once the engine's signal has returned, as the page
// that sent it is deleted in the course; one page's failures, often two at
// once, never reach the fresh engine started in its place.
void WebMoviePlayer::failLater(MovieNotice notice) {
    QTimer::singleShot(0, this, [this, notice, page = QPointer<PlayerPage>(engine_->page.get())] {
        if (page && engine_ && engine_->page.get() == page) fail(notice);
    });
}

// The engine could not show the movie (the movie or the runtime failed, the
// engine did not start or its renderer died): the engine goes, the notice
// takes its place. A warmed-up engine is never reused: hidden, it just goes
// and the opening starts a fresh one; taken over, a fresh one starts in its
// place, which fails in its own right if the movie is at fault.
void WebMoviePlayer::fail(MovieNotice notice) {
    step(PlayerStep::EngineFailed);
    if (state_ == PlayerState::Playing)
        startEngine();
    else if (state_ == PlayerState::Failed)
        layout()->addWidget(makeMovieNotice(notice, this));
}

}  // namespace northwise
