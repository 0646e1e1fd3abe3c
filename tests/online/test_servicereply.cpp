// The reply conventions and the two request body forms, byte for byte.

#include <QTest>

#include "online/codec/ReplyText.h"
#include "online/codec/RequestBody.h"

#include <clocale>
#include <cmath>
#include <string>

using namespace halvane;

// Checks the reply helpers byte for byte: marker search, refusal detection, '$' sections,
// '*'-ended records, separated tokens, integer and real parsing, and writing reals for sending. It
// also checks the two request-body encoders, TextBody with raw values and FieldListBody with
// percent-encoded values. Bytes and Std copy between QByteArray and std::string using explicit
// lengths, so embedded zero bytes survive the conversion, which several marker rows need. The real
// tests also switch the C locale to show the results do not depend on the decimal separator.
Q_DECLARE_METATYPE(std::string)

namespace {
// Copies by size rather than up to the first zero byte, so a string holding '\0' converts whole.
QByteArray Bytes(const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string Std(const QByteArray &b) { return std::string(b.constData(), std::size_t(b.size())); }
} // namespace

class TestServiceReply : public QObject
{
    Q_OBJECT
private slots:
    // HasMarker is a case-sensitive search for the marker anywhere in the reply, even inside a
    // word, as 'no' inside 'Lenoir'. A byte between its letters breaks the match; zero bytes
    // before it do not. An empty reply or half a marker is never found.
    void marker_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("found");
        QTest::newRow("alone") << QByteArray("ok") << QByteArray("ok") << true;
        QTest::newRow("at the start") << QByteArray("ok$12") << QByteArray("ok") << true;
        QTest::newRow("at the end") << QByteArray("$12 ok") << QByteArray("ok") << true;
        QTest::newRow("inside a word") << QByteArray("$Lenoir France") << QByteArray("no") << true;
        QTest::newRow("other case") << QByteArray("$Novosibirsk OK") << QByteArray("no") << false;
        // The explicit length 3 keeps the zero byte, which the constructor would otherwise stop
        // at.
        QTest::newRow("split by a byte") << QByteArray("n\0o", 3) << QByteArray("no") << false;
        QTest::newRow("after a zero byte") << QByteArray("\0\0no", 4) << QByteArray("no") << true;
        QTest::newRow("empty reply") << QByteArray() << QByteArray("ok") << false;
        QTest::newRow("half a marker") << QByteArray("o") << QByteArray("ok") << false;
    }
    void marker()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, marker);
        QFETCH(bool, found);
        QCOMPARE(reply::HasMarker(Std(reply), Std(marker)), found);
    }

    // When the reply has a '$', Refused looks for 'no' only before the first one: 'no$12' is
    // refused, while 'no' in the data or after a section is not. Without a '$', 'no' anywhere
    // counts, even inside 'Reno'. 'No' and an empty reply are not refused.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("refused");
        QTest::newRow("alone") << QByteArray("no") << true;
        QTest::newRow("before the data") << QByteArray("no$12") << true;
        QTest::newRow("inside the data") << QByteArray("$Lenoir France") << false;
        QTest::newRow("after a section") << QByteArray("$12$ no") << false;
        QTest::newRow("no data: anywhere") << QByteArray("Reno") << true;
        QTest::newRow("other case") << QByteArray("No") << false;
        QTest::newRow("empty reply") << QByteArray() << false;
    }
    void refused()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, refused);
        QCOMPARE(reply::Refused(Std(reply)), refused);
    }

    // FirstSection returns the text after the first '$' up to the next '$' or the end. A '$' at
    // the very end gives an empty section, and no '$' gives none.
    void firstSection_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("to the next $") << QByteArray("x$a b$c") << true << QByteArray("a b");
        QTest::newRow("to the end") << QByteArray("$a b c") << true << QByteArray("a b c");
        QTest::newRow("first of several") << QByteArray("$1$2$3") << true << QByteArray("1");
        QTest::newRow("empty section") << QByteArray("$$") << true << QByteArray();
        QTest::newRow("$ last") << QByteArray("abc$") << true << QByteArray();
        QTest::newRow("no $") << QByteArray("ok") << false << QByteArray();
    }
    void firstSection()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, present);
        QFETCH(QByteArray, section);
        const std::string text = Std(reply);
        const auto s = reply::FirstSection(text);
        QCOMPARE(s.has_value(), present);
        if (s)
            QCOMPARE(QByteArray(s->data(), qsizetype(s->size())), section);
    }

    // DigitsAfterLastDollar reads the digits right after the last '$' and stops at the first
    // non-digit: '$3 x $12' gives 12 and 'ok$45abc' gives 45. A sign, a non-digit right after the
    // '$', no '$' at all or a value beyond int range gives none.
    void lastDigits_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("value"); // -1: none
        QTest::newRow("plain") << QByteArray("$12") << 12;
        QTest::newRow("last of two sections") << QByteArray("$3 x $12") << 12;
        QTest::newRow("ends at a non-digit") << QByteArray("ok$45abc") << 45;
        QTest::newRow("no digit after the last $") << QByteArray("$12$x") << -1;
        QTest::newRow("no $") << QByteArray("12") << -1;
        QTest::newRow("sign is not a digit") << QByteArray("$-3") << -1;
        QTest::newRow("too long for an int") << QByteArray("$99999999999999999999") << -1;
        QTest::newRow("leading zeros") << QByteArray("$007") << 7;
    }
    void lastDigits()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, value);
        QCOMPARE(reply::DigitsAfterLastDollar(Std(reply)).value_or(-1), value);
    }

    // Each record starts after a '$' and ends at the next '*' or the end of the reply. Text
    // between a '*' and the next '$' is skipped, as is any '*' before the first '$'. '$*' yields
    // one empty record.
    void records_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QByteArray>>("records");
        QTest::newRow("two ended by *") << QByteArray("$1 a*$2 b*") << QList<QByteArray>{"1 a", "2 b"};
        QTest::newRow("last runs to the end") << QByteArray("x$1 a*junk$2 b") << QList<QByteArray>{"1 a", "2 b"};
        QTest::newRow("none") << QByteArray("nothing*here") << QList<QByteArray>{};
        QTest::newRow("* before any $ ignored") << QByteArray("**$1*") << QList<QByteArray>{"1"};
        QTest::newRow("empty record") << QByteArray("$*") << QList<QByteArray>{""};
    }
    void records()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<QByteArray>, records);
        QList<QByteArray> got;
        const std::string text = Std(reply);
        for (const auto r : reply::Records(text))
            got << QByteArray(r.data(), qsizetype(r.size()));
        QCOMPARE(got, records);
    }

    // Of fifteen records, '$0*' to '$14*', only the first ten are kept, so the last one is '9'.
    void recordsStopAtTen()
    {
        std::string reply;
        for (int k = 0; k < 15; ++k)
            reply += "$" + std::to_string(k) + "*";
        const auto records = reply::Records(reply);
        QCOMPARE(records.size(), std::size_t(10));
        QCOMPARE(std::string(records.back()), std::string("9"));
    }

    // TokenList splits at every separator, so n separators give n+1 tokens, empty ones included,
    // and an empty section is a single empty token. text counts from 1: index 0 and any index past
    // the last token give an empty result.
    void tokens_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QList<QByteArray>>("tokens");
        QTest::newRow("spaces") << QByteArray("a b c") << ' ' << QList<QByteArray>{"a", "b", "c"};
        QTest::newRow("empty tokens count") << QByteArray("a  c") << ' ' << QList<QByteArray>{"a", "", "c"};
        QTest::newRow("leading separator") << QByteArray(" a") << ' ' << QList<QByteArray>{"", "a"};
        QTest::newRow("trailing separator") << QByteArray("a ") << ' ' << QList<QByteArray>{"a", ""};
        QTest::newRow("profile texts") << QByteArray("Ann~~x y") << '~' << QList<QByteArray>{"Ann", "", "x y"};
        QTest::newRow("empty section") << QByteArray() << ' ' << QList<QByteArray>{""};
    }
    void tokens()
    {
        QFETCH(QByteArray, section);
        QFETCH(char, separator);
        QFETCH(QList<QByteArray>, tokens);
        const std::string text = Std(section);
        const reply::TokenList list(text, separator);
        QCOMPARE(list.size(), std::size_t(tokens.size()));
        for (int k = 0; k < tokens.size(); ++k) {
            const auto t = list.text(std::size_t(k + 1));
            QCOMPARE(QByteArray(t.data(), qsizetype(t.size())), tokens[k]);
        }
        QVERIFY(list.text(0).empty());
        QVERIFY(list.text(std::size_t(tokens.size() + 1)).empty());
    }

    // Integer accepts only a whole signed decimal text within int range. It rejects empty text,
    // leading or trailing non-digits, and 2147483648.
    void integer_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("42") << true << 42;
        QTest::newRow("negative") << QByteArray("-17") << true << -17;
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("word") << QByteArray("x1") << false << 0;
        QTest::newRow("trailing junk") << QByteArray("12a") << false << 0;
        QTest::newRow("too big") << QByteArray("2147483648") << false << 0;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
        QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
    }
    void integer()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto n = reply::Integer(Std(text));
        QCOMPARE(n.has_value(), ok);
        if (ok)
            QCOMPARE(*n, value);
    }

    // Real takes any single character between the digits as the decimal point, so '12,5' and
    // '-3x25' read as 12.5 and -3.25. Empty text returns the default passed in, -1.5 here. Two
    // points, letters, nan and a 400-digit value all fail.
    void real_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << QByteArray("12.5") << true << 12.5;
        QTest::newRow("comma") << QByteArray("12,5") << true << 12.5;
        QTest::newRow("any character is the point") << QByteArray("-3x25") << true << -3.25;
        QTest::newRow("whole") << QByteArray("7") << true << 7.0;
        QTest::newRow("empty gives the default") << QByteArray() << true << -1.5;
        QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
        QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
        QTest::newRow("huge") << QByteArray(400, '9') << false << 0.0;
    }
    void real()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto r = reply::Real(Std(text), -1.5);
        QCOMPARE(r.has_value(), ok);
        if (ok)
            QCOMPARE(*r, value);
    }

    void realUnderCommaLocale()
    {
        // The program runs under the user's locale; neither reading nor
        // sending a real may depend on its decimal separator.
        const char *set = std::setlocale(LC_ALL, "de_DE.UTF-8");
        // Tries a second comma-decimal locale. If neither is installed, the checks still run under
        // the current locale.
        if (!set)
            set = std::setlocale(LC_ALL, "ru_RU.UTF-8");
        QCOMPARE(reply::Real("12.5", 0).value_or(0), 12.5);
        QCOMPARE(reply::RealToSend(12.5), std::string("12.5"));
        // The C locale is restored before any skip, because QSKIP leaves the slot and later tests
        // would otherwise run under the changed locale.
        std::setlocale(LC_ALL, "C");
        if (!set)
            QSKIP("no locale with a decimal comma installed; checked under C only");
    }

    // RealToSend writes fixed notation with no exponent and at most 15 significant digits: 1/3
    // gives 0.333333333333333, and 1.5e20 is written out in full. Any magnitude below 0.00001
    // becomes 0, as do nan and infinity, and whole values carry no point.
    void realToSend_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("half") << 12.5 << QByteArray("12.5");
        QTest::newRow("whole") << 7.0 << QByteArray("7");
        QTest::newRow("negative") << -199.95 << QByteArray("-199.95");
        // Any rounding error in this sum lies beyond the fifteenth significant digit, so only
        // 50.05 is written.
        QTest::newRow("computed sum keeps 15 digits") << ((-199.95 - 0.05) * 1 + 200 + 50) / 1 + 0.05 << QByteArray("50.05");
        QTest::newRow("tiny is zero") << 0.000001 << QByteArray("0");
        QTest::newRow("tiny negative is zero") << -0.0000099 << QByteArray("0");
        QTest::newRow("smallest sent") << 0.00001 << QByteArray("0.00001");
        QTest::newRow("small fraction") << 0.000123 << QByteArray("0.000123");
        QTest::newRow("large, no exponent") << 1.5e20 << QByteArray("150000000000000000000");
        QTest::newRow("a third") << 1.0 / 3 << QByteArray("0.333333333333333");
        QTest::newRow("not a number") << std::nan("") << QByteArray("0");
        QTest::newRow("infinite") << HUGE_VAL << QByteArray("0");
    }
    void realToSend()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(Bytes(reply::RealToSend(value)), text);
    }

    // TextBody joins name=value pairs with '&' and keeps values raw, spaces and 8-bit bytes
    // included. No pairs give an empty body, and an empty value still writes 'a='.
    void textBody()
    {
        // Raw values, spaces and Windows-1251 letters included.
        QCOMPARE(Bytes(TextBody({{"nick", "A B"}, {"city", "\xCC\xEE\xF1\xEA\xE2\xE0"}, {"R04", "-5"}})),
                 QByteArray("nick=A B&city=\xCC\xEE\xF1\xEA\xE2\xE0&R04=-5"));
        QCOMPARE(Bytes(TextBody({})), QByteArray());
        QCOMPARE(Bytes(TextBody({{"a", ""}})), QByteArray("a="));
    }

    // Only '%', '&', '=' and '+' are percent-encoded here; the spaces stay raw.
    void textBodyCannotAddFields()
    {
        // A text cannot split the body into fields of its own.
        QCOMPARE(Bytes(TextBody({{"about", "50% & more=+"}, {"nick", "x"}})),
                 QByteArray("about=50%25 %26 more%3D%2B&nick=x"));
    }

    // FieldListBody joins pairs with '&&' and percent-encodes, in upper-case hex, every value byte
    // other than letters, digits and '-', '.', '_' and '~'. A single pair gets no separator.
    void fieldListBody()
    {
        QCOMPARE(Bytes(FieldListBody({{"nick", "A B"}, {"pw", "p&w=1"}, {"label0", "0"}})),
                 QByteArray("nick=A%20B&&pw=p%26w%3D1&&label0=0"));
        QCOMPARE(Bytes(FieldListBody({{"gid", "57"}})), QByteArray("gid=57"));
        QCOMPARE(Bytes(FieldListBody({{"city", "\xCC\xEE"}, {"x", "-._~!(),@*+"}})),
                 QByteArray("city=%CC%EE&&x=-._~%21%28%29%2C%40%2A%2B"));
    }
};

// A QCoreApplication is enough here, because these helpers touch neither images nor widgets.
QTEST_GUILESS_MAIN(TestServiceReply)
#include "test_servicereply.moc"
