#include "formtesting.h"

#include "form.h"

#include <QTest>

namespace forms {

bool showAndWait(Form &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool activateAndWait(Form &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void clickAt(Form &window, QPointF twips)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window.scale().toPixels(twips));
}

bool pressZoomKey(Form &window, Qt::Key key, int times)
{
    if (times > 0 && !activateAndWait(window))
        return false;
    for (int press = 0; press < times; ++press)
        QTest::keyClick(&window, key, Qt::ControlModifier);
    return true;
}

QTestData &newZoomRow(const char *name, double zoom)
{
    return QTest::addRow("%s at %d %%", name, qRound(zoom * 100)) << zoom;
}

} // namespace forms
