// A station on the shared log over TLS, against a throwaway server that accepts TLS only and a
// throwaway certificate authority (scripts/with-tls-postgresql.sh): a station that verifies the
// server connects and works; a server it cannot trust, or one without TLS, it refuses at start;
// and a station whose settings say nothing of TLS never speaks in the clear.
#include "FakeDesktop.h"
#include "MainWindowFixture.h"
#include "SampleShipments.h"
#include "StationSettings.h"

#include "platform/ChineseUi.h"
#include "store/PostgreSqlDriver.h"
#include "tests/store/TestServer.h"

#include <QProcess>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

QString port()
{
    return QString::number(testserver::port());
}

// A station's settings for the server, asking for it by `host`, with `tls` as its libpq TLS
// settings.
platform::ProgramSettings station(const QString &tls, const QString &host = u"host=localhost"_s)
{
    platform::ProgramSettings settings = stationSettings();
    settings.serverConnection = host + u" port="_s + port() + u" dbname=tallyport user=station "_s + tls;
    return settings;
}

QString verifiedBy(const char *authority)
{
    return u"sslmode=verify-full sslrootcert="_s + qEnvironmentVariable(authority);
}

// Restarts the server, speaking TLS or not.
bool restartServer(const QString &mode)
{
    return QProcess::execute(QStringLiteral(TALLYPORT_SOURCE_DIR "/scripts/with-tls-postgresql.sh"),
                             {u"--restart"_s, mode})
           == 0;
}

} // namespace

class SharedLogTlsTest : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("TALLYPORT_TLS_CA"))
            QSKIP("needs the TLS test server (scripts/with-tls-postgresql.sh)");
        platform::installChineseFontSubstitutions();
        QVERIFY(testserver::createSharedLog());
    }
    void init()
    {
        begin();
        QVERIFY(testserver::emptySharedLog());
    }
    void cleanup() { end(); }

    // Without a word on TLS the station insists on it (it does not check the certificate,
    // which verify-full does): both connections are encrypted.
    void aStationConnectsEncryptedAndWorks_data()
    {
        QTest::addColumn<QString>("tls");
        QTest::newRow("verifying the server") << verifiedBy("TALLYPORT_TLS_CA");
        QTest::newRow("saying nothing of TLS") << QString();
    }
    void aStationConnectsEncryptedAndWorks()
    {
        QFETCH(QString, tls);
        QVERIFY(startWindowWith(station(tls)));
        QVERIFY(m_desktop->messages.shown.empty());
        fillEntry(sampleshipments::Tea);
        pressStore();
        QCOMPARE(lastMessage().text, u"发货资料录入成功"_s);
        QCOMPARE(cell(0, 3), sampleshipments::Tea.trackingNumber);
        QCOMPARE(testserver::Admin().integer(
                     "select count(*) from pg_stat_ssl s join pg_stat_activity a on a.pid = s.pid "
                     "where a.usename = 'station' and s.ssl"),
                 1);
    }

    void aServerTheStationCannotTrustIsRefused_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("tls");
        QTest::newRow("certificate signed by another authority")
            << u"host=localhost"_s << verifiedBy("TALLYPORT_TLS_OTHER_CA");
        QTest::newRow("certificate for another host name")
            << u"host=db.other.example hostaddr=127.0.0.1"_s << verifiedBy("TALLYPORT_TLS_CA");
        // The server's side of the bargain: its hostssl lines turn a plain connection away.
        QTest::newRow("station asking for no encryption") << u"host=localhost"_s << u"sslmode=disable"_s;
    }
    void aServerTheStationCannotTrustIsRefused()
    {
        QFETCH(QString, host);
        QFETCH(QString, tls);
        QVERIFY(!startWindowWith(station(tls, host)));
        verifyStartRefused();
    }

    void aServerWithoutTlsIsRefused_data()
    {
        QTest::addColumn<QString>("tls");
        QTest::newRow("verifying the server") << verifiedBy("TALLYPORT_TLS_CA");
        QTest::newRow("saying nothing of TLS") << QString();
    }
    void aServerWithoutTlsIsRefused()
    {
        QFETCH(QString, tls);
        QVERIFY(restartServer(u"plain"_s));
        auto tlsAgain = qScopeGuard([] { restartServer(u"tls"_s); });
        // The server would let a station in without encryption: the refusal is the station's.
        store::PostgreSqlDriver plain;
        QVERIFY(plain.open(station(u"sslmode=disable"_s).serverConnection, testserver::StationPassword));
        plain.close();

        QVERIFY(!startWindowWith(station(tls)));
        verifyStartRefused();
    }
};

QTEST_MAIN(SharedLogTlsTest)
#include "tst_sharedlog_tls.moc"
