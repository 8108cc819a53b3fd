// A whole user import file as a teacher's spreadsheet writes it: read,
// header parsed and every data line taken apart with the import's rules,
// without a database. What passes has a login and a password within their
// limits, in the forms the import stores.

#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/session/userimport.h"
#include "data/settings/programsettings.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFuzzFolder folder;
    const QString path = folder.write(QStringLiteral("users.csv"), TFuzzInput(data, size).bytes());
    TUserImport import;
    TTaskResult result;
    if (!import.readFile(result, path))
        return 0;
    const QString headerMessage = import.parseHeader();
    fuzzCheck(import.headerLabels().count() == import.columns.count(),
              "one name per header column");
    if (!headerMessage.isEmpty())
        return 0;

    constexpr int limit = 12;
    import.maxLengths.fill(limit);
    static const TProgramSettings settings;
    QList<TUserImport::Line> parsed;
    const QString message = import.parseLines(parsed, settings);
    fuzzCheck(message.isEmpty() || message.startsWith(QLatin1String("Line ")),
              "a failing line is named");
    for (const TUserImport::Line &line : qAsConst(parsed)) {
        const QString &login = line.texts[TUserImport::LoginName];
        const QString &password = line.texts[TUserImport::Password];
        fuzzCheck(!login.isEmpty() && !password.isEmpty(), "login and password are given");
        fuzzCheck(login == login.toUpper(), "the login is stored in upper case");
        fuzzCheck(login.length() <= limit && password.length() <= limit,
                  "values keep their limits");
        fuzzCheck(TUser::passwordProblems(password, settings).isEmpty(),
                  "passwords follow the rules");
    }
    return 0;
}
