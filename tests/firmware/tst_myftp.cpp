// MyFtp against a real FTP server (pyftpdlib) on 127.0.0.1.
#include "firmware/MyFtp.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTranslator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    g_lines.append(msg);
    if (g_previous)
        g_previous(type, context, msg);
}

bool anyLineStartsWith(const QString &prefix)
{
    for (const QString &line : qAsConst(g_lines))
        if (line.startsWith(prefix))
            return true;
    return false;
}

const char kUser[] = "qelvantrosk";
const char kFirmwarePath[] = "firmware/vornel/vq41";
} // namespace

class TestMyFtp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void urlsAreBuiltFromTheFixedParts();
    void checkNeedsDeviceAndVersion();
    void versionComparison_data();
    void versionComparison();
    void malformedDescriptions_data();
    void malformedDescriptions();
    void releaseNotesKeepOrder();
    void describeAnswerTooLargeIsAborted();
    void downloadStoresImageUnderLastComponent_data();
    void downloadStoresImageUnderLastComponent();
    void hostileNamesAreNeverOfferedOrSent_data();
    void hostileNamesAreNeverOfferedOrSent();
    void imageNotAsAnnouncedIsRefused_data();
    void imageNotAsAnnouncedIsRefused();
    void downloadWithoutDeviceMakesNoRequest();
    void failedDownloadKeepsEarlierFileAndAnnouncesNothing();
    void imageTooLargeIsAbortedAndRemoved();
    void serverDownEndsTheCheck();
    void repeatedCheckAnswersOnce();
    void emptyImageIsNotAnnounced();
    void silentServerIsAbandoned();
    void unwritableDataDirectoryEndsTheDownload();
    void destroyedDuringDownloadLeavesNothing();
    void wrongPasswordEndsTheCheck();

private:
    quint16 startServer(QProcess &process, int bytesPerSecond = 0,
                        const QStringList &options = QStringList());
    // The commands the test server received since the last clearServerLog().
    QStringList serverCommands() const;
    void clearServerLog();
    static void stopServer(QProcess &process);
    void writeDescribe(const QByteArray &json);
    void writeImage(const QString &relative, const QByteArray &data);
    QUrl serverUrl(const QString &password = QString(kUser)) const;
    // Points `ftp` at the test server with a connected keyboard of `version`
    // (and, when given, its own data folder).
    void prepare(MyFtp &ftp, const QString &version, const QString &dataDir = QString()) const;
    // Runs a check and waits until its request has finished.
    void runCheck(MyFtp &ftp);
    void runDownload(MyFtp &ftp);

    QTemporaryDir root;
    QTemporaryDir dataRoot;
    QProcess server;
    quint16 port = 0;
    QString serverLog;
};

void TestMyFtp::initTestCase()
{
    QVERIFY(root.isValid());
    QVERIFY(dataRoot.isValid());
    QVERIFY(QDir(root.path()).mkpath(kFirmwarePath));

    serverLog = dataRoot.filePath("commands.log");
    port = startServer(server, 0, {"--log", serverLog});
    QVERIFY2(port != 0, "FTP server did not start");

    g_previous = qInstallMessageHandler(captureMessages);
}

void TestMyFtp::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
    stopServer(server);
}

quint16 TestMyFtp::startServer(QProcess &process, int bytesPerSecond, const QStringList &options)
{
    const QString script = qEnvironmentVariable("Q7X_SOURCE_DIR") + "/tests/firmware/ftp_server.py";
    if (!QFile::exists(script))
        return 0;
    QStringList args{script};
    args << options << "0" << root.path() << QString(kUser) << QString(kUser);
    if (bytesPerSecond > 0)
        args << QString::number(bytesPerSecond);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("/usr/bin/python3", args);
    if (!process.waitForStarted(10000))
        return 0;
    // The server prints its port; it stops by itself when our end of its
    // standard input closes, also when this test dies.
    QElapsedTimer t;
    t.start();
    while (!process.canReadLine() && process.state() == QProcess::Running && t.elapsed() < 15000)
        process.waitForReadyRead(100);
    return process.readLine().trimmed().toUShort();
}

void TestMyFtp::stopServer(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

void TestMyFtp::init()
{
    g_lines.clear();
}

QStringList TestMyFtp::serverCommands() const
{
    QFile f(serverLog);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestMyFtp::clearServerLog()
{
    QFile f(serverLog);
    if (f.exists())
        QVERIFY(f.resize(0));
}

void TestMyFtp::cleanup()
{
    QFile::remove(root.filePath(QString(kFirmwarePath) + "/describe.json"));
}

void TestMyFtp::writeDescribe(const QByteArray &json)
{
    writeImage("describe.json", json);
}

void TestMyFtp::writeImage(const QString &relative, const QByteArray &data)
{
    const QString path = root.filePath(QString(kFirmwarePath) + "/" + relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

QUrl TestMyFtp::serverUrl(const QString &password) const
{
    QUrl url(QString("ftp://127.0.0.1:%1").arg(port));
    if (password != QLatin1String(kUser)) {
        url.setUserName(kUser);
        url.setPassword(password);
    }
    return url;
}

void TestMyFtp::prepare(MyFtp &ftp, const QString &version, const QString &dataDir) const
{
    ftp.setServerUrl(serverUrl());
    if (!dataDir.isEmpty())
        ftp.setDataDirectory(dataDir);
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion(version);
}

void TestMyFtp::runCheck(MyFtp &ftp)
{
    g_lines.clear();
    ftp.checkOnLineFirmware();
    QTRY_VERIFY_WITH_TIMEOUT(anyLineStartsWith("httpFinished"), 15000);
}

void TestMyFtp::runDownload(MyFtp &ftp)
{
    g_lines.clear();
    ftp.downloadFir();
    QTRY_VERIFY_WITH_TIMEOUT(anyLineStartsWith("httpFinished"), 15000);
}

void TestMyFtp::urlsAreBuiltFromTheFixedParts()
{
    MyFtp ftp;
    QCOMPARE(ftp.describeUrl(),
             QUrl("ftp://qelvantrosk:qelvantrosk@firmware.rambakey.invalid"
                  "/firmware/vornel/vq41/describe.json"));

    // A mirror with its own account and a path prefix; odd characters in the
    // name stay part of the path.
    ftp.setServerUrl(QUrl("ftp://me:secret@mirror.example:2121/pub/"));
    QCOMPARE(ftp.describeUrl().toString(),
             QString("ftp://me:secret@mirror.example:2121/pub/firmware/vornel/vq41/describe.json"));
    QCOMPARE(ftp.imageUrl().path(), QString("/pub/firmware/vornel/vq41/"));

    ftp.setServerUrl(QUrl());
    QCOMPARE(ftp.serverUrl(), MyFtp::defaultServerUrl());
}

void TestMyFtp::checkNeedsDeviceAndVersion()
{
    ScriptedPrompter prompter;
    MyFtp ftp;
    ftp.setServerUrl(serverUrl());
    QSignalSpy dialog(&ftp, &MyFtp::showDialog);

    ftp.setCurrentVersion("1.00");
    ftp.checkOnLineFirmware();
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion(QString());
    ftp.checkOnLineFirmware();

    QCOMPARE(prompter.boxes.size(), 2);
    QCOMPARE(prompter.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(prompter.boxes[0].title, QStringLiteral("Notice"));
    QCOMPARE(prompter.boxes[0].text, QStringLiteral("Connect the keyboard first."));
    QCOMPARE(prompter.boxes[1].title, QStringLiteral("Notice"));
    QCOMPARE(prompter.boxes[1].text, QStringLiteral("The keyboard's firmware version could not be read."));
    QCOMPARE(dialog.count(), 0);
    QTest::qWait(120);
    QVERIFY(!anyLineStartsWith("download describe"));
    QVERIFY(!anyLineStartsWith("httpFinished"));
}

void TestMyFtp::versionComparison_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("offered");

    QTest::newRow("newer") << QByteArray(R"({"name":"fw.bin","ver":1.05})") << "1.03" << true;
    // Compared as numbers, not as text.
    QTest::newRow("older") << QByteArray(R"({"name":"fw.bin","ver":1.03})") << "1.10" << false;
    QTest::newRow("two-digit minor") << QByteArray(R"({"name":"fw.bin","ver":2.12})") << "2.110" << true;
    // Equal versions must never be offered, also where single precision
    // would have rounded the keyboard's version down.
    QTest::newRow("equal 1.03") << QByteArray(R"({"name":"fw.bin","ver":1.03})") << "1.03" << false;
    QTest::newRow("equal 1.05") << QByteArray(R"({"name":"fw.bin","ver":1.05})") << "1.05" << false;
    QTest::newRow("equal 1.00") << QByteArray(R"({"name":"fw.bin","ver":1})") << "1.00" << false;
    QTest::newRow("version text not a number") << QByteArray(R"({"name":"fw.bin","ver":0.5})") << "abc" << true;
}

void TestMyFtp::versionComparison()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, current);
    QFETCH(bool, offered);

    ScriptedPrompter prompter;
    writeDescribe(json);
    MyFtp ftp;
    prepare(ftp, current);
    QSignalSpy dialog(&ftp, &MyFtp::showDialog);
    QSignalSpy info(&ftp, &MyFtp::info);

    ftp.checkOnLineFirmware();
    QCOMPARE(dialog.count(), 1);
    QCOMPARE(info.count(), 0); // the request starts 50 ms later
    QVERIFY(anyLineStartsWith("download describe"));
    QTRY_COMPARE_WITH_TIMEOUT(info.count(), 1, 15000);
    QVERIFY(prompter.boxes.isEmpty());
    QVERIFY(anyLineStartsWith("===="));
    QVERIFY(g_lines.contains("httpFinished QNetworkReply::NoError"));

    const QList<QVariant> args = info.takeFirst();
    if (offered) {
        QCOMPARE(args[0].toString(), QString("fw.bin"));
        QCOMPARE(args[1].toDouble(), QJsonDocument::fromJson(json).object().value("ver").toDouble());
    } else {
        QCOMPARE(args[0].toString(), QString("null"));
        QCOMPARE(args[1].toDouble(), 0.0);
        QVERIFY(args[2].toStringList().isEmpty());
    }
}

void TestMyFtp::malformedDescriptions_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("notObjectLine");
    QTest::addColumn<QString>("failure"); // what checkFailed says, empty when nothing failed

    // Read as "nothing newer".
    QTest::newRow("no ver") << QByteArray(R"({"name":"fw.bin","info":["x"]})") << false << "";
    QTest::newRow("ver as string") << QByteArray(R"({"name":"fw.bin","ver":"9.0"})") << false << "";
    // A newer image without a usable name.
    QTest::newRow("name not a string") << QByteArray(R"({"name":7,"ver":9.0})") << false << "unusable name";
    // No description at all: the check failed, it did not find the
    // keyboard up to date.
    const QString unreadable = "unreadable firmware description";
    QTest::newRow("array") << QByteArray(R"([{"name":"fw.bin","ver":9.0}])") << true << unreadable;
    QTest::newRow("not json") << QByteArray("ver=9.0\n") << true << unreadable;
    QTest::newRow("empty") << QByteArray() << true << unreadable;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << true << unreadable;
}

void TestMyFtp::malformedDescriptions()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, notObjectLine);
    QFETCH(QString, failure);

    writeDescribe(json);
    MyFtp ftp;
    prepare(ftp, "1.00");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy failed(&ftp, &MyFtp::checkFailed);

    runCheck(ftp);
    QCOMPARE(g_lines.contains("document is not object"), notObjectLine);
    if (!failure.isEmpty()) {
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(failed[0][0].toString().contains(failure));
        QTest::qWait(50);
        QCOMPARE(info.count(), 0);
        return;
    }
    QTRY_COMPARE(info.count(), 1);
    QCOMPARE(info[0][0].toString(), QString("null"));
    QCOMPARE(info[0][1].toDouble(), 0.0);
    QCOMPARE(failed.count(), 0);
}

void TestMyFtp::releaseNotesKeepOrder()
{
    writeDescribe(R"({"name":"fw.bin","ver":2.5,"extra":true,)"
                  R"("info":["first line","zweite Zeile",3,"第四行"]})");
    MyFtp ftp;
    prepare(ftp, "1.02");
    QSignalSpy info(&ftp, &MyFtp::info);
    runCheck(ftp);
    QTRY_COMPARE(info.count(), 1);
    QCOMPARE(info[0][0].toString(), QString("fw.bin"));
    QCOMPARE(info[0][1].toDouble(), 2.5);
    // A non-string element becomes an empty line in its place.
    QCOMPARE(info[0][2].toStringList(),
             QStringList({"first line", "zweite Zeile", "", QString::fromUtf8("第四行")}));
    QCOMPARE(ftp.describeInfo().name, QString("fw.bin"));
}

void TestMyFtp::describeAnswerTooLargeIsAborted()
{
    QByteArray json = R"({"name":"fw.bin","ver":9.0,"info":[")";
    json += QByteArray(MyFtp::DefaultMaxDescribeSize, 'x');
    json += R"("]})";
    writeDescribe(json);
    MyFtp ftp;
    prepare(ftp, "1.00");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy failed(&ftp, &MyFtp::checkFailed);
    runCheck(ftp);
    QVERIFY(anyLineStartsWith("httpReadyRead answer too large"));
    QVERIFY(g_lines.contains("httpFinished other Error "));
    QTest::qWait(50);
    QCOMPARE(info.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(ftp.describeInfo().name.isEmpty());

    // Exactly at the limit is still accepted.
    QByteArray fits = R"({"name":"fw.bin","ver":9.0})";
    fits += QByteArray(MyFtp::DefaultMaxDescribeSize - fits.size(), ' ');
    writeDescribe(fits);
    runCheck(ftp);
    QTRY_COMPARE(info.count(), 1);
    QCOMPARE(info[0][0].toString(), QString("fw.bin"));
}

void TestMyFtp::downloadStoresImageUnderLastComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("localName");
    QTest::newRow("plain") << "fw.bin" << "fw.bin";
    QTest::newRow("sub-path") << "a/b.bin" << "b.bin";
    QTest::newRow("deeper, odd characters") << "v 1.2/x#y/fw%20?.bin" << "fw%20?.bin";
}

void TestMyFtp::downloadStoresImageUnderLastComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, localName);

    QByteArray image;
    for (int i = 0; i < 300000; ++i)
        image.append(char(i * 7 + i / 256));
    writeImage(name, image);
    writeDescribe(QJsonDocument(QJsonObject{{"name", name}, {"ver", 3.0}}).toJson());

    // The data directory does not exist yet; the download creates it.
    const QString dataDir = dataRoot.filePath(QString("data-%1").arg(QTest::currentDataTag()));
    MyFtp ftp;
    prepare(ftp, "1.00", dataDir + "/nested");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    runCheck(ftp);
    QTRY_COMPARE(info.count(), 1);
    QCOMPARE(info[0][0].toString(), name);

    runDownload(ftp);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
    const QString expected = dataDir + "/nested/" + localName;
    QCOMPARE(done[0][0].toString(), expected);
    QVERIFY(g_lines.contains(expected)); // the local path is logged
    QFile f(expected);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), image);
    // Nothing else is left behind in the data directory.
    QCOMPARE(QDir(dataDir + "/nested").entryList(QDir::Files | QDir::Hidden), QStringList{localName});
}

void TestMyFtp::hostileNamesAreNeverOfferedOrSent_data()
{
    QTest::addColumn<QString>("name");
    // Paths that leave the firmware directory or name no file.
    QTest::newRow("parent") << "../x";
    QTest::newRow("parent inside") << "a/../../x.bin";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("trailing slash") << "sub/";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("empty") << "";
    // Control characters: an FTP command of its own, or a broken file name.
    QTest::newRow("CR LF command") << "fw.bin\r\nDELE /firmware/vornel/vq41/describe.json";
    QTest::newRow("LF") << "fw\n.bin";
    QTest::newRow("CR at end") << "fw.bin\r";
    QTest::newRow("tab") << "fw\t.bin";
    QTest::newRow("NUL") << QString("fw") + QChar(0) + QString(".bin");
    QTest::newRow("escape") << "fw\x1b[2J.bin";
    QTest::newRow("DEL") << "fw\x7f.bin";
    // Separators the loader may read differently.
    QTest::newRow("backslash") << "sub\\fw.bin";
    QTest::newRow("backslash parent") << "..\\x.bin";
    // Characters block 0 cannot carry.
    QTest::newRow("chinese") << QString::fromUtf8("固件.bin");
    QTest::newRow("latin letter") << QString::fromUtf8("fw-\u00e9.bin");
    QTest::newRow("line separator") << QString::fromUtf8("fw\u2028.bin");
}

void TestMyFtp::hostileNamesAreNeverOfferedOrSent()
{
    QFETCH(QString, name);
    writeDescribe(QJsonDocument(QJsonObject{{"name", name}, {"ver", 3.0}}).toJson());
    writeImage("x.bin", "image");
    writeImage("fw.bin", "image");

    const QString dataDir = dataRoot.filePath("unsafe");
    MyFtp ftp;
    prepare(ftp, "1.00", dataDir);
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy checkFailed(&ftp, &MyFtp::checkFailed);
    QSignalSpy downloadFailed(&ftp, &MyFtp::downloadFailed);
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    clearServerLog();
    runCheck(ftp);
    QTRY_COMPARE(checkFailed.count(), 1);
    QVERIFY(checkFailed[0][0].toString().contains("unusable name"));
    QVERIFY(anyLineStartsWith("firmware name refused"));
    QCOMPARE(info.count(), 0);

    // Even when asked directly, nothing is requested or written.
    g_lines.clear();
    ftp.downloadFir();
    QVERIFY(anyLineStartsWith("firmware name refused"));
    QCOMPARE(downloadFailed.count(), 1);
    QTest::qWait(100);
    QVERIFY(!anyLineStartsWith("httpFinished"));
    QCOMPARE(done.count(), 0);
    QVERIFY(!QFileInfo::exists(dataDir) || QDir(dataDir).isEmpty());
    QVERIFY(QFileInfo::exists(root.filePath(QString(kFirmwarePath) + "/describe.json")));

    // The server heard about the description only.
    const QStringList commands = serverCommands();
    QVERIFY(!commands.isEmpty());
    const QStringList known{"USER", "PASS", "HELP", "TYPE", "PASV", "EPSV", "SIZE", "MDTM",
                            "RETR", "CWD", "PWD", "SYST", "FEAT", "QUIT"};
    for (const QString &line : commands) {
        const QString verb = line.section(' ', 0, 0).toUpper();
        QVERIFY2(known.contains(verb), qPrintable(commands.join(" | ")));
        if (verb == "SIZE" || verb == "MDTM" || verb == "RETR")
            QVERIFY2(line.endsWith("/firmware/vornel/vq41/describe.json"), qPrintable(line));
    }
}

void TestMyFtp::imageNotAsAnnouncedIsRefused_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("message");
    // The size announced is larger than what is sent, and the transfer is
    // reported complete.
    QTest::newRow("cut short") << QStringList{"--size-extra", "4096"}
                               << "firmware image incomplete" << "incomplete (200000 of 204096 bytes)";
    // The data stops part-way and the connection stays open.
    QTest::newRow("stalls") << QStringList{"--stall-after", "50000"}
                            << "no answer from the firmware server" << "stopped answering";
}

void TestMyFtp::imageNotAsAnnouncedIsRefused()
{
    QFETCH(QStringList, options);
    QFETCH(QString, logLine);
    QFETCH(QString, message);
    QProcess liar;
    const quint16 liarPort = startServer(liar, 0, options);
    QVERIFY(liarPort != 0);
    writeImage("short.bin", QByteArray(200000, 'q'));
    writeDescribe(R"({"name":"short.bin","ver":3.0})");
    const QString dataDir = dataRoot.filePath(QString("short-%1").arg(QTest::currentDataTag()));

    MyFtp ftp;
    ftp.setServerUrl(QUrl(QString("ftp://127.0.0.1:%1").arg(liarPort)));
    ftp.setDataDirectory(dataDir);
    ftp.setStallTimeout(500);
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion("1.00");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    QSignalSpy failed(&ftp, &MyFtp::downloadFailed);
    runCheck(ftp);
    QTRY_COMPARE(info.count(), 1);
    runDownload(ftp);
    QVERIFY2(anyLineStartsWith(logLine), qPrintable(g_lines.join('\n')));
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY2(failed[0][0].toString().contains(message), qPrintable(failed[0][0].toString()));
    QTest::qWait(50);
    QCOMPARE(done.count(), 0);
    QVERIFY(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).isEmpty());
    stopServer(liar);
}

void TestMyFtp::downloadWithoutDeviceMakesNoRequest()
{
    ScriptedPrompter prompter;
    writeDescribe(R"({"name":"fw.bin","ver":3.0})");
    writeImage("fw.bin", "image");
    MyFtp ftp;
    prepare(ftp, "1.00", dataRoot.filePath("nodevice"));
    runCheck(ftp);

    ftp.setDeviceConnected(false);
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    QSignalSpy failed(&ftp, &MyFtp::downloadFailed);
    g_lines.clear();
    ftp.downloadFir();
    QCOMPARE(prompter.boxes.size(), 1);
    QCOMPARE(prompter.boxes[0].text, QStringLiteral("Connect the keyboard first."));
    // The dialog waiting for the download is told too.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains("not connected"));
    QTest::qWait(100);
    QVERIFY(g_lines.isEmpty());
    QCOMPARE(done.count(), 0);
    QVERIFY(!QFileInfo::exists(dataRoot.filePath("nodevice/fw.bin")));
}

void TestMyFtp::failedDownloadKeepsEarlierFileAndAnnouncesNothing()
{
    writeDescribe(R"({"name":"missing.bin","ver":3.0})");
    const QString dataDir = dataRoot.filePath("keep");
    QVERIFY(QDir().mkpath(dataDir));
    {
        QFile earlier(dataDir + "/missing.bin");
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier image");
    }
    MyFtp ftp;
    prepare(ftp, "1.00", dataDir);
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    QSignalSpy failed(&ftp, &MyFtp::downloadFailed);
    runCheck(ftp);
    runDownload(ftp);
    QVERIFY(g_lines.contains("httpFinished other Error "));
    QTest::qWait(50);
    QCOMPARE(done.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains("failed to deliver"));
    QFile earlier(dataDir + "/missing.bin");
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier image"));
    QCOMPARE(QDir(dataDir).entryList(QDir::Files | QDir::Hidden), QStringList{"missing.bin"});
}

void TestMyFtp::imageTooLargeIsAbortedAndRemoved()
{
    writeImage("big.bin", QByteArray(200000, 'z'));
    writeDescribe(R"({"name":"big.bin","ver":3.0})");
    const QString dataDir = dataRoot.filePath("big");
    MyFtp ftp;
    ftp.setServerUrl(serverUrl());
    ftp.setDataDirectory(dataDir);
    ftp.setMaxImageSize(100000);
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion("1.00");
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    QSignalSpy failed(&ftp, &MyFtp::downloadFailed);
    runCheck(ftp);
    runDownload(ftp);
    QVERIFY(anyLineStartsWith("httpReadyRead answer too large"));
    QTest::qWait(50);
    QCOMPARE(done.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains("unusable firmware image"));
    QVERIFY(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The same object downloads again once the image fits.
    ftp.setMaxImageSize(MyFtp::DefaultMaxImageSize);
    runDownload(ftp);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(QFileInfo(done[0][0].toString()).size(), qint64(200000));
}

void TestMyFtp::serverDownEndsTheCheck()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();

    ScriptedPrompter prompter;
    MyFtp ftp;
    ftp.setServerUrl(QUrl(QString("ftp://127.0.0.1:%1").arg(closedPort)));
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion("1.00");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy dialog(&ftp, &MyFtp::showDialog);
    QSignalSpy failed(&ftp, &MyFtp::checkFailed);
    runCheck(ftp);
    QVERIFY(g_lines.contains("httpFinished ConnectionRefusedError "));
    QTest::qWait(50);
    QCOMPARE(dialog.count(), 1);
    QCOMPARE(info.count(), 0);
    QVERIFY(prompter.boxes.isEmpty());
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains("could not be reached"));

    // The same in Chinese when the interface is.
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(Q7X_TEST_ZH_QM)));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    runCheck(ftp);
    QCoreApplication::removeTranslator(&chinese);
    QTRY_COMPARE(failed.count(), 2);
    QCOMPARE(failed[1][0].toString(), QString::fromUtf8("无法连接固件服务器。请检查网络连接后重试。"));
}

void TestMyFtp::wrongPasswordEndsTheCheck()
{
    writeDescribe(R"({"name":"fw.bin","ver":3.0})");
    MyFtp ftp;
    ftp.setServerUrl(serverUrl("not-the-password"));
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion("1.00");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy failed(&ftp, &MyFtp::checkFailed);
    runCheck(ftp);
    QVERIFY2(g_lines.contains("httpFinished AuthenticationRequiredError "),
             qPrintable(g_lines.join('\n')));
    QTest::qWait(50);
    QCOMPARE(info.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains("refused the login"));
}

void TestMyFtp::repeatedCheckAnswersOnce()
{
    writeDescribe(R"({"name":"fw.bin","ver":3.0})");
    MyFtp ftp;
    prepare(ftp, "1.00");
    QSignalSpy dialog(&ftp, &MyFtp::showDialog);
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy failed(&ftp, &MyFtp::checkFailed);
    ftp.checkOnLineFirmware();
    ftp.checkOnLineFirmware();
    QTRY_COMPARE_WITH_TIMEOUT(info.count(), 1, 15000);
    QTest::qWait(500);
    QCOMPARE(dialog.count(), 2);
    QCOMPARE(info.count(), 1); // the newer request replaced the older one
    QCOMPARE(failed.count(), 0); // which is no failure
    QCOMPARE(info[0][0].toString(), QString("fw.bin"));
}

void TestMyFtp::unwritableDataDirectoryEndsTheDownload()
{
    writeDescribe(R"({"name":"fw.bin","ver":3.0})");
    writeImage("fw.bin", "image");
    const QString blocker = dataRoot.filePath("a-file");
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ScriptedPrompter prompter;
    MyFtp ftp;
    prepare(ftp, "1.00", blocker + "/data");
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    QSignalSpy failed(&ftp, &MyFtp::downloadFailed);
    runCheck(ftp);
    g_lines.clear();
    ftp.downloadFir();
    QVERIFY(g_lines.contains("openOutputFile fail"));
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains(blocker + "/data"));
    QTest::qWait(100);
    QVERIFY(!anyLineStartsWith("httpFinished"));
    QCOMPARE(done.count(), 0);
    QVERIFY(prompter.boxes.isEmpty());
}

void TestMyFtp::destroyedDuringDownloadLeavesNothing()
{
    // A slow server keeps the download running while the object goes away.
    QProcess slowServer;
    const quint16 slowPort = startServer(slowServer, 64 * 1024);
    QVERIFY(slowPort != 0);
    writeImage("slow.bin", QByteArray(1024 * 1024, 's'));
    writeDescribe(R"({"name":"slow.bin","ver":3.0})");
    const QString dataDir = dataRoot.filePath("destroyed");
    auto *ftp = new MyFtp;
    ftp->setServerUrl(QUrl(QString("ftp://127.0.0.1:%1").arg(slowPort)));
    ftp->setDataDirectory(dataDir);
    ftp->setDeviceConnected(true);
    ftp->setCurrentVersion("1.00");
    runCheck(*ftp);
    g_lines.clear();
    ftp->downloadFir();
    QTRY_VERIFY_WITH_TIMEOUT(g_lines.contains("httpReadyRead"), 15000);
    QVERIFY(!anyLineStartsWith("httpFinished"));
    delete ftp;
    QTest::qWait(200);
    QVERIFY2(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).isEmpty(),
             qPrintable(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).join(' ')));
    stopServer(slowServer);
}

void TestMyFtp::silentServerIsAbandoned()
{
    // Accepts connections and never says a word.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    MyFtp ftp;
    ftp.setServerUrl(QUrl(QString("ftp://127.0.0.1:%1").arg(silent.serverPort())));
    ftp.setStallTimeout(300);
    ftp.setDeviceConnected(true);
    ftp.setCurrentVersion("1.00");
    QSignalSpy info(&ftp, &MyFtp::info);
    QSignalSpy failed(&ftp, &MyFtp::checkFailed);
    runCheck(ftp);
    QVERIFY(anyLineStartsWith("no answer from the firmware server"));
    QVERIFY(g_lines.contains("httpFinished other Error "));
    QTest::qWait(50);
    QCOMPARE(info.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed[0][0].toString().contains("stopped answering"));
}

void TestMyFtp::emptyImageIsNotAnnounced()
{
    writeImage("empty.bin", QByteArray());
    writeDescribe(R"({"name":"empty.bin","ver":3.0})");
    const QString dataDir = dataRoot.filePath("empty");
    MyFtp ftp;
    prepare(ftp, "1.00", dataDir);
    QSignalSpy done(&ftp, &MyFtp::downloadComplete);
    QSignalSpy failed(&ftp, &MyFtp::downloadFailed);
    runCheck(ftp);
    runDownload(ftp);
    QTRY_VERIFY(g_lines.contains("firmware image is empty"));
    QCOMPARE(done.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(TestMyFtp)
#include "tst_myftp.moc"
