// SPDX-License-Identifier: MIT
#include "xwindowtree.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace forms {

namespace {

// The tools take a window id after -id in this form; 255 becomes "0xff".
QString hex(quint32 window)
{
    return QStringLiteral("0x") + QString::number(window, 16);
}

// "  Absolute upper-left X:  12" and the like, of xwininfo's answer.
int field(const QString &info, const QString &name)
{
    // Anchoring at the start of a line keeps a name from matching in the middle of a longer label,
    // and the optional minus sign admits a window that lies partly off the left or top edge.
    const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(name),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    // The verdict is not acted on here: a missing field marks the test as failed, then the empty
    // capture converts to 0.
    QTest::qVerify(match.hasMatch(), qPrintable(name), "xwininfo names it", __FILE__, __LINE__);
    return match.captured(1).toInt();
}

QRect geometry(const QString &info)
{
    return QRect(field(info, QStringLiteral("Absolute upper-left X")),
                 field(info, QStringLiteral("Absolute upper-left Y")),
                 field(info, QStringLiteral("Width")), field(info, QStringLiteral("Height")));
}

// Gives 0 when the label is absent, which frame() relies on to end its climb.
quint32 idOf(const QString &text, const QString &label)
{
    const QRegularExpression line(label + QStringLiteral(":\\s*(0x[0-9a-f]+)"));
    return line.match(text).captured(1).toUInt(nullptr, 16);
}

} // namespace

QString XWindowTree::run(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // A tool that cannot be started also fails here, since waitForFinished() then returns false.
    const bool done = tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit &&
                      tool.exitCode() == 0;
    // Execution goes on after a failure, so callers must cope with empty or partial output.
    QTest::qVerify(done, qPrintable(program + ' ' + arguments.join(' ')), "answers", __FILE__,
                   __LINE__);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

quint32 XWindowTree::findWindow(qint64 pid, const QString &windowClass)
{
    const QString tree = run(QStringLiteral("xwininfo"), {"-root", "-tree"});
    // Both halves of WM_CLASS, instance and class, must equal windowClass for a line to match.
    const QString classes = QStringLiteral("(\"%1\" \"%1\")").arg(windowClass);
    for (const QString &line : tree.split('\n')) {
        if (!line.contains(classes))
            continue;
        // A line such as '0x1c00007 "Title": ("app" "app") ...' yields 0x1c00007; base 16 accepts
        // the prefix.
        const quint32 window = line.trimmed().section(' ', 0, 0).toUInt(nullptr, 16);
        // The class alone could match another process's window; one without the property reads as
        // 0.
        if (numbers(window, QStringLiteral("_NET_WM_PID")).value(0) == pid)
            return window;
    }
    return 0;
}

QRect XWindowTree::client(quint32 window)
{
    return geometry(run(QStringLiteral("xwininfo"), {"-id", hex(window)}));
}

QRect XWindowTree::frame(quint32 window)
{
    quint32 top = window;
    // Climbs one parent per round. A window directly under the root stops at once, so its frame
    // equals its client rectangle; a failed query yields parent 0 and also ends the loop.
    for (;;) {
        const QString tree = run(QStringLiteral("xwininfo"), {"-tree", "-id", hex(top)});
        const quint32 parent = idOf(tree, QStringLiteral("Parent window id"));
        if (parent == 0 || parent == idOf(tree, QStringLiteral("Root window id")))
            break;
        top = parent;
    }
    return client(top);
}

QRect XWindowTree::workArea()
{
    const QList<quint32> area = numbers(0, QStringLiteral("_NET_WORKAREA"));
    // Guards the indexing below; a shorter list gives a null rectangle.
    if (!QTest::qVerify(area.size() >= 4, "_NET_WORKAREA", "set by the window manager", __FILE__,
                        __LINE__))
        return QRect();
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QSize XWindowTree::screenSize()
{
    return geometry(run(QStringLiteral("xwininfo"), {"-root"})).size();
}

QList<quint32> XWindowTree::numbers(quint32 window, const QString &property)
{
    // As plain numbers, also for the icon, which xprop would otherwise draw; whole, however long.
    const QStringList where =
        window ? QStringList{"-id", hex(window)} : QStringList{QStringLiteral("-root")};
    // The format prints all values separated by commas, so "_NET_WORKAREA = 0, 27, 1920, 1053"
    // becomes the list 0, 27, 1920, 1053.
    const QString answer =
        run(QStringLiteral("xprop"), where + QStringList{"-len", "100000000", "-notype", "-f",
                                                         property, "32c", " = $0+\n", property});
    QList<quint32> values;
    // An absent property is reported without an equals sign and gives an empty list.
    const int equals = answer.indexOf('=');
    if (equals < 0)
        return values;
    for (const QString &value : answer.mid(equals + 1).split(',', Qt::SkipEmptyParts))
        values << value.trimmed().toUInt();
    return values;
}

// Leaves the format to xprop, which prints atoms by name. Unlike in numbers(), window 0 does not
// stand for the root.
QStringList XWindowTree::atoms(quint32 window, const QString &property)
{
    const QString answer = run(QStringLiteral("xprop"), {"-id", hex(window), "-notype", property});
    const int equals = answer.indexOf('=');
    QStringList names;
    if (equals < 0)
        return names;
    for (const QString &name : answer.mid(equals + 1).split(',', Qt::SkipEmptyParts))
        names << name.trimmed();
    return names;
}

} // namespace forms
