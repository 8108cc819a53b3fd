#include "data/db/fboperationcancel.h"

#include "data/db/databaseconstants.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <ibase.h>

TFbOperationCancel::TFbOperationCancel(const QSqlDatabase &database)
{
    // The driver's handle is the attachment's client handle.
    if (database.isOpen() && database.driverName() == firebirdDriverName)
        m_handle = database.driver()->handle().value<isc_db_handle>();
}

bool TFbOperationCancel::cancel() const
{
    return send(fb_cancel_raise);
}

void TFbOperationCancel::clear() const
{
    // Disabling drops a pending cancel; enabling lets the next one through.
    send(fb_cancel_disable);
    send(fb_cancel_enable);
}

bool TFbOperationCancel::send(unsigned short option) const
{
    if (!isValid())
        return false;
    ISC_STATUS_ARRAY status = {};
    isc_db_handle handle = m_handle;
    fb_cancel_operation(status, &handle, option);
    return status[1] == 0;
}
