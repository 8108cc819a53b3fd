#include "core/messageroutines.h"
#include "notation/layout/notationfonts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// Until the start-up sequence exists, the program opens a plain main window.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Korvel Software"));

    // Music cannot be shown without the music font; the program still runs.
    const QString fontError = initNotationFonts();
    if (!fontError.isEmpty())
        IMessageRoutines::showError(nullptr, QStringLiteral("Velmora"), fontError, false);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    auto *label = new QLabel(QStringLiteral("Velmora"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();

    return application.exec();
}
