// SPDX-License-Identifier: MIT
// The conversions between numbers and text.
#include "conversions.h"
#include "demotest.h"

#include <QLocale>

#include <cmath>

using forms::characterFromCode;
using forms::integerToText;
using forms::singleToText;
using forms::squareRoot;
using forms::textToInteger;

// Checks the free functions that turn numbers into text and back, and the square root, through
// tables of inputs and expected results. Whole numbers are 16 bits wide, from -32768 to 32767, and
// text that can't become one gives an empty optional instead of a clamped or partial number.
// squareRoot() answers a negative number in the same way. The tables hold int and double, and the
// tests narrow them to the 16-bit integer or float that the functions take.
class ConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    void integerText_data();
    void integerText();
    void parsedInteger_data();
    void parsedInteger();
    void rejectedInteger_data();
    void rejectedInteger();
    void singleText_data();
    void singleText();
    void singleToTextIgnoresLocale();
    void root_data();
    void root();
    void noRootOfANegativeNumber_data();
    void noRootOfANegativeNumber();
    void quoteFromCode34();
};

void ConversionsTest::integerText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << -9 << "-9";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("largest") << 32767 << "32767";
    QTest::newRow("smallest") << -32768 << "-32768";
    QTest::newRow("no plus sign") << 16 << "16";
}

void ConversionsTest::integerText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(integerToText(static_cast<std::int16_t>(value)), text);
}

void ConversionsTest::parsedInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "16" << 16;
    QTest::newRow("spaces around") << " 16 " << 16;
    QTest::newRow("negative") << "-9" << -9;
    QTest::newRow("plus sign") << "+7" << 7;
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The sign makes no
    // difference, so -2.5 becomes -2.
    QTest::newRow("half to even, down") << "2.5" << 2;
    QTest::newRow("half to even, up") << "3.5" << 4;
    QTest::newRow("negative half to even") << "-2.5" << -2;
    QTest::newRow("negative half, up in size") << "-3.5" << -4;
    QTest::newRow("above half") << "2.51" << 3;
    // Read into a double, this text would be exactly 2.5 and would round to 2. Getting 3 takes a
    // look at the digits themselves, however far behind the point they are.
    QTest::newRow("just above half, far digit") << "2.5000000000000001" << 3;
    QTest::newRow("below half") << "2.49999" << 2;
    QTest::newRow("zero half") << "0.5" << 0;
    QTest::newRow("fraction only") << ".7" << 1;
    QTest::newRow("trailing point") << "5." << 5;
    QTest::newRow("leading zeros") << "000123" << 123;
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("largest after rounding") << "32767.4" << 32767;
    QTest::newRow("smallest") << "-32768" << -32768;
    // The range counts after rounding. -32768.5 lies halfway between -32769 and -32768 and goes to
    // the even one, which still fits.
    QTest::newRow("smallest from half to even") << "-32768.5" << -32768;
    QTest::newRow("input row escape value") << "-987" << -987;
    QTest::newRow("minus zero") << "-0" << 0;
}

void ConversionsTest::parsedInteger()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    const std::optional<std::int16_t> converted = textToInteger(text);
    // Checked first, because reading an empty optional in the next line would be undefined.
    QVERIFY(converted.has_value());
    QCOMPARE(int(*converted), value);
}

void ConversionsTest::rejectedInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces only") << "   ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digits then letters") << "12abc";
    QTest::newRow("sign only") << "-";
    QTest::newRow("point only") << ".";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("space inside") << "1 2";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("comma as point") << "2,5";
    QTest::newRow("above range") << "40000";
    QTest::newRow("just above range") << "32768";
    // The counterpart of 32767.4, which is accepted: this half goes to the even 32768, one above
    // the largest value.
    QTest::newRow("above range after rounding") << "32767.5";
    QTest::newRow("below range") << "-32769";
    // Just past the half, so it rounds to -32769 and is out of range, while -32768.5 is still
    // accepted.
    QTest::newRow("below range after rounding") << "-32768.51";
    QTest::newRow("very long") << "99999999999999999999999999";
}

void ConversionsTest::rejectedInteger()
{
    QFETCH(QString, text);
    QVERIFY(!textToInteger(text).has_value());
}

void ConversionsTest::singleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole root") << std::sqrt(16.0) << "4";
    QTest::newRow("zero") << 0.0 << "0";
    // Seven significant digits are kept, wherever the point is: 1.414214 here, 31.41656 and
    // 181.0193 in the next rows.
    QTest::newRow("root of 2") << std::sqrt(2.0) << "1.414214";
    QTest::newRow("root of 987") << std::sqrt(987.0) << "31.41656";
    QTest::newRow("root of 32768") << std::sqrt(32768.0) << "181.0193";
    QTest::newRow("root of 9") << std::sqrt(9.0) << "3";
    QTest::newRow("trailing zeros dropped") << 2.5 << "2.5";
}

void ConversionsTest::singleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(singleToText(static_cast<float>(value)), text);
}

void ConversionsTest::singleToTextIgnoresLocale()
{
    const QLocale before;
    // German writes a decimal comma, so a conversion that followed the default locale would give
    // "1,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = singleToText(1.5f);
    // Put back before the comparison, since a failing QCOMPARE leaves the test at once and the
    // tests after it would then run with the German locale.
    QLocale::setDefault(before);
    QCOMPARE(text, QStringLiteral("1.5"));
}

void ConversionsTest::root_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("root");
    QTest::newRow("square") << 16.0 << 4.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    // 32768 is what negating the smallest 16-bit value gives. It doesn't fit into 16 bits itself,
    // so the root has to take a wider type.
    QTest::newRow("largest negated") << 32768.0 << std::sqrt(32768.0);
}

void ConversionsTest::root()
{
    QFETCH(double, value);
    QFETCH(double, root);
    const std::optional<double> result = squareRoot(value);
    QVERIFY(result.has_value());
    QCOMPARE(*result, root);
}

void ConversionsTest::noRootOfANegativeNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("-9") << -9.0;
    // Still negative as a double, but as a float it would turn into a zero and would then have a
    // root.
    QTest::newRow("just below zero") << -1e-300;
}

void ConversionsTest::noRootOfANegativeNumber()
{
    QFETCH(double, value);
    QVERIFY(!squareRoot(value).has_value());
}

void ConversionsTest::quoteFromCode34()
{
    QCOMPARE(characterFromCode(34), QChar(u'"'));
}

DEMO_TEST_MAIN(ConversionsTest)
#include "tst_conversions.moc"
