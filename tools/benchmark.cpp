// SPDX-License-Identifier: MIT
// Prints how long the paced delay really takes against the time it is meant to take, and how
// much of that time it keeps a processor busy, at each pace; then the same for the four Steps of
// a flowchart pass on a real window, beside what their flashes alone cost and how long input
// waits during them. Not a test: the figures depend on the machine. Without a display it draws
// offscreen. Every line is written out as it is done.
#include "commandbutton.h"
#include "demoapplication.h"
#include "flashschedule.h"
#include "flowchartwindow.h"
#include "inputprobe.h"
#include "ladder.h"
#include "paceddelay.h"

#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Measurement
{
    double wallMs = 0;
    double cpuMs = 0;

    double cpuShare() const { return 100.0 * cpuMs / wallMs; }
};

// The processor time this process has used: std::clock() on Windows counts the wall time.
double processorMs()
{
#ifdef Q_OS_WIN
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto ticks = [](const FILETIME &time) {
        return (quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // In units of 100 ns.
    return double(ticks(kernel) + ticks(user)) / 10000.0;
#else
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
#endif
}

template <typename Work> Measurement measure(Work work)
{
    const double cpuStart = processorMs();
    const Clock::time_point wallStart = Clock::now();
    work();
    const Clock::time_point wallEnd = Clock::now();
    const double cpuEnd = processorMs();
    return {Milliseconds(wallEnd - wallStart).count(), cpuEnd - cpuStart};
}

// What the delays of one piece of work are meant to take.
class DelayMeter : public forms::PacedDelay::Observer
{
public:
    explicit DelayMeter(forms::PacedDelay &delay)
        : delay_(delay)
    {
        delay_.setObserver(this);
    }
    ~DelayMeter() override { delay_.setObserver(nullptr); }

    DelayMeter(const DelayMeter &) = delete;
    DelayMeter &operator=(const DelayMeter &) = delete;

    void delayStarted(int k, std::chrono::nanoseconds iterationPace) override
    {
        intendedMs += Milliseconds(forms::PacedDelay::Passes * k * k * iterationPace).count();
    }

    double intendedMs = 0;

private:
    forms::PacedDelay &delay_;
};

QString percent(double pace)
{
    return QStringLiteral("%1 %").arg(qRound(pace * 100));
}

void benchmarkDelay(QTextStream &out)
{
    constexpr int Runs = 5;
    out << "Paced delay, mean of " << Runs << " calls each" << Qt::endl;
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
               .arg(QStringLiteral("variant"), -14)
               .arg(QStringLiteral("pace"), 6)
               .arg(QStringLiteral("k"), 4)
               .arg(QStringLiteral("intended ms"), 12)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("CPU share"), 10)
        << Qt::endl;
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
                out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7%")
                           .arg(pump == forms::PacedDelay::Pump::WhileWaiting
                                    ? QStringLiteral("with pump")
                                    : QStringLiteral("without pump"),
                                -14)
                           .arg(percent(pacePercent / 100.0), 6)
                           .arg(k, 4)
                           .arg(intended, 12, 'f', 1)
                           .arg(wall, 12, 'f', 1)
                           .arg(wall / intended, 7, 'f', 3)
                           .arg(total.cpuShare(), 9, 'f', 1)
                    << Qt::endl;
            }
        }
    }
    out << "Target: every ratio within 1.00 +/- 0.05, CPU share under 10 %" << Qt::endl << Qt::endl;
}

// One Step of the flowchart window as the benchmark saw it: on its own, its flashes replayed
// without the delay (the floor), and the same Step of the next pass with input arriving.
struct StepFigures
{
    QString pace;
    QString step;
    double intendedMs = 0;
    Measurement run;
    Measurement floor;
    double inputMedianMs = 0;
    double inputLongestMs = 0;

    double ratio() const { return run.wallMs / intendedMs; }
    double cpuOverFloor() const { return run.cpuShare() / floor.cpuShare(); }
};

// What the README promises of a Step, on the offscreen platform and in a real X window alike.
constexpr double LargestRatioError = 0.02;
constexpr double LargestCpuShare = 2.5;
constexpr double LargestCpuOverFloor = 2.5;
constexpr double LargestMedianInputWaitMs = 0.5;
constexpr double LargestInputWaitMs = 2.0;

QStringList missedTargets(const StepFigures &figures)
{
    QStringList missed;
    if (std::abs(figures.ratio() - 1.0) > LargestRatioError)
        missed << QStringLiteral("ratio");
    if (figures.run.cpuShare() > LargestCpuShare)
        missed << QStringLiteral("CPU share");
    if (figures.cpuOverFloor() > LargestCpuOverFloor)
        missed << QStringLiteral("CPU / floor");
    if (figures.inputMedianMs > LargestMedianInputWaitMs)
        missed << QStringLiteral("input wait median");
    if (figures.inputLongestMs > LargestInputWaitMs)
        missed << QStringLiteral("input wait max");
    return missed;
}

// The four Steps of a pass of the flowchart window, clicked on "步进" with the real pace, at each
// pace, after one pass to draw every figure once. Each Step runs once on its own (its time
// against the time its delays are meant to take, and its CPU share) and has its flashes replayed
// on a precise timer (the floor); then the next pass runs with a thread posting input, for how
// long input waits during each Step.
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

    out << "Flowchart window, the four Steps of a pass at each pace" << Qt::endl;
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
               .arg(QStringLiteral("pace"), 6)
               .arg(QStringLiteral("Step"), -20)
               .arg(QStringLiteral("intended ms"), 12)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("CPU share"), 10)
               .arg(QStringLiteral("floor CPU share"), 16)
               .arg(QStringLiteral("CPU / floor"), 12)
               .arg(QStringLiteral("input wait median ms"), 21)
               .arg(QStringLiteral("input wait max ms"), 18)
        << Qt::endl;
    QStringList missed;
    // Full pace first, then slower.
    QList<int> paces = forms::PaceSteps.percents();
    std::reverse(paces.begin(), paces.end());
    for (const int pacePercent : paces) {
        window.setPace(pacePercent / 100.0);
        StepFigures steps[4];
        for (StepFigures &one : steps) {
            one.pace = percent(window.pace());
            one.step = QStringLiteral("%1 %2").arg(window.stepNo()).arg(figures[window.stepNo()]);
            FlashSchedule schedule(window, window.pacedDelay());
            one.run = measure([&] { step->click(); });
            schedule.stopRecording();
            one.intendedMs = Milliseconds(schedule.intended()).count();
            one.floor = measure([&] { schedule.replay(); });
        }
        for (StepFigures &one : steps) {
            InputProbe input(&window);
            input.start();
            step->click();
            input.stop();
            one.inputMedianMs = input.medianMs();
            one.inputLongestMs = input.longestMs();
        }
        for (const StepFigures &one : steps) {
            out << QStringLiteral("%1 %2 %3 %4 %5 %6% %7% %8 %9 %10")
                       .arg(one.pace, 6)
                       .arg(one.step, -20)
                       .arg(one.intendedMs, 12, 'f', 1)
                       .arg(one.run.wallMs, 12, 'f', 1)
                       .arg(one.ratio(), 7, 'f', 3)
                       .arg(one.run.cpuShare(), 9, 'f', 2)
                       .arg(one.floor.cpuShare(), 15, 'f', 2)
                       .arg(one.cpuOverFloor(), 12, 'f', 2)
                       .arg(one.inputMedianMs, 21, 'f', 2)
                       .arg(one.inputLongestMs, 18, 'f', 2)
                << Qt::endl;
            const QStringList stepMissed = missedTargets(one);
            if (!stepMissed.isEmpty())
                missed << QStringLiteral("%1 at %2: %3")
                              .arg(one.step, one.pace, stepMissed.join(QStringLiteral(", ")));
        }
    }
    out << QStringLiteral("Targets: every ratio within 1.00 +/- %1, CPU share at most %2 % and at "
                          "most %3 times the floor, input waits at most %4 ms in the median and "
                          "%5 ms at most")
               .arg(LargestRatioError, 0, 'f', 2)
               .arg(LargestCpuShare)
               .arg(LargestCpuOverFloor)
               .arg(LargestMedianInputWaitMs)
               .arg(LargestInputWaitMs, 0, 'f', 0)
        << Qt::endl;
    if (missed.isEmpty())
        out << "Every Step met them" << Qt::endl;
    for (const QString &line : missed)
        out << "Missed: " << line << Qt::endl;
    out << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    // A machine without a desktop draws offscreen; one with a desktop shows the window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        out << "No display: drawing on Qt's offscreen platform" << Qt::endl;
    }
    forms::DemoApplication app(argc, argv);
    out << "Platform: " << QGuiApplication::platformName() << Qt::endl << Qt::endl;
    benchmarkDelay(out);
    benchmarkFlowchartSteps(out);
    return 0;
}
