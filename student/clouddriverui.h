#ifndef STUDENT_CLOUDDRIVERUI_H
#define STUDENT_CLOUDDRIVERUI_H

#include "cloud/driverui.h"

// The cloud driver's windows: the progress form, shared with long work or
// its own, and the fatal box of an expired session. Installed when the
// application starts.
class TCloudDriverUi : public THttpIBase::DriverUi
{
public:
    QObject *sharedProgressForm() const override;
    bool offersCancel(const QObject *form) const override;
    QMetaObject::Connection connectCancel(QObject *form, QObject *receiver,
                                          const std::function<void()> &cancelled) const override;
    QObject *createProgressForm(const QString &message) const override;
    void rearm(QObject *form) const override;
    void show(QObject *form) const override;
    void hideNow(QObject *form) const override;
    void showFatalError(const QString &caption, const QString &text) const override;
};

#endif // STUDENT_CLOUDDRIVERUI_H
