// The editor program as a whole: command-line options, the start-up line in
// the log, a second start handing over to the first, and a clean end on SIGTERM.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

class EditorProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_DATA_HOME", m_home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("QT_QUICK_BACKEND"); // the program falls back to software itself
        // A JACK server nobody runs: the editor starts without MIDI devices.
        env.insert("JACK_DEFAULT_SERVER", "q7x-none-" + QString::number(QCoreApplication::applicationPid()));
        return env;
    }

    QByteArray logText() const
    {
        QByteArray all;
        QDirIterator it(m_home.filePath("data"), {"*_log.html"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        // Entries may be HTML-escaped; compare plain text.
        all.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        return all;
    }

    bool waitForLog(const QByteArray &text, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!logText().contains(text)) {
            if (clock.elapsed() > ms)
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    int runToEnd(const QStringList &args, QByteArray *out = nullptr, int ms = 15000,
                 const QProcessEnvironment &env = QProcessEnvironment())
    {
        EditorProcess p;
        p.setProcessEnvironment(env.isEmpty() ? environment() : env);
        p.start(EDITOR_EXE, args);
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished();
            return -1000;
        }
        if (out)
            *out = p.readAllStandardOutput() + p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -999;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(m_home.filePath("runtime")));
        QFile::setPermissions(m_home.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void badOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown MIDI system") << QStringList{"--midi-api", "oss"} << QByteArray("--midi-api");
        QTest::newRow("server without host") << QStringList{"--firmware-server", "firmware"}
                                             << QByteArray("--firmware-server");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QByteArray("frobnicate");
    }
    void badOptionsAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QByteArray out;
        const int code = runToEnd(args, &out);
        QVERIFY2(code != 0 && code > -999, out.constData());
        QVERIFY2(out.contains(message), out.constData());
        QVERIFY(!logText().contains("progress start")); // refused before logging
    }

    void versionOption()
    {
        QByteArray out;
        QCOMPARE(runToEnd({"--version"}, &out), 0);
        QVERIFY2(out.contains("1.0.0.8"), out.constData());
    }

    void secondStartHandsOverAndEndsCleanly()
    {
        EditorProcess first;
        first.setProcessEnvironment(environment());
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(EDITOR_EXE, {"--midi-api", "jack", "--firmware-server",
                                 "ftp://fw:secret@127.0.0.1:2121/images", "--loader-port",
                                 "/dev/ttyQ7Xloader"});
        QVERIFY(first.waitForStarted());
        QVERIFY2(waitForLog("main.cpp 20 ================progress start================", 20000),
                 first.readAll().constData());
        QVERIFY(waitForLog("firmware loader port: \"/dev/ttyQ7Xloader\"", 5000));
        const QByteArray log = logText();
        QVERIFY(log.contains("firmware server: \"ftp://fw@127.0.0.1:2121/images\""));
        QVERIFY(!log.contains("secret"));
        QVERIFY(log.contains(QByteArray(EDITOR_MAIN_SOURCE) + " 20 ================progress start"));

        // Help and version are printed while a copy runs, without raising it
        // and without a display.
        QProcessEnvironment noDisplay = environment();
        noDisplay.insert("QT_QPA_PLATFORM", "xcb");
        noDisplay.remove("DISPLAY");
        noDisplay.remove("WAYLAND_DISPLAY");
        QByteArray out;
        QCOMPARE(runToEnd({"--version"}, &out, 15000, noDisplay), 0);
        QVERIFY2(out.contains("1.0.0.8"), out.constData());
        QCOMPARE(runToEnd({"--help"}, &out, 15000, noDisplay), 0);
        QVERIFY2(out.contains("--midi-api"), out.constData());
        QVERIFY(!logText().contains("another start"));

        // The second copy only asks the first to come forward, and logs nothing.
        QCOMPARE(runToEnd({"--midi-api", "jack"}), 0);
        QVERIFY(waitForLog("another start: the window is brought to the front", 10000));
        QCOMPARE(logText().count("progress start"), 1);
        QCOMPARE(first.state(), QProcess::Running);

        // SIGTERM ends the event loop normally.
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(logText().contains("quit requested by signal"));

        // Afterwards a new start is a first copy again.
        EditorProcess again;
        again.setProcessEnvironment(environment());
        again.start(EDITOR_EXE, {"--midi-api", "jack"});
        QVERIFY(again.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(logText().count("progress start"), 2, 20000);
        again.terminate();
        QVERIFY(again.waitForFinished(10000));
        QCOMPARE(again.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_mainwindow_startup.moc"
