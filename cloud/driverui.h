#ifndef CLOUD_DRIVERUI_H
#define CLOUD_DRIVERUI_H

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace THttpIBase {

// What the cloud driver shows, reached through the screens: the progress
// windows and the fatal box of an expired session. The driver sits below
// the screens, so it holds the windows as plain objects and the screens
// install an implementation at start-up. While none is installed the
// driver shows no window, and an expired session ends the application
// without a box.
class DriverUi
{
public:
    virtual ~DriverUi() = default;

    // The shared progress window of long work; null while none exists.
    virtual QObject *sharedProgressForm() const = 0;
    // Whether that window shows a Cancel button, whose click then reaches
    // the driver through connectCancel.
    virtual bool offersCancel(const QObject *form) const = 0;
    // Calls cancelled in receiver's thread whenever the form's Cancel is
    // clicked, while both live; an invalid connection for another form.
    virtual QMetaObject::Connection connectCancel(QObject *form, QObject *receiver,
                                                  const std::function<void()> &cancelled) const = 0;
    // The driver's own window: no parent, the message, no Cancel button,
    // the cloud animation. The driver owns it.
    virtual QObject *createProgressForm(const QString &message) const = 0;
    // Allows showing again, clears a cancel and enables Cancel.
    virtual void rearm(QObject *form) const = 0;
    virtual void show(QObject *form) const = 0;
    // Cancels a pending delayed show and hides the window.
    virtual void hideNow(QObject *form) const = 0;
    // The fatal error box with no parent; the application closes after it.
    virtual void showFatalError(const QString &caption, const QString &text) const = 0;

    // The installed implementation, null while none is.
    static const DriverUi *installed();
    // Returns the implementation it replaces; the caller keeps ownership.
    static const DriverUi *install(const DriverUi *ui);
};

} // namespace THttpIBase

#endif // CLOUD_DRIVERUI_H
