// A whole user import file as a teacher's spreadsheet writes it, with or
// without a byte-order mark: read, header parsed and every data line taken
// apart with the import's rules before anything is stored, without a
// database. The mark never reaches the text; a refusal names its line, and
// only when the lines before it passed; what passes has a login and a
// password within their limits, in the forms the import stores, one record
// per data line that is not blank.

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
    fuzzCheck(!import.lines.first().startsWith(QChar(0xFEFF)),
              "the byte-order mark is not read as text");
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
    int dataLines = 0;
    for (int i = 1; i < import.lines.count(); ++i)
        dataLines += import.lines.at(i).trimmed().isEmpty() ? 0 : 1;
    fuzzCheck(!message.isEmpty() || parsed.count() == dataLines,
              "every data line is checked before any is stored");
    if (!message.isEmpty()) {
        // The refused line follows the lines that passed.
        const int named = message.mid(5, message.indexOf(QLatin1Char(':')) - 5).toInt();
        fuzzCheck(named > (parsed.isEmpty() ? 1 : parsed.last().lineNumber),
                  "the refused line comes after those that passed");
    }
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
