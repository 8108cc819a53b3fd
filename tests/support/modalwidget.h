#ifndef TESTS_SUPPORT_MODALWIDGET_H
#define TESTS_SUPPORT_MODALWIDGET_H

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Stands in for the user at the next modal dialog or pop-up menu of class
// T: as soon as one is open, answer runs on it (and should close it). A
// dialog that never comes is given up after five seconds, so a test cannot
// wait forever. Call it before the code that opens the dialog:
//
//     onNextModal<QColorDialog>([](QColorDialog *dialog) { dialog->reject(); });
//     editor.pickColour();
template <class T>
void onNextModal(const std::function<void(T *)> &answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto *waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, answer] {
        QWidget *open = QApplication::activePopupWidget();
        if (!qobject_cast<T *>(open))
            open = QApplication::activeModalWidget();
        if (T *found = qobject_cast<T *>(open)) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            answer(found);
        } else if (++*waited > 500) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            qWarning("No modal %s came", T::staticMetaObject.className());
        }
    });
    timer->start();
}

#endif // TESTS_SUPPORT_MODALWIDGET_H
