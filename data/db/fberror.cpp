#include "data/db/fberror.h"

#include <ibase.h>

static_assert(sizeof(ISC_STATUS) == sizeof(std::intptr_t), "status vector element size");

TFbError::TFbError(const QString &operation, const QString &message)
    : m_text(operation + QLatin1Char('\n') + message), m_utf8(m_text.toUtf8())
{
}

TFbError TFbError::fromStatus(const QString &operation, const std::intptr_t *status)
{
    TFbError error;
    error.m_text = operation;
    char buffer[1024];
    const ISC_STATUS *vector = status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        error.m_text += QLatin1Char('\n') + QString::fromUtf8(buffer);
    if (status[0] == isc_arg_gds)
        error.m_engineCode = long(status[1]);
    // The codes after the first come between their arguments; a counted
    // string is the one argument of two elements.
    for (const ISC_STATUS *item = status; *item != isc_arg_end;
         item += *item == isc_arg_cstring ? 3 : 2) {
        if (*item == isc_arg_gds)
            error.m_engineCodes.append(long(item[1]));
    }
    error.m_sqlCode = int(isc_sqlcode(status));
    error.m_utf8 = error.m_text.toUtf8();
    return error;
}

bool TFbError::isDatabaseInUse() const
{
    return m_engineCodes.contains(long(isc_already_opened));
}

bool TFbError::isConnectionLost() const
{
    static const long lostCodes[] = {isc_network_error, isc_net_read_err,  isc_net_write_err,
                                     isc_lost_db_connection, isc_shutdown, isc_att_shutdown,
                                     isc_bad_db_handle};
    for (const long code : lostCodes) {
        if (m_engineCodes.contains(code))
            return true;
    }
    return false;
}

void TFbError::check(const QString &operation, const std::intptr_t *status)
{
    if (status[0] == isc_arg_gds && status[1] != 0)
        throw fromStatus(operation, status);
}
