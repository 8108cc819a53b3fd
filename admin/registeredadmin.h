#ifndef ADMIN_REGISTEREDADMIN_H
#define ADMIN_REGISTEREDADMIN_H

#include <QtGlobal>

class QObject;
class QWidget;
class TAdminForm;

// The registration of one administration form class under its admin key.
// Each form's source file declares one static object of a subclass; its
// constructor enters it in the administration catalogue, where the first
// registration of a key wins. Registrations live until the process ends.
class TRegisteredAdmin
{
    Q_DISABLE_COPY(TRegisteredAdmin)

public:
    TRegisteredAdmin(int adminKey, int value);
    virtual ~TRegisteredAdmin();

    // A new form of the registered class under this registration's key; the
    // caller owns it.
    virtual TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) = 0;

    int value = 0;
    int adminKey = 0;
};

// A new form of the first registration of the key (the caller owns it), or
// null when no form is registered under the key.
TAdminForm *createAdminForm(int adminKey, int subMode, int courseNum, QObject *owner,
                            QWidget *parent);

#endif // ADMIN_REGISTEREDADMIN_H
