/*
 * Tests the reference host's type registry, mode flag and call counters. The tests set things up
 * on a RefHostServices object and read them back through a const HostServices reference to the
 * same object, so the reads go through the interface. Out-arguments start with marker values,
 * which lets a test tell a written result from an untouched one. Each test makes its own object,
 * so handles and counts start fresh.
 */
#include "host/reference/RefHostServices.h"

#include <QtTest/QtTest>

using orv::host::RefHostServices;
using orv::variable::dialog::DataTypeHandle;
using orv::variable::dialog::HostServices;

class RefHostServicesTest : public QObject {
    Q_OBJECT

private slots:
    void decodeRegistered_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("treatAsOther");
        QTest::addColumn<int>("status");
        QTest::newRow("float") << 0 << false << 0;
        QTest::newRow("uint64") << 9 << false << 0;
        QTest::newRow("boolean") << 10 << false << 0;
        QTest::newRow("bit array") << 13 << false << 0;
        QTest::newRow("other") << 14 << false << 0;
        QTest::newRow("negative") << -1 << false << 0;
        QTest::newRow("flag set") << 1 << true << 0;
        // A non-zero status does not stop the decoding: the code 10 is still written, and the call
        // returns 5.
        QTest::newRow("status set") << 10 << false << 5;
    }

    void decodeRegistered()
    {
        QFETCH(int, code);
        QFETCH(bool, treatAsOther);
        QFETCH(int, status);
        RefHostServices services;
        const DataTypeHandle handle = services.registerType(code, treatAsOther, status);
        QVERIFY(handle.token != 0);
        const HostServices &host = services;
        std::int32_t decoded = 1234;
        // Starts as the opposite of the expected flag, so a decode that leaves it alone fails the
        // comparison below.
        bool flag = !treatAsOther;
        QCOMPARE(host.decodeDataType(handle, decoded, &flag, nullptr), status);
        QCOMPARE(decoded, code);
        QCOMPARE(flag, treatAsOther);
        // A null flag pointer is allowed.
        decoded = 1234;
        QCOMPARE(host.decodeDataType(handle, decoded, nullptr, nullptr), status);
        QCOMPARE(decoded, code);
        QCOMPARE(services.decodeCount(), 2);
        QCOMPARE(services.nonNullReservedCount(), 0);
    }

    void decodeUnknownWritesNothing()
    {
        RefHostServices services;
        const DataTypeHandle known = services.registerType(10);
        const HostServices &host = services;
        std::int32_t code = 77;
        bool flag = true;
        QVERIFY(host.decodeDataType(DataTypeHandle{}, code, &flag, nullptr) != 0);
        // One type is registered, so the token after its own belongs to none, and neither does the
        // default handle above.
        QVERIFY(host.decodeDataType(DataTypeHandle{known.token + 1}, code, &flag, nullptr) != 0);
        QCOMPARE(code, 77);
        QCOMPARE(flag, true);
        int reserved = 0;
        host.decodeDataType(known, code, &flag, &reserved);
        // The two failed calls count as well; only the third passed a reserved pointer that is not
        // null.
        QCOMPARE(services.decodeCount(), 3);
        QCOMPARE(services.nonNullReservedCount(), 1);
        services.resetCounts();
        QCOMPARE(services.decodeCount(), 0);
    }

    void handles()
    {
        RefHostServices services;
        const DataTypeHandle a = services.registerType(1);
        const DataTypeHandle b = services.registerType(1);
        // registerType makes a new handle on each call, even for the same code, while typeHandle
        // below gives the same handle for a repeated code.
        QVERIFY(a.token != b.token);
        const DataTypeHandle plain = services.typeHandle(13);
        QCOMPARE(services.typeHandle(13).token, plain.token);
        QVERIFY(services.typeHandle(10).token != plain.token);
        std::int32_t code = 0;
        bool flag = true;
        QCOMPARE(
            static_cast<const HostServices &>(services).decodeDataType(plain, code, &flag, nullptr),
            0);
        QCOMPARE(code, 13);
        QCOMPARE(flag, false);
    }

    void modeFlag()
    {
        RefHostServices services;
        const HostServices &host = services;
        QCOMPARE(host.modeFlag(), false);
        services.setModeFlag(true);
        QCOMPARE(host.modeFlag(), true);
        // Counts the two reads through the interface; setModeFlag in between adds nothing.
        QCOMPARE(services.modeFlagCalls(), 2);
    }
};

QTEST_APPLESS_MAIN(RefHostServicesTest)
#include "RefHostServicesTest.moc"
