/*
 * Checks the service's codec layer with literal bytes and exact expected outputs. It covers the
 * HTTP request parser on whole, partial, pipelined and refused input; form-body decoding of
 * percent-encoded field lists and raw text bodies; reply and response formatting; and the field
 * validators and number parsers. Data-driven checks pair a `_data` slot, which builds named rows,
 * with a slot of the same stem that fetches each row and runs the assertions. No event loop or
 * network is involved: every call is a plain function on in-memory bytes.
 */
#include <QTest>

#include "service/codec/FieldRules.h"
#include "service/codec/FormFields.h"
#include "service/codec/HttpRequestParser.h"
#include "service/codec/HttpResponse.h"
#include "service/codec/ReplyWriter.h"

using namespace halvane::service;
using Outcome = HttpParseResult::Outcome;

// Registers the parse outcome enum as a Qt meta-type, so Qt's test machinery can carry it in a
// QVariant.
Q_DECLARE_METATYPE(Outcome)

namespace {

// Copies using the explicit size rather than a C-string constructor, so embedded zero bytes
// survive into the std::string the parsers take.
std::string Bytes(const QByteArray &a)
{
    return std::string(a.constData(), std::size_t(a.size()));
}

// The game's request frame around a body.
const QByteArray GamePost = "POST /vyx/account.php HTTP/1.1\r\nHost: 127.0.0.1:8057\r\n"
                            "User-Agent: VyxSpecAccess\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: 30\r\n\r\nnick=Bob&&pw=secret1&&label0=0";

} // namespace

class TestServiceCodec : public QObject {
    Q_OBJECT

private slots:
    // The declared Content-Length of 30 equals the body length, so consumed must cover the whole
    // buffer. The lowercase lookup "user-agent" must still find the "User-Agent" header.
    void parsesTheGamesRequest()
    {
        const HttpParseResult r = ParseHttpRequest(Bytes(GamePost), {});
        QCOMPARE(r.outcome, Outcome::Complete);
        QCOMPARE(r.consumed, std::size_t(GamePost.size()));
        QCOMPARE(r.request.method, std::string("POST"));
        QCOMPARE(r.request.path, std::string("/vyx/account.php"));
        QCOMPARE(r.request.header("user-agent"), std::string_view("VyxSpecAccess"));
        QCOMPARE(r.request.body, std::string("nick=Bob&&pw=secret1&&label0=0"));
        // An HTTP/1.1 request without a Connection header is kept alive.
        QVERIFY(r.request.keepAlive);
    }

    // Every strict prefix, from empty up to one byte short, must be Incomplete and never Rejected,
    // so a reader can keep buffering a socket until the request is whole.
    void waitsForTheWholeRequest()
    {
        for (int cut = 0; cut < GamePost.size(); ++cut)
            QCOMPARE(ParseHttpRequest(Bytes(GamePost.left(cut)), {}).outcome, Outcome::Incomplete);
    }

    void pipelinedRequestsComeOneByOne()
    {
        // Two requests back to back in one buffer, as a pipelining client writes them.
        const std::string two = Bytes(GamePost + "GET /get_ip.php HTTP/1.0\r\n\r\n");
        const HttpParseResult first = ParseHttpRequest(two, {});
        QCOMPARE(first.outcome, Outcome::Complete);
        // Parsing again from first.consumed lands exactly on the second request line, which shows
        // that consumed counts only the first request's head and body.
        const HttpParseResult second = ParseHttpRequest(std::string_view(two).substr(first.consumed), {});
        QCOMPARE(second.outcome, Outcome::Complete);
        QCOMPARE(second.request.path, std::string("/get_ip.php"));
        QVERIFY(!second.request.keepAlive); // HTTP/1.0 without keep-alive
    }

    // Each row pairs bad bytes with the status the parser must report: 400 for syntax faults, 505
    // for an unsupported version, 501 for chunked transfer, 413 for an oversized body, 414 for a
    // long target and 431 for an oversized head.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << 400;
        QTest::newRow("three spaces") << QByteArray("GET / x HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("absolute target") << QByteArray("GET http://x/ HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("HTTP/2") << QByteArray("GET / HTTP/2.0\r\n\r\n") << 505;
        QTest::newRow("broken percent in path") << QByteArray("GET /a%zz HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("NUL in path") << QByteArray("GET /a%00b HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("header without colon") << QByteArray("GET / HTTP/1.1\r\nHost\r\n\r\n") << 400;
        QTest::newRow("folded header") << QByteArray("GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n") << 400;
        QTest::newRow("chunked") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n") << 501;
        QTest::newRow("length not a number") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n") << 400;
        QTest::newRow("negative length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n") << 400;
        // Two Content-Length headers are refused even though a 2-byte body is present.
        QTest::newRow("two lengths") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab") << 400;
        QTest::newRow("body over the limit") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 16385\r\n\r\n") << 413;
        // A length far beyond any integer the body limit allows must still map to 413, not to a
        // parse failure.
        QTest::newRow("huge length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n") << 413;
        QTest::newRow("target too long") << "GET /" + QByteArray(3000, 'a') + " HTTP/1.1\r\n\r\n" << 414;
        // The head never ends with CRLFCRLF, so the parser must refuse on size alone instead of
        // waiting as Incomplete.
        QTest::newRow("head too large") << "GET / HTTP/1.1\r\nX: " + QByteArray(9000, 'a') << 431;
        QTest::newRow("control in header") << QByteArray("GET / HTTP/1.1\r\nX: a\x01z\r\n\r\n") << 400;
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const HttpParseResult r = ParseHttpRequest(Bytes(bytes), {});
        QCOMPARE(r.outcome, Outcome::Rejected);
        QCOMPARE(r.status, status);
    }

    // Shows the two body forms the game sends, both decoded by the same Parse.
    void formBodies()
    {
        // Field-list body: percent-encoded, an empty pair between fields.
        const auto list = FormFields::Parse("nick=A%20B&&pw=p%26w%3D&&label0=0");
        // Parse returns an empty result on malformed input, so it is tested before being
        // dereferenced.
        QVERIFY(list);
        // The empty pairs produced by "&&" add no fields, leaving three.
        QCOMPARE(list->all().size(), std::size_t(3));
        QCOMPARE(*list->find("nick"), std::string("A B"));
        // %26 and %3D decode to '&' and '=' inside a value, so splitting on '&' and '=' must
        // happen before percent-decoding.
        QCOMPARE(*list->find("pw"), std::string("p&w="));
        // Text body: raw Windows-1251 bytes and raw spaces.
        const auto text = FormFields::Parse("city=\xcc\xee\xf1\xea\xe2\xe0&about=I like it&R10=#*");
        QVERIFY(text);
        QCOMPARE(*text->find("city"), std::string("\xcc\xee\xf1\xea\xe2\xe0"));
        QCOMPARE(*text->find("about"), std::string("I like it"));
        QCOMPARE(*text->find("R10"), std::string("#*"));
        // A '+' in a value decodes to a space.
        QCOMPARE(*FormFields::Parse("a=1+2")->find("a"), std::string("1 2"));
        // A name with no '=' yields the field with an empty value, not a missing field.
        QCOMPARE(FormFields::Parse("label1")->find("label1")->size(), std::size_t(0));
    }

    // Each row must make the whole body fail. Percent escapes need two hex digits, names may not
    // contain '%', a decoded NUL is refused, and a duplicate name refuses the body rather than
    // keeping either value.
    void malformedFormBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("percent without digits") << QByteArray("nick=%4");
        QTest::newRow("percent with a letter") << QByteArray("nick=%G1");
        QTest::newRow("percent in a name") << QByteArray("ni%ck=1");
        QTest::newRow("NUL") << QByteArray("nick=a%00b");
        QTest::newRow("empty name") << QByteArray("=1");
        QTest::newRow("name twice") << QByteArray("nick=a&nick=b");
    }

    void malformedFormBodies()
    {
        QFETCH(QByteArray, body);
        QVERIFY(!FormFields::Parse(Bytes(body)));
    }

    // Section joins fields between '$' signs with a space or the given separator. An empty field
    // keeps both its separators, which is why "Russia  M" has two spaces and positions stay fixed.
    // Record ends with '*' instead of '$', and Number is '$' plus the value.
    void replies()
    {
        QCOMPARE(ReplyWriter::Section({"Moscow", "Russia", "", "M"}), std::string("$Moscow Russia  M$"));
        QCOMPARE(ReplyWriter::Section({"a", "b"}, '~'), std::string("$a~b$"));
        QCOMPARE(ReplyWriter::Record({"1", "Bob", "12.5"}), std::string("$1 Bob 12.5*"));
        QCOMPARE(ReplyWriter::Number(-1), std::string("$-1"));
    }

    // Real prints the shortest fixed form: "7" rather than "7.0". Values that round to zero, of
    // either sign, print "0" with no minus, and so does NaN.
    void reals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("provisional") << -199.95 << "-199.95";
        QTest::newRow("tiny") << 0.0000001 << "0";
        QTest::newRow("minus tiny") << -0.0000001 << "0";
        QTest::newRow("large") << 123456789.25 << "123456789.25";
        QTest::newRow("not a number") << std::nan("") << "0";
    }

    void reals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ReplyWriter::Real(value)), text);
    }

    // The serialize argument picks the Connection header: keep-alive when true, close when false.
    void responseBytes()
    {
        const HttpResponse ok = HttpResponse::Text("$1");
        QCOMPARE(ok.serialize(true), std::string("HTTP/1.1 200 OK\r\nServer: halvane-service\r\n"
                                                 "Content-Type: text/html; charset=windows-1251\r\n"
                                                 "Content-Length: 2\r\nConnection: keep-alive\r\n\r\n$1"));
        HttpResponse refused = HttpResponse::Error(413);
        // With the second argument true, the output stops after the head, while Content-Length
        // still reports the 22-byte error body.
        QCOMPARE(refused.serialize(false, true), std::string("HTTP/1.1 413 Content Too Large\r\nServer: halvane-service\r\n"
                                                             "Content-Type: text/plain; charset=us-ascii\r\n"
                                                             "Content-Length: 22\r\nConnection: close\r\n\r\n"));
    }

    // Each row gives one text and the expected result of three validators: the nick rule, passport
    // text up to 12 bytes, and a token of 1 to 12 bytes. "B" passes only the token rule, and 13
    // letters exceed every maximum of 12. The Windows-1251 letters fail only the nick rule, the
    // quote passes only the token rule, and the byte 0x98 fails all three.
    void fieldRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("nick");
        QTest::addColumn<bool>("passport");
        QTest::addColumn<bool>("token");
        QTest::newRow("plain") << QByteArray("Bob") << true << true << true;
        QTest::newRow("club characters") << QByteArray("a!(),-.@_") << true << true << true;
        QTest::newRow("one character") << QByteArray("B") << false << false << true;
        QTest::newRow("thirteen") << QByteArray("abcdefghijklm") << false << false << false;
        QTest::newRow("Russian") << QByteArray("\xc1\xee\xf0\xe8\xf1") << false << true << true;
        QTest::newRow("space") << QByteArray("Bo b") << false << false << false;
        QTest::newRow("quote") << QByteArray("Bo'b") << false << false << true;
        QTest::newRow("dollar") << QByteArray("Bo$b") << false << false << false;
        QTest::newRow("star") << QByteArray("Bob*") << false << false << false;
        QTest::newRow("tilde") << QByteArray("Bo~b") << false << false << false;
        QTest::newRow("control") << QByteArray("Bo\tb") << false << false << false;
        QTest::newRow("0x98") << QByteArray("Bo\x98") << false << false << false;
    }

    void fieldRules()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, nick);
        QFETCH(bool, passport);
        QFETCH(bool, token);
        QCOMPARE(rules::IsAccountNick(Bytes(text)), nick);
        QCOMPARE(rules::IsPassportText(Bytes(text), 12), passport);
        QCOMPARE(rules::IsToken(Bytes(text), 1, 12), token);
    }

    // ParseInteger accepts an optional sign and an inclusive range. It refuses trailing spaces and
    // values too large for 64 bits rather than wrapping them.
    void numbers()
    {
        QCOMPARE(rules::ParseInteger("-35", -100, 100).value_or(0), std::int64_t(-35));
        QCOMPARE(rules::ParseInteger("+7", 0, 10).value_or(0), std::int64_t(7));
        QVERIFY(!rules::ParseInteger("101", -100, 100));
        QVERIFY(!rules::ParseInteger("1 ", 0, 10));
        QVERIFY(!rules::ParseInteger("99999999999999999999", 0, 10));
        QCOMPARE(rules::ParseReal("12.5").value_or(0), 12.5);
        // A comma is accepted as the decimal separator, alongside the point.
        QCOMPARE(rules::ParseReal("12,5").value_or(0), 12.5);
        QCOMPARE(rules::ParseReal("-199.95").value_or(0), -199.95);
        // Exponents, "nan" and a lone sign are refused, so only plain decimal text parses.
        QVERIFY(!rules::ParseReal("1e5"));
        QVERIFY(!rules::ParseReal("nan"));
        QVERIFY(!rules::ParseReal("-"));
        // IsEmail needs text on both sides of the '@'.
        QVERIFY(rules::IsEmail("a@b"));
        QVERIFY(!rules::IsEmail("@ab"));
        QVERIFY(!rules::IsEmail("ab@"));
        // With one digit before the dash, only the three-digit form after it is accepted.
        QVERIFY(rules::IsCountryCode("5-023"));
        QVERIFY(!rules::IsCountryCode("5-23"));
    }
};

// All of these checks are plain function calls, so no application object is created.
QTEST_APPLESS_MAIN(TestServiceCodec)
#include "test_service_codec.moc"
