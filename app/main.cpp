// Entry point of the editor: single-instance guard, log, MIDI system,
// controller, event loop.

#include "app/CommandLineJobs.h"
#include "app/InstanceGuard.h"
#include "app/Logger.h"
#include "app/MainWindow.h"
#include "midi/MidiBackend.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QDebug>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <memory>
#include <unistd.h>

namespace {

int g_quitPipe[2] = {-1, -1};

void onQuitSignal(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_quitPipe[1], &byte, 1);
}

// SIGTERM (log-out, shutdown, kill), SIGINT and SIGHUP end the event loop
// normally (or stop a command-line job), so the MIDI ports are closed and the
// log is complete.
void quitOnSignals(QObject *context, bool job = false)
{
    if (::pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "no signal pipe: the editor ends abruptly on SIGTERM";
        return;
    }
    auto *notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [job] {
        char byte = 0;
        while (::read(g_quitPipe[0], &byte, 1) > 0) {
        }
        qInfo() << "quit requested by signal" << int(byte);
        if (job)
            CommandLineJobs::requestStop();
        else
            QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

struct CommandLine {
    QString midiApi;           // "", "alsa" or "jack"
    MainWindow::Options options;
    CommandLineJobs::Job job;  // a job without the window, or kind None
};

// True when the command line asks only for the help or version text, which a
// person may want while the editor runs and without any display.
bool asksForInformationOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            break;
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v"
            || arg == "--version")
            return true;
    }
    return false;
}

// Returns false (after printing why) when the command line is not usable.
bool parseCommandLine(const QCoreApplication &app, CommandLine *out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Editor for the Vornel RambaKEY Q7X MIDI controller keyboard.\n"
        "\n"
        "Without a job option it opens its window. The jobs --list, --get, --send,\n"
        "--firmware and --firmware-check run without a window or display and end with\n"
        "exit status 0 on success, otherwise 2 wrong command line, 3 no keyboard found,\n"
        "4 no answer from the keyboard, 5 unusable file, 6 MIDI ports unusable,\n"
        "7 firmware transfer failed, 8 firmware server failed, 9 the editor's window\n"
        "is open (--get, --send and --firmware refuse to run beside it: close it\n"
        "first), 130 stopped; one line on stderr says why."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption midiApi(
        QStringLiteral("midi-api"),
        QStringLiteral("MIDI system to use: alsa or jack (default: ALSA when present, "
                       "otherwise JACK)."),
        QStringLiteral("api"));
    const QCommandLineOption server(
        QStringLiteral("firmware-server"),
        QStringLiteral("Firmware server URL, e.g. ftp://user:password@host:2121/prefix."),
        QStringLiteral("url"));
    const QCommandLineOption loaderPort(
        QStringLiteral("loader-port"),
        QStringLiteral("Serial port of the keyboard's firmware loader, e.g. /dev/ttyACM0 "
                       "(default: found by its USB identifiers)."),
        QStringLiteral("path"));
    parser.addOption(midiApi);
    parser.addOption(server);
    parser.addOption(loaderPort);
    CommandLineJobs::addOptions(parser);
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0); // exits
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion(); // exits

    if (parser.isSet(midiApi)) {
        const QString api = parser.value(midiApi).toLower();
        if (api != QLatin1String("alsa") && api != QLatin1String("jack")) {
            std::fprintf(stderr, "--midi-api must be alsa or jack, not \"%s\"\n",
                         qPrintable(parser.value(midiApi)));
            return false;
        }
        out->midiApi = api;
    }
    if (parser.isSet(server)) {
        const QUrl url(parser.value(server), QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || url.scheme().isEmpty()) {
            std::fprintf(stderr, "--firmware-server needs a URL like ftp://host:port, not \"%s\"\n",
                         qPrintable(parser.value(server)));
            return false;
        }
        out->options.firmwareServer = url;
    }
    if (parser.isSet(loaderPort))
        out->options.loaderPort = parser.value(loaderPort);

    QString error;
    if (!CommandLineJobs::jobFrom(parser, &out->job, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    out->job.midiApi = out->midiApi;
    out->job.firmwareServer = out->options.firmwareServer;
    out->job.loaderPort = out->options.loaderPort;
    return true;
}

// One job without the window (QCoreApplication, no display). Jobs that talk to
// the keyboard hold the single-instance guard while they run, so that the
// window and a job never talk to the keyboard at the same time: with the
// window open they are refused; a window started during a job does not open.
int runJob(QCoreApplication &app, const CommandLineJobs::Job &job)
{
    const QString key = QStringLiteral("VornelRambaKEYQ7X");
    if (CommandLineJobs::needsKeyboard(job) && !InstanceGuard::instance()->tryAcquire(key))
        return CommandLineJobs::fail(CommandLineJobs::ExitEditorRunning,
                                     QStringLiteral("the editor is already running: close its "
                                                    "window first"));
    QObject::connect(InstanceGuard::instance(), &InstanceGuard::raiseRequested, &app, [] {
        std::fprintf(stderr, "the editor's window does not open while this job runs\n");
    });
    quitOnSignals(&app, true);
    // The log file keeps the details; stderr carries only the job's own lines.
    setLogCopyToStderr(false);
    installLogHandler(QStringLiteral("Log"), 1024);
    logStartupLine(__FILE__);

    std::unique_ptr<MidiBackend> midi = MidiBackend::createSystem(job.midiApi);
    if (midi)
        qInfo() << "MIDI system:" << midi->apiName();
    else
        qWarning() << "no MIDI system available" << job.midiApi;
    MidiBackend::setInstance(midi.get());
    const int result = CommandLineJobs::run(job);
    MidiBackend::setInstance(nullptr);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Help and version are printed without the guard (a running copy would
    // only be raised) and without a window system.
    if (asksForInformationOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(Q7X_VERSION));
        CommandLine commandLine;
        // Help and version end the process in here; a "--version" that was
        // only the value of another option starts the editor as usual.
        if (!parseCommandLine(app, &commandLine))
            return 2;
    }

    // A job runs without the window and without a display.
    if (CommandLineJobs::mentionsJob(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(Q7X_VERSION));
        CommandLine commandLine;
        if (!parseCommandLine(app, &commandLine))
            return CommandLineJobs::ExitUsage;
        if (commandLine.job.kind != CommandLineJobs::Job::None)
            return runJob(app, commandLine.job);
    }

    // A second copy only asks the first one to come to the front.
    const QString key = QStringLiteral("VornelRambaKEYQ7X");
    if (isAnotherInstanceRunning(key))
        return 0;

    MainWindow::registerQmlTypes();

    // Qt Quick packs small pictures into one shared texture, by default as
    // large as the window rounded up to powers of two (2048 x 1024 pixels,
    // 8 MB, for this window). The editor's pictures fill a fraction of a
    // quarter of that; a picture that does not fit gets a texture of its own
    // and looks the same.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "1024");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    auto app = std::make_unique<QApplication>(argc, argv);
    // Qt Quick aborts when it cannot get an OpenGL context (virtual machines,
    // remote sessions without GL); the window is drawn in software there
    // instead. A first context loads and starts the driver, which takes tens
    // of milliseconds: the probe runs on a thread of its own while the rest
    // of the start-up goes on (the MIDI system opens), and its answer is
    // awaited before the window is made.
    std::future<bool> openGl;
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        openGl = std::async(std::launch::async, [] {
            QOpenGLContext probe;
            return probe.create();
        });
    }
    QCoreApplication::setApplicationVersion(QStringLiteral(Q7X_VERSION));
    // The launcher this window belongs to (the Wayland app id; desktops match
    // windows to launchers by it) and its icon: the installed theme icon, the
    // built-in logo otherwise.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vornel.RambaKEYQ7X"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.vornel.RambaKEYQ7X"),
                                                    QIcon(QStringLiteral(":/img/logo.png"))));
    // A signal that arrives before the event loop runs is acted on when it starts.
    quitOnSignals(app.get());

    CommandLine commandLine;
    if (!parseCommandLine(*app, &commandLine))
        return 2;

    installLogHandler(QStringLiteral("Log"), 1024);
    logStartupLine(__FILE__);

    // The MIDI system lives until after the controller is gone.
    std::unique_ptr<MidiBackend> midi = MidiBackend::createSystem(commandLine.midiApi);
    if (midi) {
        qInfo() << "MIDI system:" << midi->apiName();
    } else {
        qWarning() << "no MIDI system available"
                   << (commandLine.midiApi.isEmpty() ? QString() : commandLine.midiApi);
    }
    MidiBackend::setInstance(midi.get());

    if (openGl.valid() && !openGl.get()) {
        qInfo() << "OpenGL is not available: the window is drawn in software";
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    auto window = std::make_unique<MainWindow>(commandLine.options);

    QObject::connect(InstanceGuard::instance(), &InstanceGuard::raiseRequested, window.get(),
                     [&window]() {
                         qInfo() << "another start: the window is brought to the front";
                         const QList<QObject *> roots = window->engine()->rootObjects();
                         for (QObject *root : roots) {
                             if (auto *quickWindow = qobject_cast<QQuickWindow *>(root)) {
                                 InstanceGuard::bringToFront(quickWindow);
                                 break;
                             }
                         }
                     });

    const int result = app->exec();

    window.reset(); // closes the MIDI ports first
    MidiBackend::setInstance(nullptr);
    midi.reset();
    app.reset();
    return result;
}
