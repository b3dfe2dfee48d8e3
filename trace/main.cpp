#include "demoapplication.h"
#include "tracewindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv);
    TraceWindow window;
    window.show();
    return app.exec();
}
