// The editor's command-line jobs end to end: the real program, without a
// display, against the keyboard simulator on a private JACK server and a
// local FTP server. Exit codes, stdout and the one-line reasons are checked,
// and what reached the keyboard is checked on the simulator's side.

#include "tests/e2e/E2eProcesses.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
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

    // The editor's environment: no display, a private home and runtime folder.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("HOME", m_dir.filePath("home"));
        env.insert("XDG_DATA_HOME", m_dir.filePath("home/data"));
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("home/config"));
        env.insert("XDG_RUNTIME_DIR", runtimeDir());
        return env;
    }

    // Starts the editor with args and leaves it running.
    bool startEditor(QProcess &p, const QStringList &args) const
    {
        p.setProcessEnvironment(environment());
        p.start(EDITOR_EXE, QStringList{"--midi-api", "jack"} + args);
        return p.waitForStarted(10000);
    }

    // Runs the editor with args to its end, without a display.
    Result editor(const QStringList &args, const QMap<QString, QString> &extraEnv = {},
                  int ms = 90000)
    {
        QProcess p;
        QProcessEnvironment env = environment();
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

    QString dumpPath() const { return m_dir.filePath("sim-dump.bin"); }
    QString lastWritePath() const { return m_dir.filePath("sim-last-write.bin"); }

    bool startSimulator(const QStringList &extra = {})
    {
        m_sim.stop();
        m_sim.seen.clear();
        m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!m_sim.startBounded(RAMBAKEY_SIM,
                                QStringList{"--api", "jack", "--version", "1.0.2", "--loader-link",
                                            m_dir.filePath("loader"), "--loader-dir",
                                            m_dir.filePath("received"), "--loader-timeout", "30",
                                            "--dump", dumpPath(), "--last-write", lastWritePath()}
                                    + extra))
            return false;
        return m_sim.waitForLine("READY", 10000);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Anything the simulator printed since the last look.
    // Runs a job that is to be refused, with the window's guard (a lock file
    // in the runtime folder) held when asked and against the named JACK
    // server when one is given; the keyboard must hear nothing of it.
    void runRefused(const QStringList &args, bool holdGuard, const QString &jackServer, Result *r)
    {
        QLockFile guard(runtimeDir() + QStringLiteral("/VornelRambaKEYQ7X-%1.lock").arg(::getuid()));
        if (holdGuard)
            QVERIFY(guard.tryLock(0));
        QMap<QString, QString> env;
        if (!jackServer.isEmpty()) {
            env.insert("JACK_DEFAULT_SERVER", jackServer);
            env.insert("JACK_NO_START_SERVER", "1");
        }
        const QByteArray before = simSaid();
        *r = editor(args, env);
        QCOMPARE(simSaid(), before); // nothing reached the keyboard
    }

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
        QVERIFY(startSimulator());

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

    // Fetch in both formats, edit, send back in both formats, fetch again:
    // the bytes are checked on the simulator's side.
    void getAndSendRoundTrip()
    {
        QVERIFY(m_sim.state() == QProcess::Running);
        const QByteArray keyboard = readFile(dumpPath()); // what a reply carries (command 0x02)
        QCOMPARE(keyboard.size(), 245);

        const QString syx = m_dir.filePath("got.syx");
        Result r = editor({"--get", syx});
        QVERIFY2(r.code == 0 && r.out.isEmpty() && r.err.isEmpty(), describe(r).constData());
        QByteArray expected = keyboard;
        expected[1] = char(0x01); // the message as it is sent to the keyboard
        QCOMPARE(readFile(syx), expected);

        const QString stm = m_dir.filePath("got.stm");
        r = editor({"--get", stm});
        QVERIFY2(r.code == 0, describe(r).constData());
        QCOMPARE(readFile(stm), QByteArray::fromHex("000000f5") + keyboard);

        // A changed pad note goes out as a .syx, byte for byte.
        QByteArray edited = readFile(syx);
        edited[9 + 1] = char((uchar(edited.at(9 + 1)) + 5) % 0x80);
        QVERIFY(writeFile(syx, edited));
        r = editor({"--send", syx});
        QVERIFY2(r.code == 0 && r.err.isEmpty(), describe(r).constData());
        QVERIFY2(m_sim.waitForLine("STORED config", 5000), m_sim.seen.constData());
        QCOMPARE(readFile(lastWritePath()), edited);
        r = editor({"--get", m_dir.filePath("again.syx")});
        QVERIFY2(r.code == 0, describe(r).constData());
        QCOMPARE(readFile(m_dir.filePath("again.syx")), edited);

        // An .stm goes out as the configuration write of its block.
        QByteArray preset = readFile(stm);
        preset[4 + 121 + 2] = char(0x33);
        QVERIFY(writeFile(stm, preset));
        r = editor({"--send", stm});
        QVERIFY2(r.code == 0, describe(r).constData());
        QVERIFY2(m_sim.waitForLine("STORED config", 5000), m_sim.seen.constData());
        QByteArray written = preset.mid(4);
        written[1] = char(0x01);
        QCOMPARE(readFile(lastWritePath()), written);
    }

    // Refused with their own codes; nothing reaches the keyboard.
    void getSendRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("content"); // of in.bin, written first
        QTest::addColumn<bool>("holdGuard");
        QTest::addColumn<QString>("jackServer");
        QTest::addColumn<int>("code");

        QByteArray good(245, '\x10');
        good[0] = char(0xF0);
        good[1] = char(0x01);
        good[244] = char(0xF7);
        QByteArray high = good;
        high[50] = char(0x90);
        QByteArray stmShort = QByteArray::fromHex("000000f5") + good.left(244);
        QByteArray stmLying = QByteArray::fromHex("00001000") + good;

        // Files that are not presets.
        QTest::newRow("send missing file") << QStringList{"--send", "missing.syx"} << QByteArray()
                                           << false << "" << 5;
        QTest::newRow("send empty file") << QStringList{"--send", "in.bin"} << QByteArray() << false
                                         << "" << 5;
        QTest::newRow("send high data byte") << QStringList{"--send", "in.bin"} << high << false
                                             << "" << 5;
        QTest::newRow("send cut .stm") << QStringList{"--send", "in.bin"} << stmShort << false << ""
                                       << 5;
        QTest::newRow("send .stm with lying length") << QStringList{"--send", "in.bin"} << stmLying
                                                     << false << "" << 5;
        QTest::newRow("send two dumps glued") << QStringList{"--send", "in.bin"} << good + good
                                              << false << "" << 5;
        QTest::newRow("get into a missing folder")
            << QStringList{"--get", "no/such/folder/out.syx"} << QByteArray() << false << "" << 5;
        // No keyboard, or the window holds it.
        QTest::newRow("get without keyboard") << QStringList{"--get", "out.syx"} << QByteArray()
                                              << false << "q7x-nobody" << 3;
        QTest::newRow("send without keyboard") << QStringList{"--send", "in.bin"} << good << false
                                               << "q7x-nobody" << 3;
        QTest::newRow("get beside the window") << QStringList{"--get", "out.syx"} << QByteArray()
                                               << true << "" << 9;
        QTest::newRow("send beside the window") << QStringList{"--send", "in.bin"} << good << true
                                                << "" << 9;
    }

    void getSendRefusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, content);
        QFETCH(bool, holdGuard);
        QFETCH(QString, jackServer);
        QFETCH(int, code);
        QVERIFY(m_sim.state() == QProcess::Running);
        QVERIFY(writeFile(m_dir.filePath("in.bin"), content));
        QFile::remove(m_dir.filePath("out.syx"));
        args[1] = m_dir.filePath(args.at(1));

        Result r;
        runRefused(args, holdGuard, jackServer, &r);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(r.code == code && r.out.isEmpty(), describe(r).constData());
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(!QFile::exists(m_dir.filePath("out.syx")));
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

        Result r;
        runRefused({"--firmware", m_dir.filePath(image)}, holdGuard, jackServer, &r);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(r.code == code && r.err.contains(reason.toUtf8()), describe(r).constData());
        QCOMPARE(r.err.count('\n'), 1); // one line says why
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

    // The loader goes away in the middle of the transfer: a failure, never
    // "firmware sent". (The simulator is started again afterwards.)
    void firmwareLoaderHangsUp()
    {
        QRandomGenerator rng(14);
        QByteArray image(1 << 21, Qt::Uninitialized);
        for (char &c : image)
            c = char(rng.bounded(256));
        QVERIFY(writeFile(m_dir.filePath("big_fw.bin"), image));

        QProcess job;
        QVERIFY(startEditor(job, {"--firmware", m_dir.filePath("big_fw.bin"), "--loader-port",
                                  m_dir.filePath("loader")}));
        QByteArray err;
        QElapsedTimer clock;
        clock.start();
        while (!err.contains("sending firmware: 10%") && clock.elapsed() < 60000
               && job.state() == QProcess::Running) {
            job.waitForReadyRead(100);
            err += job.readAllStandardError();
        }
        QVERIFY2(err.contains("sending firmware: 10%"), err.constData());
        m_sim.stop(); // the loader's device disappears
        QVERIFY(job.waitForFinished(60000));
        err += job.readAllStandardError();
        QVERIFY2(job.exitCode() == 7 && !err.contains("firmware sent"), err.constData());
        QVERIFY2(!err.contains("100%"), err.constData());
        QVERIFY(startSimulator());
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

    // A keyboard that answers too late: no file, its own code. A window
    // started meanwhile does not open (the job holds the guard) and says
    // nothing; the job notes it. (Last: it restarts the simulator.)
    void getTimesOut()
    {
        QVERIFY(startSimulator({"--reply-delay", "8000"}));
        const QString out = m_dir.filePath("late.syx");
        QProcess job;
        QVERIFY(startEditor(job, {"--get", out}));
        QVERIFY2(m_sim.waitForLine("REQUEST config", 10000), m_sim.seen.constData());

        const Result window = editor({});
        QVERIFY2(window.code == 0 && window.out.isEmpty() && window.err.isEmpty(),
                 describe(window).constData());

        QVERIFY(job.waitForFinished(30000));
        const QByteArray err = job.readAllStandardError();
        QVERIFY2(job.exitCode() == 4, err.constData());
        QVERIFY2(err.contains("does not open while this job runs\n"), err.constData());
        QVERIFY2(err.endsWith(": the keyboard did not answer within 3000 ms\n"), err.constData());
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestE2eCli)
#include "tst_e2e_cli.moc"
