// The overview benchmark's yardstick: a plain QWebEngineView, in a program
// that links the web engine, loading the player page with the overview
// movie. Prints the milliseconds from creating the view to the first slide.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>

#include "bench/overview_stage.h"
#include "overview/overview_movie.h"

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QWidget window;  // the overview's client size, the movie where it lies there
    window.resize(792, 440);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(300);

    const QString folder = QStringLiteral(NORTHWISE_PROGRAM_DIR "/") + QString::fromLatin1(northwise::kOverviewMovieFolder);
    QElapsedTimer clock;
    clock.start();
    auto* view = new QWebEngineView(&window);
    view->setGeometry(-4, -18, 780, 489);
    view->page()->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    QWebEngineScript start;
    start.setInjectionPoint(QWebEngineScript::DocumentCreation);
    start.setWorldId(QWebEngineScript::MainWorld);
    start.setSourceCode(QStringLiteral(
        "window.RufflePlayer = {config: {scale: 'showAll', quality: 'high', wmode: 'window', allowScriptAccess: true,"
        " autoplay: 'on', splashScreen: false, unmuteOverlay: 'hidden', contextMenu: 'off', letterbox: 'off',"
        " polyfills: false}}; window.northwiseMovie = '%1';")
                            .arg(QUrl::fromLocalFile(folder + "/Overview.swf").toString()));
    view->page()->scripts().insert(start);
    view->load(QUrl::fromLocalFile(folder + "/player.html"));
    view->show();
    const bool shown = northwise::bench::waitInLoop(
        [&] { return northwise::bench::showsSlide(window, view->geometry().intersected(window.rect())); }, 30000);
    std::printf("first_frame_ms %.1f\n", shown ? clock.nsecsElapsed() / 1e6 : -1.0);
    std::fflush(stdout);
    delete view;
    return 0;
}
