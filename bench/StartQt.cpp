// The start-up baseline: a process that only starts Qt's widget application.

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return 0;
}
