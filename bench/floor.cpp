#include <QGuiApplication>
#include <QQmlApplicationEngine>

// An empty Qt Quick window of the stage's size: what any app on this stack costs at the least.
int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 770; height: 1024; visible: true }");
    return QGuiApplication::exec();
}
