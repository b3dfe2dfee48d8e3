#include "demoapplication.h"
#include "flowchartwindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv);
    FlowchartWindow window;
    window.show();
    return app.exec();
}
