// SPDX-License-Identifier: MIT
// Prints how long the paced delay really takes against the time it is meant to take, and how
// much of that time it keeps a processor busy, at each pace; then the same for the four Steps of
// a flowchart pass on a real window, with the longest wait between two runs of its event pump.
// Not a test: the figures depend on the machine. Without a display it draws offscreen.
#include "commandbutton.h"
#include "demoapplication.h"
#include "flowchartwindow.h"
#include "ladder.h"
#include "paceddelay.h"

#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Measurement
{
    double wallMs = 0;
    double cpuMs = 0;

    double cpuShare() const { return 100.0 * cpuMs / wallMs; }
};

template <typename Work> Measurement measure(Work work)
{
    const std::clock_t cpuStart = std::clock();
    const Clock::time_point wallStart = Clock::now();
    work();
    const Clock::time_point wallEnd = Clock::now();
    const std::clock_t cpuEnd = std::clock();
    return {Milliseconds(wallEnd - wallStart).count(),
            1000.0 * double(cpuEnd - cpuStart) / CLOCKS_PER_SEC};
}

// What the delays of one piece of work are meant to take, and the longest time between the ends
// of two passes: input that arrives just after one pump waits about that long for the next.
class DelayMeter : public forms::PacedDelay::Observer
{
public:
    explicit DelayMeter(forms::PacedDelay &delay)
        : delay_(delay)
    {
        delay_.setObserver(this);
    }
    ~DelayMeter() override { delay_.setObserver(nullptr); }

    void delayStarted(int k, std::chrono::nanoseconds iterationPace) override
    {
        intendedMs += Milliseconds(forms::PacedDelay::Passes * k * k * iterationPace).count();
    }
    void passFinished(int) override
    {
        const Clock::time_point now = Clock::now();
        if (lastPass_ != Clock::time_point())
            longestGapMs = std::max(longestGapMs, Milliseconds(now - lastPass_).count());
        lastPass_ = now;
    }

    double intendedMs = 0;
    double longestGapMs = 0;

private:
    forms::PacedDelay &delay_;
    Clock::time_point lastPass_;
};

QString percent(double pace)
{
    return QStringLiteral("%1 %").arg(qRound(pace * 100));
}

void benchmarkDelay(QTextStream &out)
{
    constexpr int Runs = 5;
    out << "Paced delay, mean of " << Runs << " calls each\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("variant"), -14)
               .arg(QStringLiteral("pace"), 6)
               .arg(QStringLiteral("k"), 4)
               .arg(QStringLiteral("intended ms"), 12)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("CPU share"), 10);
    for (const auto pump :
         {forms::PacedDelay::Pump::WhileWaiting, forms::PacedDelay::Pump::Never}) {
        for (const int pacePercent : forms::PaceSteps.percents()) {
            for (const int k : {10, 18, 28, 50, 30}) {
                forms::PacedDelay delay(pump);
                delay.setPace(pacePercent / 100.0);
                DelayMeter meter(delay);
                Measurement total;
                for (int run = 0; run < Runs; ++run) {
                    const Measurement one = measure([&] { delay.dell(k); });
                    total.wallMs += one.wallMs;
                    total.cpuMs += one.cpuMs;
                }
                const double intended = meter.intendedMs / Runs;
                const double wall = total.wallMs / Runs;
                out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7%\n")
                           .arg(pump == forms::PacedDelay::Pump::WhileWaiting
                                    ? QStringLiteral("with pump")
                                    : QStringLiteral("without pump"),
                                -14)
                           .arg(percent(pacePercent / 100.0), 6)
                           .arg(k, 4)
                           .arg(intended, 12, 'f', 1)
                           .arg(wall, 12, 'f', 1)
                           .arg(wall / intended, 7, 'f', 3)
                           .arg(total.cpuShare(), 9, 'f', 1);
            }
        }
    }
    out << "Target: every ratio within 1.00 +/- 0.05, CPU share under 10 %\n\n";
    out.flush();
}

// The four Steps of a pass of the flowchart window, clicked on "步进" with the real pace, at each
// pace, after one pass to draw every figure once: how long each takes against the time its
// delays are meant to take, its CPU share, and the longest wait for the event pump.
void benchmarkFlowchartSteps(QTextStream &out)
{
    FlowchartWindow window;
    window.show();
    QCoreApplication::processEvents();
    auto *step = window.findChild<forms::CommandButton *>(QStringLiteral("Command2"));
    const QString figures[] = {QStringLiteral("start terminal"),
                               QStringLiteral("decision, outcome"),
                               QStringLiteral("statement group"), QStringLiteral("end terminal")};
    for (int warmUp = 0; warmUp < 4; ++warmUp)
        step->click();

    out << "Flowchart window, the four Steps of a pass at each pace\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("pace"), 6)
               .arg(QStringLiteral("Step"), -20)
               .arg(QStringLiteral("intended ms"), 12)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("CPU share"), 10)
               .arg(QStringLiteral("longest pump wait ms"), 21);
    // Full pace first, then slower.
    QList<int> paces = forms::PaceSteps.percents();
    std::reverse(paces.begin(), paces.end());
    for (const int pacePercent : paces) {
        window.setPace(pacePercent / 100.0);
        for (const QString &figure : figures) {
            const int stepNo = window.stepNo();
            DelayMeter meter(window.pacedDelay());
            const Measurement one = measure([&] { step->click(); });
            out << QStringLiteral("%1 %2 %3 %4 %5 %6% %7\n")
                       .arg(percent(window.pace()), 6)
                       .arg(QStringLiteral("%1 %2").arg(stepNo).arg(figure), -20)
                       .arg(meter.intendedMs, 12, 'f', 1)
                       .arg(one.wallMs, 12, 'f', 1)
                       .arg(one.wallMs / meter.intendedMs, 7, 'f', 3)
                       .arg(one.cpuShare(), 9, 'f', 1)
                       .arg(meter.longestGapMs, 21, 'f', 2);
        }
    }
    out << "Target: every ratio within 1.00 +/- 0.02, CPU share at most 3 %, and no wait for the "
           "pump above 2 ms\n\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    // A machine without a desktop draws offscreen; one with a desktop shows the window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        out << "No display: drawing on Qt's offscreen platform\n";
        out.flush();
    }
    forms::DemoApplication app(argc, argv);
    out << "Platform: " << QGuiApplication::platformName() << "\n\n";
    // Said at once: the tables take a while.
    out.flush();
    benchmarkDelay(out);
    benchmarkFlowchartSteps(out);
    return 0;
}
