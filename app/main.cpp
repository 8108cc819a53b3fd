#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// Until the start-up sequence exists, the program opens a plain main window.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Korvel Software"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    auto *label = new QLabel(QStringLiteral("Velmora"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();

    return application.exec();
}
