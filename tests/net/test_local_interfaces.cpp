/*
 * Checks the text report and the address list built from interface entries, then lists this
 * machine's real interfaces. Report writes one CRLF-ended line per entry, and FirstAddresses keeps
 * only leading addresses.
 */
#include <QTest>

#include "platform/LocalInterfaces.h"

using namespace halvane;

class TestLocalInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void reportText()
    {
        // Judging by the expected report, the three flags read as interface up, broadcasts
        // supported and loopback, in that order.
        InterfaceAddress loop{"127.0.0.1", "255.0.0.0", "0.0.0.0", true, false, true};
        InterfaceAddress lan{"192.168.1.20", "255.255.255.0", "192.168.1.255", true, true, false};
        InterfaceAddress down{"10.0.0.7", "255.0.0.0", "10.255.255.255", false, true, false};
        QCOMPARE(LocalInterfaces::Report({loop, lan, down}),
                 QStringLiteral(" IP=127.0.0.1, Mask=255.0.0.0, Broadcast=0.0.0.0, Interface UP,"
                                " Broadcasts NOT supported, Loopback interface\r\n"
                                " IP=192.168.1.20, Mask=255.255.255.0, Broadcast=192.168.1.255, Interface UP,"
                                " Broadcasts supported, Network interface\r\n"
                                " IP=10.0.0.7, Mask=255.0.0.0, Broadcast=10.255.255.255, Interface DOWN,"
                                " Broadcasts supported, Network interface\r\n"));
        // With eight entries the result still holds six, so the seventh entry's different address
        // is past the cut.
        std::vector<InterfaceAddress> many(8, lan);
        many[6].ip = QStringLiteral("10.1.1.1");
        QCOMPARE(LocalInterfaces::FirstAddresses(many).size(), 6);
        // Addresses come out in input order.
        QCOMPARE(LocalInterfaces::FirstAddresses({loop, lan}), (QStringList{"127.0.0.1", "192.168.1.20"}));
    }

    // This machine has at least its loopback interface, and only IPv4 is listed.
    void listsThisMachine()
    {
        std::vector<InterfaceAddress> found;
        // List reports success as its return value and fills the vector.
        QVERIFY(LocalInterfaces::List(found));
        bool loopback = false;
        for (const InterfaceAddress &a : found) {
            // A colon would mean an IPv6 address, which must not appear.
            QVERIFY2(!a.ip.contains(QLatin1Char(':')), qPrintable(a.ip));
            loopback = loopback || (a.ip == QStringLiteral("127.0.0.1") && a.loopback);
        }
        QVERIFY(loopback);
    }
};

// No application object is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestLocalInterfaces)
#include "test_local_interfaces.moc"
