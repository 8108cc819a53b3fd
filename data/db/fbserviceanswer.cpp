#include "data/db/fbserviceanswer.h"

#include "data/db/fberror.h"

#include <ibase.h>

TFbServiceAnswer::TFbServiceAnswer(const QString &operation, const char *buffer, int size)
{
    const auto *bytes = reinterpret_cast<const ISC_UCHAR *>(buffer);
    int at = 0;
    const auto need = [&](int count) {
        if (count < 0 || at + count > size)
            throw TFbError(operation, QStringLiteral("The service manager's answer is cut "
                                                     "short."));
    };
    for (;;) {
        need(1);
        const char tag = char(bytes[at++]);
        switch (tag) {
        case isc_info_end:
            return;
        case isc_info_truncated:
            truncated = true;
            return;
        case isc_info_data_not_ready:
        case isc_info_svc_timeout:
            notReady = true;
            break;
        case isc_info_svc_line:
        case isc_info_svc_to_eof: {
            need(2);
            const int length = int(isc_portable_integer(bytes + at, 2));
            at += 2;
            need(length);
            text.append(buffer + at, length);
            hasText = true;
            at += length;
            break;
        }
        case isc_info_svc_stdin:
            need(4);
            inputWanted = qint64(isc_portable_integer(bytes + at, 4));
            at += 4;
            break;
        default:
            throw TFbError(operation, QStringLiteral("The service manager's answer holds an "
                                                     "item it was not asked for."));
        }
    }
}
