// The contract order dialog: captions, availability, and that only an
// enabled button ends it.

#include <QTest>

#include "table/TFormKing.h"
#include "table/TVyxCardsButton.h"

#include <QLabel>
#include <QTimer>

using namespace halvane;

namespace {
// Builds the dialog's choices, where index 0 is unused and stays false and 1 to 8 are open unless
// listed; OpenExcept({2, 5, 8}) leaves 1, 3, 4, 6 and 7 open.
std::array<bool, 9> OpenExcept(std::initializer_list<int> used)
{
    std::array<bool, 9> open{};
    for (int k = 1; k <= 8; ++k)
        open[k] = true;
    for (int k : used)
        open[k] = false;
    return open;
}
} // namespace

class TestFormKing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttonsFollowTheOpenChoices();
    void onlyAnEnabledButtonEndsIt_data();
    void onlyAnEnabledButtonEndsIt();
    void nothingOpenNeverShows();
    void numberKeysPressTheButtons_data();
    void numberKeysPressTheButtons();
};

// Buttons 7 and 8 share the caption "Take tricks"; each button's enabled state and its mark's
// "open" property must match the same rule.
void TestFormKing::buttonsFollowTheOpenChoices()
{
    TFormKing dialog(OpenExcept({2, 5, 8}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("The order of game"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Heading"))->text(), QStringLiteral("Order game:"));
    const QStringList captions{"To not take tricks", "To not take boys",  "To not take girls", "To not take hearts",
                               "To not take King",   "To not take two last", "Take tricks",     "Take tricks"};
    for (int k = 1; k <= 8; ++k) {
        QCOMPARE(dialog.button(k)->text(), captions[k - 1]);
        const bool open = k != 2 && k != 5 && k != 8;
        QCOMPARE(dialog.button(k)->isEnabled(), open);
        QCOMPARE(dialog.mark(k)->property("open").toBool(), open);
    }
    // The two kinds of mark look different.
    QVERIFY(dialog.mark(1)->pixmap().toImage() != dialog.mark(2)->pixmap().toImage());
    // The title bar offers no close button.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

// An open button returns its own number; the closed button 8 leaves the dialog up, and then 6 ends
// it.
void TestFormKing::onlyAnEnabledButtonEndsIt_data()
{
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("expected");
    QTest::newRow("button 1") << 1 << 1;
    QTest::newRow("first take tricks") << 7 << 7;
    QTest::newRow("disabled button 8, then 6") << 8 << 6;
}

void TestFormKing::onlyAnEnabledButtonEndsIt()
{
    QFETCH(int, press);
    QFETCH(int, expected);
    const auto open = OpenExcept({2, 8});
    int attempts = 0;
    // A zero-delay timer runs the lambda only after Ask has entered its modal loop, so
    // activeModalWidget finds the dialog; a QVERIFY failing here returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TFormKing *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Closing, Escape and Enter leave it open.
        dialog->close();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Return);
        dialog->reject();
        QVERIFY(dialog->isVisible());
        ++attempts;
        QTest::mouseClick(dialog->button(press), Qt::LeftButton);
        // A press that left the dialog up must have been on a closed choice; 6 is open here, so
        // clicking it lets Ask return.
        if (dialog->isVisible()) {
            QVERIFY(!open[press]);
            QTest::mouseClick(dialog->button(6), Qt::LeftButton);
        }
    });
    QCOMPARE(TFormKing::Ask(open, nullptr), expected);
    // Shows the lambda ran exactly once.
    QCOMPARE(attempts, 1);
}

void TestFormKing::nothingOpenNeverShows()
{
    // With no choice open, Ask must return 0 without waiting, since no timer is set to answer a
    // dialog here.
    QCOMPARE(TFormKing::Ask(std::array<bool, 9>{}, nullptr), 0);
}

void TestFormKing::numberKeysPressTheButtons_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::newRow("1") << QList<int>{Qt::Key_1} << 1;
    QTest::newRow("8") << QList<int>{Qt::Key_8} << 8;
    QTest::newRow("closed 2, then 5") << QList<int>{Qt::Key_2, Qt::Key_5} << 5;
    QTest::newRow("9 and 0 are no buttons, then 3") << QList<int>{Qt::Key_9, Qt::Key_0, Qt::Key_3} << 3;
    QTest::newRow("letter, then 7") << QList<int>{Qt::Key_A, Qt::Key_7} << 7;
}

void TestFormKing::numberKeysPressTheButtons()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    // Only choice 2 is closed, so every key from 1 to 8 except 2 can end the dialog.
    const auto open = OpenExcept({2});
    QList<bool> upAfter;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TFormKing *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // After each key its visibility is noted, and the loop stops at the first key that closes
        // the dialog.
        for (int key : keys) {
            QTest::keyClick(dialog, Qt::Key(key));
            upAfter << dialog->isVisible();
            if (!dialog->isVisible())
                return;
        }
        // If every key left the dialog up, clicking button 1 ends Ask so the comparisons fail
        // instead of the test hanging.
        QTest::mouseClick(dialog->button(1), Qt::LeftButton); // never left hanging
    });
    QCOMPARE(TFormKing::Ask(open, nullptr), expected);
    // Only the last key names an open button: the others leave the dialog up.
    QList<bool> expectedUp(keys.size(), true);
    // Every key but the last must leave the dialog up: for keys 9, 0, 3 the expected list is true,
    // true, false.
    expectedUp.back() = false;
    QCOMPARE(upAfter, expectedUp);
}

QTEST_MAIN(TestFormKing)
#include "test_formking.moc"
