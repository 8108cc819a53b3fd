// The demo school's kept logins as the file may hold them after any edit:
// every login read has a name and a password, neither with a blank.

#include "fuzzinput.h"
#include "server/demoschool.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QMap<QString, QString> logins = TDemoSchool::parseLogins(input.bytes());
    for (auto login = logins.cbegin(); login != logins.cend(); ++login) {
        const QString line = login.key() + login.value();
        if (login.key().isEmpty() || login.value().isEmpty() || line.contains(QLatin1Char(' '))
            || line.contains(QLatin1Char('\n')))
            std::abort();
    }
    return 0;
}
