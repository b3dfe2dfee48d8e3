#include "demoapplication.h"
#include "movingcaptionwindow.h"

int main(int argc, char **argv)
{
    forms::DemoApplication app(argc, argv);
    MovingCaptionWindow window;
    window.show();
    return app.exec();
}
