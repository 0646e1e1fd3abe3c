// The passport dialog: validity marks, the confirmation rule, the continent and
// country choice, and screenshots in the four dialog looks.
#include <QTest>

#include "OnlineFixture.h"

#include "core/Cp1251.h"
#include "online/dialogs/TFormServerInfo.h"
#include "records/codec/Settings.h"
#include "table/TVyxCardsButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace halvane;
using namespace halvane::test;

// Drives the passport dialog built over a Settings object, checking what it shows, what it copies
// back into the settings and when it lets itself be closed.
class TestPassport : public QObject
{
    Q_OBJECT
private slots:
    void opensWithThePassport()
    {
        Settings s;
        s.PassportNick = Utf8ToCp1251("Вася");
        s.PassportCity = "Perth";
        s.PassportCountry = "5-002";
        s.PassportSex = "W";
        // The dialog reads the passport fields from the settings when it is built.
        TFormServerInfo form(s);
        QCOMPARE(form.Edit1->text(), QStringLiteral("Вася"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("Perth"));
        // Country "5-002" selects continent 5, which is combo index 4 because continents count
        // from 1, fills the country list with Oceania's 24 entries, and picks index 2.
        QCOMPARE(form.ComboBox1->currentIndex(), 4);
        QCOMPARE(form.ComboBox2->count(), 24);
        QCOMPARE(form.ComboBox2->currentText(), QStringLiteral("Australia"));
        // Sex "W" shows as index 1.
        QCOMPARE(form.ComboBox3->currentIndex(), 1);
        // A Cyrillic nick rates 2.
        QCOMPARE(form.NickRating(), 2);
    }

    void editsRateAndCopy_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("nickRating");
        QTest::addColumn<int>("cityRating");
        QTest::addColumn<QString>("keptNick");
        QTest::addColumn<QString>("keptCity");
        // The nick is typed first: while either text is invalid nothing is copied.
        QTest::newRow("latin") << "Anna" << "Oslo" << 3 << 3 << "Anna" << "Oslo";
        QTest::newRow("russian") << "Иван" << "Москва" << 2 << 2 << "Иван" << "Москва";
        // A one-letter nick is invalid, so neither text is copied and the settings keep the
        // default values "Incognito" and "Moscow" that a new Settings holds.
        QTest::newRow("one letter nick") << "A" << "Oslo" << 1 << 3 << "Incognito" << "Moscow";
        // The valid nick is copied while the empty city is refused, so only the city keeps its
        // default.
        QTest::newRow("empty city") << "Anna" << "" << 3 << 1 << "Anna" << "Moscow";
    }
    void editsRateAndCopy()
    {
        QFETCH(QString, nick);
        QFETCH(QString, city);
        QFETCH(int, nickRating);
        QFETCH(int, cityRating);
        QFETCH(QString, keptNick);
        QFETCH(QString, keptCity);
        Settings s;
        TFormServerInfo form(s);
        form.Edit1->setText(nick);
        form.Edit2->setText(city);
        QCOMPARE(form.NickRating(), nickRating);
        QCOMPARE(form.CityRating(), cityRating);
        // The marks are compared as QImage because QPixmap has no equality operator; each must be
        // the picture for the rating just checked.
        QCOMPARE(form.NickMark->pixmap().toImage(), PassportMarkPicture(nickRating).toImage());
        QCOMPARE(form.CityMark->pixmap().toImage(), PassportMarkPicture(cityRating).toImage());
        QCOMPARE(s.PassportNick, Utf8ToCp1251(keptNick.toStdString()));
        QCOMPARE(s.PassportCity, Utf8ToCp1251(keptCity.toStdString()));
    }

    void typedCharactersOutsideTheRuleAreDropped()
    {
        Settings s;
        TFormServerInfo form(s);
        // The dialog is shown and exposed first so the simulated keys reach a focused, visible
        // edit.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Edit1->clear();
        form.Edit1->setFocus();
        // The space, '*' and '$' are dropped as they are typed, so "Big Ben*$" leaves "BigBen".
        QTest::keyClicks(form.Edit1, QStringLiteral("Big Ben*$"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("BigBen"));
        QTest::keyClick(form.Edit1, Qt::Key_Backspace);
        QCOMPARE(form.Edit1->text(), QStringLiteral("BigBe"));
        // Longer than 12 characters cannot be typed.
        QTest::keyClicks(form.Edit1, QStringLiteral("abcdefghij"));
        // "BigBe" has 5 characters, so only 7 of the 10 typed letters are taken, giving 12.
        QCOMPARE(form.Edit1->text().size(), 12);
        form.Edit2->setFocus();
        form.Edit2->selectAll();
        // The city keeps '.' but drops the space and the apostrophe.
        QTest::keyClicks(form.Edit2, QStringLiteral("St. Peter's"));
        QCOMPARE(form.Edit2->text(), QStringLiteral("St.Peters"));
    }

    // The focused column names the edit expected to hold focus after a refused close: the first
    // invalid one, which is the nick when both are invalid.
    void closingWhileInvalidIsRefused_data()
    {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("focused");
        QTest::newRow("one letter nick") << "A" << "Oslo" << "Edit1";
        QTest::newRow("one letter city") << "Anna" << "O" << "Edit2";
        QTest::newRow("both") << "" << "" << "Edit1";
    }
    void closingWhileInvalidIsRefused()
    {
        QFETCH(QString, nick);
        QFETCH(QString, city);
        QFETCH(QString, focused);
        Settings s;
        TFormServerInfo form(s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Edit1->setText(nick);
        form.Edit2->setText(city);
        // Button1 closes the dialog only when both texts are valid; here it must stay open.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(form.isVisible());
        // Escape is refused in the same way as the button.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        // A null focus widget is turned into an empty name so the comparison fails instead of
        // crashing.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focused);
        form.Edit1->setText(QStringLiteral("Anna"));
        form.Edit2->setText(QStringLiteral("Oslo"));
        // Once both texts are valid, the same click closes the dialog with the Accepted result.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // A new Settings starts in Russia, so the country list holds Europe's 49 entries.
    void continentCountryAndSex()
    {
        Settings s;
        TFormServerInfo form(s);
        QCOMPARE(form.ComboBox2->currentText(), QStringLiteral("Russia"));
        QCOMPARE(form.ComboBox2->count(), 49);
        form.ComboBox1->setCurrentIndex(4);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the dialog's handler.
        emit form.ComboBox1->activated(4);
        // Changing the continent stores that continent's "Unknown" code straight away.
        QCOMPARE(s.PassportCountry, std::string("5-000"));
        QCOMPARE(form.ComboBox2->count(), 24);
        QCOMPARE(form.ComboBox2->currentText(), QStringLiteral("Unknown"));
        form.ComboBox2->setCurrentIndex(23);
        emit form.ComboBox2->activated(23);
        QCOMPARE(s.PassportCountry, std::string("5-023"));
        // Each country item carries its code as item data.
        QCOMPARE(form.ComboBox2->currentData().toString(), QStringLiteral("5-023"));
        // Sex index 1 stores "W" and index 0 stores "M".
        emit form.ComboBox3->activated(1);
        QCOMPARE(s.PassportSex, std::string("W"));
        emit form.ComboBox3->activated(0);
        QCOMPARE(s.PassportSex, std::string("M"));
        // The country list is 18 pixels a line.
        QCOMPARE(form.ComboBox2->view()->sizeHintForRow(0), 18);
    }

    // One data row per dialog look, each adding the look column fetched below.
    void screenshots_data()
    {
        AddDialogLookRows();
    }
    void screenshots()
    {
        QFETCH(int, look);
        SetDialogLook(look);
        Settings s;
        // The nick "A" is invalid, so the screenshots show the invalid mark next to it.
        s.PassportNick = "A";
        s.PassportCity = Utf8ToCp1251("Санкт-Петербург");
        s.PassportCountry = "1-046";
        TFormServerInfo form(s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // In every look the OK button must fit inside the dialog's height.
        QVERIFY(form.Button1->geometry().bottom() < form.height());
        // The data tag names the file, giving one screenshot per look.
        QVERIFY(form.grab().save(ScreenshotFolder() + QStringLiteral("/TFormServerInfo_%1.png")
                                                      .arg(QLatin1String(QTest::currentDataTag()))));
        form.ComboBox2->showPopup();
        // The short wait lets the popup appear before it is grabbed.
        QTest::qWait(50);
        // The popup is the window that holds the list view, not the combo box itself.
        QWidget *popup = form.ComboBox2->view()->window();
        QVERIFY(popup->grab().save(ScreenshotFolder() + QStringLiteral("/TFormServerInfo_countries_%1.png")
                                                        .arg(QLatin1String(QTest::currentDataTag()))));
        form.ComboBox2->hidePopup();
        // The nick is made valid so the dialog can be closed before the next row.
        form.Edit1->setText(QStringLiteral("Anna"));
        form.accept();
    }
};

QTEST_MAIN(TestPassport)
#include "test_passport.moc"
