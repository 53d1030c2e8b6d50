// The editor's command-line jobs end to end: the real program, without a
// display, against the keyboard simulator on a private JACK server and a
// local FTP server. Exit codes, stdout and the one-line reasons are checked,
// and what reached the keyboard is checked on the simulator's side.

#include "tests/e2e/E2eProcesses.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestE2eCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ChildProcess m_jackd;
    ChildProcess m_sim;
    ChildProcess m_ftp;
    int m_ftpPort = 0;

    struct Result {
        int code = -1;
        QByteArray out;
        QByteArray err;
    };

    QString runtimeDir() const { return m_dir.filePath("runtime"); }

    // Runs the editor with args to its end, without a display.
    Result editor(const QStringList &args, const QMap<QString, QString> &extraEnv = {},
                  int ms = 90000)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("HOME", m_dir.filePath("home"));
        env.insert("XDG_DATA_HOME", m_dir.filePath("home/data"));
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("home/config"));
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        for (auto it = extraEnv.cbegin(); it != extraEnv.cend(); ++it)
            env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        p.start(EDITOR_EXE, QStringList{"--midi-api", "jack"} + args);
        Result r;
        if (!p.waitForStarted(10000) || !p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished(5000);
            r.err = "did not finish: " + p.readAllStandardError();
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    static QByteArray describe(const Result &r)
    {
        return "exit " + QByteArray::number(r.code) + "\nstdout: " + r.out + "\nstderr: " + r.err;
    }

    bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Anything the simulator printed since the last look.
    QByteArray simSaid()
    {
        m_sim.waitForLineStartingWith("\x01", 300); // reads for a moment, matches nothing
        return m_sim.seen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(runtimeDir()));
        QFile::setPermissions(runtimeDir(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QString fwDir = m_dir.filePath("ftp/firmware/vornel/vq41");
        QVERIFY(writeFile(fwDir + "/describe.json",
                          "{\"name\": \"fw_106.bin\", \"ver\": 1.06, \"info\": [\"Faster pads\", \"Arp fix\"]}"));
        m_ftpPort = startFtpServer(m_ftp, m_dir.filePath("ftp"), "cli", "pw");
        QVERIFY2(m_ftpPort > 0, m_ftp.readAllStandardError().constData());

        const QByteArray jackProblem = startPrivateJackServer(m_jackd, "e2e-cli", m_dir.path());
        QVERIFY2(jackProblem.isEmpty(), jackProblem.constData());
    }

    void cleanupTestCase()
    {
        m_sim.stop();
        m_jackd.stop();
        m_ftp.closeWriteChannel();
        m_ftp.stop();
    }

    // --list before and after the keyboard arrives, and a named loader port.
    void listShowsWhatIsConnected()
    {
        Result r = editor({"--list"});
        QVERIFY2(r.code == 3 && r.out.isEmpty() && r.err.endsWith(": no keyboard found\n"),
                 describe(r).constData());

        m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QVERIFY(m_sim.startBounded(RAMBAKEY_SIM,
                                   {"--api", "jack", "--version", "1.0.2", "--loader-link",
                                    m_dir.filePath("loader"), "--loader-dir",
                                    m_dir.filePath("received"), "--loader-timeout", "30"}));
        QVERIFY2(m_sim.waitForLine("READY", 10000), m_sim.seen.constData());

        r = editor({"--list"});
        QVERIFY2(r.code == 0 && r.err.isEmpty(), describe(r).constData());
        QVERIFY2(QRegularExpression("^midi\tjack\tVornel RambaKEY Q7X\tin \\d+ out \\d+\n$")
                     .match(QString::fromUtf8(r.out)).hasMatch(),
                 describe(r).constData());

        const QString fakeLoader = m_dir.filePath("fake-loader");
        QVERIFY(writeFile(fakeLoader, QByteArray()));
        r = editor({"--list", "--loader-port", fakeLoader});
        QVERIFY2(r.code == 0 && r.out.endsWith(("loader\t" + fakeLoader + "\t-\n").toUtf8()),
                 describe(r).constData());
    }

    // Refused before anything reaches the keyboard, each with its own code.
    void firmwareRefusals_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("holdGuard");
        QTest::addColumn<QString>("jackServer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing image") << "missing.bin" << false << "" << 5 << "cannot read";
        QTest::newRow("empty image") << "empty.bin" << false << "" << 5 << "is empty";
        QTest::newRow("image is a folder") << "." << false << "" << 5 << "cannot read";
        QTest::newRow("window open") << "image.bin" << true << "" << 9 << "already running";
        QTest::newRow("no keyboard") << "image.bin" << false << "q7x-nobody" << 3
                                     << "no keyboard found";
    }

    void firmwareRefusals()
    {
        QFETCH(QString, image);
        QFETCH(bool, holdGuard);
        QFETCH(QString, jackServer);
        QFETCH(int, code);
        QFETCH(QString, reason);
        QVERIFY(m_sim.state() == QProcess::Running);
        QVERIFY(writeFile(m_dir.filePath("empty.bin"), QByteArray()));
        QVERIFY(writeFile(m_dir.filePath("image.bin"), QByteArray(3000, 'x')));

        // The window holds the guard: a lock file in the runtime folder.
        QLockFile guard(runtimeDir() + QStringLiteral("/VornelRambaKEYQ7X-%1.lock").arg(::getuid()));
        if (holdGuard)
            QVERIFY(guard.tryLock(0));
        QMap<QString, QString> env;
        if (!jackServer.isEmpty()) {
            env.insert("JACK_DEFAULT_SERVER", jackServer);
            env.insert("JACK_NO_START_SERVER", "1");
        }
        const QByteArray before = simSaid();
        const Result r = editor({"--firmware", m_dir.filePath(image)}, env);
        QVERIFY2(r.code == code && r.err.contains(reason.toUtf8()), describe(r).constData());
        QCOMPARE(r.err.count('\n'), 1); // one line says why
        QCOMPARE(simSaid(), before);     // nothing reached the keyboard
    }

    // The whole hand-over: entry message, the loader appears, YMODEM.
    void firmwareGoesThroughTheLoader()
    {
        QRandomGenerator rng(13);
        QByteArray image(7001, Qt::Uninitialized);
        for (char &c : image)
            c = char(rng.bounded(256));
        QVERIFY(writeFile(m_dir.filePath("q7x_fw.bin"), image));

        const Result r = editor({"--firmware", m_dir.filePath("q7x_fw.bin"), "--loader-port",
                                 m_dir.filePath("loader")});
        QVERIFY2(r.code == 0 && r.out.isEmpty(), describe(r).constData());
        QVERIFY2(r.err.contains("sending firmware: 100%") && r.err.endsWith("firmware sent\n"),
                 describe(r).constData());
        QByteArray received;
        QVERIFY2(m_sim.waitForLineStartingWith("LOADER received", 10000, false, &received),
                 m_sim.seen.constData());
        const QByteArray sha = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
        QCOMPARE(received, "LOADER received q7x_fw.bin 7001 " + sha);
        QVERIFY2(m_sim.waitForLine("READY", 20000), m_sim.seen.constData());
    }

    void firmwareCheck_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("out");

        QTest::newRow("offered") << "ftp://cli:pw@127.0.0.1:%1" << 0
                                 << QByteArray("1.06\nfw_106.bin\nFaster pads\nArp fix\n");
        QTest::newRow("wrong password") << "ftp://cli:nope@127.0.0.1:%1" << 8 << QByteArray();
        QTest::newRow("nobody listening") << "ftp://cli:pw@127.0.0.1:1" << 8 << QByteArray();
    }

    void firmwareCheck()
    {
        QFETCH(QString, server);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        const Result r = editor({"--firmware-check", "--firmware-server", server.arg(m_ftpPort)});
        QVERIFY2(r.code == code && r.out == out, describe(r).constData());
        QCOMPARE(r.err.count('\n'), code == 0 ? 0 : 1);
        QVERIFY(!r.err.contains("nope")); // no password in the reason
    }
};

QTEST_GUILESS_MAIN(TestE2eCli)
#include "tst_e2e_cli.moc"
