#include "host/qt/player/web_movie_player.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "host/qt/player/player_page.h"
#include "host/qt/player/request_guard.h"

namespace northwise {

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

QString WebMoviePlayer::startScript() const {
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
    };
    const QByteArray movieUrl = QJsonDocument(QJsonObject{
        {QStringLiteral("url"), QUrl::fromLocalFile(QFileInfo(movie_).absoluteFilePath()).toString(QUrl::FullyEncoded)},
    }).toJson(QJsonDocument::Compact);
    return QStringLiteral("window.RufflePlayer = {config: %1}; window.northwiseMovie = %2.url;")
        .arg(QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact)), QString::fromUtf8(movieUrl));
}

void WebMoviePlayer::play() {
    if (view_) return;
    // Without a movie Ruffle would show an error panel with links to its own
    // site: the stage stays blank instead.
    const QFileInfo movie(movie_);
    if (movie_.isEmpty() || !movie.isFile() || !movie.isReadable()) return;

    guard_ = new RequestGuard(files_.page, files_.runtimeFolder, movie.absoluteFilePath());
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

    const QUrl pageUrl = QUrl::fromLocalFile(QFileInfo(files_.page).absoluteFilePath());
    page_ = new PlayerPage(profile_, pageUrl, openLink_);
    page_->setBackgroundColor(Qt::black);

    QWebEngineScript start;
    start.setName(QStringLiteral("northwise-start"));
    start.setInjectionPoint(QWebEngineScript::DocumentCreation);
    start.setWorldId(QWebEngineScript::MainWorld);
    start.setRunsOnSubFrames(false);
    start.setSourceCode(startScript());
    page_->scripts().insert(start);

    QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok) QTimer::singleShot(0, this, [this] { showNotAvailable(); });
    });
    QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                         if (status != QWebEnginePage::NormalTerminationStatus)
                             QTimer::singleShot(0, this, [this] { showNotAvailable(); });
                     });

    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(page_);
    layout()->addWidget(view_);
    page_->load(pageUrl);
}

// The engine could not show the page (it failed to start or its renderer
// died): the same plain notice as when the player is missing altogether.
void WebMoviePlayer::showNotAvailable() {
    if (!view_) return;
    release();
    auto* notice = new QLabel(QStringLiteral("The movie player is not available."), this);
    notice->setAlignment(Qt::AlignCenter);
    notice->setAutoFillBackground(true);
    notice->setPalette(QWidget::parentWidget() ? QWidget::parentWidget()->palette() : QPalette());
    layout()->addWidget(notice);
}

}  // namespace northwise
