#ifndef TESTS_SUPPORT_MODALWIDGET_H
#define TESTS_SUPPORT_MODALWIDGET_H

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Stands in for the user at the next modal dialog or pop-up menu of class
// T: as soon as one is open, answer runs on it (and should close it). A
// dialog is answered once it is the active window, as a person answers
// what is on screen and has the keyboard; answering it a pass earlier or
// later of its event loop, as the machine's load decided, gave the answer
// two different starting states. A dialog that never comes is given up
// after five hundred ticks, so a test cannot wait forever. Call it before
// the code that opens the dialog:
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
        const bool lastTick = ++*waited > 500;
        T *found = qobject_cast<T *>(QApplication::activePopupWidget());
        const bool popup = found != nullptr;
        if (!popup)
            found = qobject_cast<T *>(QApplication::activeModalWidget());
        // A pop-up menu is never the active window.
        const bool ready = found && (popup || found->isActiveWindow());
        if (!ready && !lastTick)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!found) {
            qWarning("No modal %s came", T::staticMetaObject.className());
            return;
        }
        if (!ready)
            qWarning("Modal %s never became active", T::staticMetaObject.className());
        answer(found);
    });
    timer->start();
}

#endif // TESTS_SUPPORT_MODALWIDGET_H
