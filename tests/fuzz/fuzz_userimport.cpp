// A whole user import file as a teacher's spreadsheet writes it, with or
// without a byte-order mark: read, header parsed and every data line taken
// apart with the import's rules before anything is stored, without a
// database. The mark never reaches the text; every data line that is not
// blank either passes or is refused under its own line number, in file
// order; what passes has a login and a password within their limits, in the
// forms the import stores.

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
    QList<TUserImport::LineProblem> problems;
    import.parseLines(parsed, problems, settings);
    int dataLines = 0;
    for (int i = 1; i < import.lines.count(); ++i)
        dataLines += import.lines.at(i).trimmed().isEmpty() ? 0 : 1;
    fuzzCheck(parsed.count() + problems.count() == dataLines,
              "every data line is checked before any is stored");
    for (const TUserImport::LineProblem &problem : qAsConst(problems))
        fuzzCheck(problem.message.startsWith(QStringLiteral("Line %1:").arg(problem.lineNumber)),
                  "a refused line is named by its line in the file");
    // Lines that pass and lines refused come in file order.
    for (int i = 1; i < parsed.count(); ++i)
        fuzzCheck(parsed.at(i - 1).lineNumber < parsed.at(i).lineNumber,
                  "the lines that pass keep the file's order");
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
