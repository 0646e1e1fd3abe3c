// The manual and the about dialog: every page the pop-up menu opens exists
// in the shipped manual, a missing manual is reported with its path, and the
// about dialog shows the version and opens the licence page.

#include <QTest>

#include "app/HelpPages.h"
#include "app/TForm1.h"
#include "app/TFormAbout.h"
#include "settings/Settings.h"
#include "table/Attention.h"
#include "table/TVyxCardsButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace halvane;

Q_DECLARE_METATYPE(halvane::HelpPages::Page)

namespace {

QString ShippedManual() { return QStringLiteral(HALVANE_PROGRAM_DIR "/Help/Halvane.html"); }

QString ShotPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(HALVANE_SHOT_DIR));
    return QStringLiteral(HALVANE_SHOT_DIR "/") + name;
}

void SetLook(int look)
{
    Settings &s = CurrentSettings();
    s.PurpleDialogs = look == 4;
    s.DialogDesign = look == 4 ? 2 : look;
}

} // namespace

class TestHelpAbout : public QObject
{
    Q_OBJECT

private slots:
    void menuPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("Help") << "Help" << "contents";
        QTest::newRow("Convention") << "MConv" << "licence";
        QTest::newRow("Comment") << "Book" << "comment";
    }

    // Each item opens its own section of the manual beside the program; a
    // manual that is not there is named in the attention dialog instead.
    void menuPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, fragment);
        QTemporaryDir dir;
        TForm1 form(dir.path());
        QList<QUrl> opened;
        form.setOpenUrl([&opened](const QUrl &url) { opened << url; });
        QStringList attention;
        SetAttentionHandler([&attention](const QString &a, const QString &b, const QString &) { attention << a << b; });
        auto *action = form.findChild<QAction *>(item);
        QVERIFY(action && action->isEnabled());

        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Help/Halvane.html");
        QFile::remove(beside);
        action->trigger();
        QVERIFY(opened.isEmpty());
        QCOMPARE(attention, (QStringList{QStringLiteral("Can`t find the file"), beside}));

        attention.clear();
        QVERIFY(QDir().mkpath(QFileInfo(beside).path()));
        QVERIFY(QFile::copy(ShippedManual(), beside));
        action->trigger();
        SetAttentionHandler({});
        QFile::remove(beside);
        QVERIFY(attention.isEmpty());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].toLocalFile(), beside);
        QCOMPARE(opened[0].fragment(), fragment);
    }

    // The shipped manual holds every section a page points at.
    void manualHasEveryPage_data()
    {
        QTest::addColumn<HelpPages::Page>("page");
        QTest::newRow("contents") << HelpPages::Page::Contents;
        QTest::newRow("licence") << HelpPages::Page::Licence;
        QTest::newRow("comment") << HelpPages::Page::Comment;
    }

    void manualHasEveryPage()
    {
        QFETCH(HelpPages::Page, page);
        QFile manual(ShippedManual());
        QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(ShippedManual()));
        const QString html = QString::fromUtf8(manual.readAll());
        const QUrl url = HelpPages::Url(page, ShippedManual());
        QVERIFY(!url.fragment().isEmpty());
        QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(url.fragment())), qPrintable(url.fragment()));
        // Every link inside the manual lands on a section of it.
        const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(target)), qPrintable(target));
        }
    }

    void aboutDialog_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("concise") << 1;
        QTest::newRow("aristocratic") << 2;
        QTest::newRow("ribbons") << 3;
        QTest::newRow("purple") << 4;
    }

    // The dialog names the game and its version, thanks the free data, keeps
    // every line inside itself, and its link opens the licence page.
    void aboutDialog()
    {
        QFETCH(int, look);
        SetLook(look);
        QList<QUrl> opened;
        TFormAbout dialog(QStringLiteral("V 5.7f"), [&opened](const QUrl &url) { opened << url; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.LabelTitle->text().contains(QStringLiteral("V 5.7f")));
        QVERIFY(dialog.LabelThanks->text().startsWith(QStringLiteral("Separate thank you:")));
        QVERIFY(dialog.LabelThanks->text().contains(QStringLiteral("gnome-cards-data")));
        QVERIFY(dialog.LabelAuthor->text().startsWith(QStringLiteral("The author of idea:")));
        QRect used;
        for (QLabel *label : {dialog.LabelTitle, dialog.LabelAuthor, dialog.LabelThanks, dialog.LabelLicence,
                              dialog.LabelHelp}) {
            QVERIFY(dialog.rect().contains(label->geometry()));
            QVERIFY(!label->geometry().intersects(dialog.Button1->geometry()));
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
            used |= label->geometry();
        }
        QVERIFY(dialog.rect().contains(dialog.Button1->geometry()));
        QVERIFY(dialog.grab().save(ShotPath(QStringLiteral("about_look%1.png").arg(look))));

        emit dialog.LabelHelp->linkActivated(QStringLiteral("licence"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].fragment(), QStringLiteral("licence"));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SetLook(1);
    }

    // "About" from the pop-up menu opens the dialog over the window.
    void aboutFromMenu()
    {
        QTemporaryDir dir;
        TForm1 form(dir.path());
        bool seen = false;
        QTimer::singleShot(50, [&seen] {
            if (auto *about = qobject_cast<TFormAbout *>(QApplication::activeModalWidget())) {
                seen = true;
                about->accept();
            }
        });
        form.About->trigger();
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestHelpAbout)
#include "test_help_about.moc"
