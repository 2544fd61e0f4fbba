// The floor for bench_startup: the smallest Qt Widgets program that maps one window of a
// given size, with one label of text when a text is given.
// Usage: bare_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int width = arguments.value(1).toInt();
    const int height = arguments.value(2).toInt();
    if (width <= 0 || height <= 0)
        return EXIT_FAILURE;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(width, height);
    if (arguments.size() > 3) {
        auto *label = new QLabel(arguments.at(3), &window);
        label->move(8, 8);
    }
    window.show();
    return app.exec();
}
