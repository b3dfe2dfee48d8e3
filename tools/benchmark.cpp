// Prints how long the paced delay really takes against the time it is meant to take, and how
// much of that time it keeps a processor busy. Not a test: the figures depend on the machine.
#include "commandbutton.h"
#include "demoapplication.h"
#include "flowchartwindow.h"
#include "paceddelay.h"

#include <QTextStream>

#include <chrono>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

struct Measurement
{
    double wallMs = 0;
    double cpuMs = 0;
};

template <typename Work> Measurement measure(Work work)
{
    const std::clock_t cpuStart = std::clock();
    const Clock::time_point wallStart = Clock::now();
    work();
    const Clock::time_point wallEnd = Clock::now();
    const std::clock_t cpuEnd = std::clock();
    return {std::chrono::duration<double, std::milli>(wallEnd - wallStart).count(),
            1000.0 * double(cpuEnd - cpuStart) / CLOCKS_PER_SEC};
}

double intendedMs(int k)
{
    return forms::PacedDelay::Passes * double(k) * k *
           std::chrono::duration<double, std::milli>(forms::PacedDelay::IterationPace).count();
}

void benchmarkDelay(QTextStream &out)
{
    constexpr int Runs = 5;
    out << "Paced delay, mean of " << Runs << " calls each\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("variant"), -14)
               .arg(QStringLiteral("k"), 4)
               .arg(QStringLiteral("intended ms"), 12)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("CPU share"), 10);
    for (const auto pump :
         {forms::PacedDelay::Pump::WhileWaiting, forms::PacedDelay::Pump::Never}) {
        for (const int k : {10, 18, 28, 50, 30}) {
            forms::PacedDelay delay(pump);
            Measurement total;
            for (int run = 0; run < Runs; ++run) {
                const Measurement one = measure([&] { delay.dell(k); });
                total.wallMs += one.wallMs;
                total.cpuMs += one.cpuMs;
            }
            const double wall = total.wallMs / Runs;
            out << QStringLiteral("%1 %2 %3 %4 %5 %6%\n")
                       .arg(pump == forms::PacedDelay::Pump::WhileWaiting
                                ? QStringLiteral("with pump")
                                : QStringLiteral("without pump"),
                            -14)
                       .arg(k, 4)
                       .arg(intendedMs(k), 12, 'f', 1)
                       .arg(wall, 12, 'f', 1)
                       .arg(wall / intendedMs(k), 7, 'f', 3)
                       .arg(100.0 * total.cpuMs / total.wallMs, 9, 'f', 1);
        }
    }
    out << "Target: every ratio within 1.00 +/- 0.05, CPU share under 10 %\n\n";
    out.flush();
}

// The four Steps of one pass of the flowchart window, clicked on "步进" with the real pace: how
// long each takes against the time its delays are meant to take, counted from the work it did.
void benchmarkFlowchartSteps(QTextStream &out)
{
    FlowchartWindow window;
    window.show();
    QCoreApplication::processEvents();
    auto *step = window.findChild<forms::CommandButton *>(QStringLiteral("Command2"));
    const double iterationMs =
        std::chrono::duration<double, std::milli>(forms::PacedDelay::IterationPace).count();
    const QString figures[] = {QStringLiteral("start terminal"),
                               QStringLiteral("decision, outcome"),
                               QStringLiteral("statement group"), QStringLiteral("end terminal")};

    out << "Flowchart window, the four Steps of pass " << window.passNo() << "\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("Step"), -22)
               .arg(QStringLiteral("intended ms"), 12)
               .arg(QStringLiteral("measured ms"), 12)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("CPU share"), 10);
    for (const QString &figure : figures) {
        const int stepNo = window.stepNo();
        window.pacedDelay().resetCounts();
        const Measurement one = measure([&] { step->click(); });
        const double intended = double(window.pacedDelay().iterations()) * iterationMs;
        out << QStringLiteral("%1 %2 %3 %4 %5%\n")
                   .arg(QStringLiteral("%1 %2").arg(stepNo).arg(figure), -22)
                   .arg(intended, 12, 'f', 1)
                   .arg(one.wallMs, 12, 'f', 1)
                   .arg(one.wallMs / intended, 7, 'f', 3)
                   .arg(100.0 * one.cpuMs / one.wallMs, 9, 'f', 1);
    }
    out << "Target: every ratio within 1.00 +/- 0.05, so that every Step ends well within the "
           "800 ms of the timer that runs them\n\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv);
    QTextStream out(stdout);
    benchmarkDelay(out);
    benchmarkFlowchartSteps(out);
    return 0;
}
