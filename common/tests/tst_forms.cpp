#include "demotest.h"
class T : public QObject {
    Q_OBJECT
};
DEMO_TEST_MAIN(T)
#include "tst_forms.moc"
