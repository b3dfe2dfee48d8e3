// SPDX-License-Identifier: MIT
// The ladders a setting moves along one step at a time: the zoom on a projector and the pace of
// slow motion, their ends, and the percentages they are written in.
#include "demotest.h"
#include "ladder.h"

using forms::Ladder;

// Runs one test body over many table rows to check the zoom ladder and the pace ladder. The
// declaration lets a row carry a pointer to a ladder, so the same checks serve both. Each _data
// method fills the table and the method of the same name fetches a row: one pair moves a step up
// and down, one looks up whole percentages, and one parses text against the zoom ladder. In the
// last two, 0.0 in the step column goes with "no step", matching the fallback given to value_or.
Q_DECLARE_METATYPE(const Ladder *)

class LadderTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void percents_data();
    void percents();
    void percentsWrittenAsText_data();
    void percentsWrittenAsText();
};

void LadderTest::steps_data()
{
    QTest::addColumn<const Ladder *>("ladder");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("below");
    const Ladder *zoom = &forms::ZoomSteps;
    QTest::newRow("zoom 100 %") << zoom << 1.0 << 1.25 << 1.0;
    QTest::newRow("zoom 125 %") << zoom << 1.25 << 1.5 << 1.0;
    QTest::newRow("zoom 150 %") << zoom << 1.5 << 2.0 << 1.25;
    QTest::newRow("zoom 200 %") << zoom << 2.0 << 2.5 << 1.5;
    QTest::newRow("zoom 250 %") << zoom << 2.5 << 3.0 << 2.0;
    // At an end the ladder hands back the end itself: above(3.0) is 3.0, just as below(1.0) is 1.0
    // in the first row.
    QTest::newRow("zoom 300 %") << zoom << 3.0 << 3.0 << 2.5;
    // 1.75 is not a step, so it moves to the nearest step on either side, 2.0 or 1.5, without
    // first being rounded to one of them.
    QTest::newRow("zoom between steps") << zoom << 1.75 << 2.0 << 1.5;
    const Ladder *pace = &forms::PaceSteps;
    QTest::newRow("full pace stays the fastest") << pace << 1.0 << 1.0 << 0.5;
    QTest::newRow("half pace") << pace << 0.5 << 1.0 << 0.25;
    QTest::newRow("quarter pace stays the slowest") << pace << 0.25 << 0.5 << 0.25;
}

void LadderTest::steps()
{
    QFETCH(const Ladder *, ladder);
    QFETCH(double, from);
    QFETCH(double, above);
    QFETCH(double, below);
    QCOMPARE(ladder->above(from), above);
    QCOMPARE(ladder->below(from), below);
}

void LadderTest::percents_data()
{
    QTest::addColumn<const Ladder *>("ladder");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("isStep");
    QTest::addColumn<double>("step");
    const Ladder *zoom = &forms::ZoomSteps;
    const Ladder *pace = &forms::PaceSteps;
    QTest::newRow("zoom 125") << zoom << 125 << true << 1.25;
    QTest::newRow("zoom 300") << zoom << 300 << true << 3.0;
    QTest::newRow("zoom 175 is no step") << zoom << 175 << false << 0.0;
    // A percentage beyond the top is refused, not pulled back to 300.
    QTest::newRow("zoom 9999") << zoom << 9999 << false << 0.0;
    QTest::newRow("zoom -2") << zoom << -2 << false << 0.0;
    QTest::newRow("pace 50") << pace << 50 << true << 0.5;
    QTest::newRow("pace 25") << pace << 25 << true << 0.25;
    QTest::newRow("pace 33 is no step") << pace << 33 << false << 0.0;
    // The value alone could not tell a step of 0.0 from no step, which is why percents() checks
    // has_value as well.
    QTest::newRow("pace 0") << pace << 0 << false << 0.0;
}

void LadderTest::percents()
{
    QFETCH(const Ladder *, ladder);
    QFETCH(int, percent);
    QFETCH(bool, isStep);
    QFETCH(double, step);
    QCOMPARE(ladder->stepOfPercent(percent).has_value(), isStep);
    QCOMPARE(ladder->stepOfPercent(percent).value_or(0.0), step);
    // The list of percentages and the lookup must agree: 125 is in both, 175 in neither.
    QCOMPARE(ladder->percents().contains(percent), isStep);
}

// As the command line and the settings file give them: a whole number of percent, nothing else.
void LadderTest::percentsWrittenAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isStep");
    QTest::addColumn<double>("step");
    QTest::newRow("125") << "125" << true << 1.25;
    QTest::newRow("300") << "300" << true << 3.0;
    QTest::newRow("175 is no step") << "175" << false << 0.0;
    QTest::newRow("a fraction") << "12.5" << false << 0.0;
    // The text has to be a number as a whole; the leading 125, a step by itself, does not count.
    QTest::newRow("a percent sign") << "125%" << false << 0.0;
    QTest::newRow("letters") << "big" << false << 0.0;
    QTest::newRow("nothing") << "" << false << 0.0;
}

void LadderTest::percentsWrittenAsText()
{
    QFETCH(QString, text);
    QFETCH(bool, isStep);
    QFETCH(double, step);
    const std::optional<double> parsed = forms::ZoomSteps.stepOfText(text);
    QCOMPARE(parsed.has_value(), isStep);
    QCOMPARE(parsed.value_or(0.0), step);
}

DEMO_TEST_MAIN(LadderTest)
#include "tst_ladder.moc"
