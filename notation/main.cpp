#include "demoapplication.h"
#include "notationwindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv);
    NotationWindow window;
    window.show();
    return app.exec();
}
