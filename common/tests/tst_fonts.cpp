// SPDX-License-Identifier: MIT
// Fonts as the windows ask for them: point sizes at 96 dots per inch at every zoom, and the two
// named families standing in for the fonts of the machines the windows were laid out on.
#include "demotest.h"
#include "fontspec.h"
#include "twipsscale.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

using forms::FontSpec;
using forms::TwipsScale;

namespace {

// Every character of the sample has a glyph in the font.
QString missingGlyphs(const QFont &font, const QString &sample)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const QChar c : sample) {
        if (!metrics.inFont(c))
            missing += c;
    }
    return missing;
}

} // namespace

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void sizesAreTakenAt96Dpi_data();
    void sizesAreTakenAt96Dpi();
    void songFallsBackToAChineseFont();
    void timesFallsBackToAMetricCompatibleSerif();
};

void FontsTest::sizesAreTakenAt96Dpi_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("buttons of the flowchart") << 14.25 << 19;
    QTest::newRow("trace window") << 15.75 << 21;
    QTest::newRow("notation window") << 21.75 << 29;
    QTest::newRow("figure labels") << 10.5 << 14;
    QTest::newRow("default font") << 9.0 << 12;
}

void FontsTest::sizesAreTakenAt96Dpi()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(FontSpec(QStringLiteral("宋体"), points).toFont(TwipsScale()).pixelSize(), pixels);
    QCOMPARE(FontSpec(QStringLiteral("宋体"), points).toFont(TwipsScale(2.0)).pixelSize(),
             2 * pixels);
}

void FontsTest::songFallsBackToAChineseFont()
{
    const QFont font = FontSpec(QStringLiteral("宋体"), 10.5).toFont(TwipsScale());
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::SimplifiedChinese),
             qPrintable(resolved));
    QCOMPARE(missingGlyphs(font, QStringLiteral("步进开始语句组")), QString());
}

void FontsTest::timesFallsBackToAMetricCompatibleSerif()
{
    const QString times = QStringLiteral("Times New Roman");
    const QFont font = FontSpec(times, 10.5).toFont(TwipsScale());
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(resolved == times || resolved == QStringLiteral("Liberation Serif"),
             qPrintable(resolved));
    QCOMPARE(missingGlyphs(font, QStringLiteral("12")), QString());
}

DEMO_TEST_MAIN(FontsTest)
#include "tst_fonts.moc"
