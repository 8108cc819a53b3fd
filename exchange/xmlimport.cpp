/*
 * Brings an exchange file or a transfer document into the connected database. LoadFile turns the
 * file into m_document; ImportDocument checks its root, version and product, hands the root's
 * children one by one to the course, dictionary, people and syllabus importers, and then runs the
 * fix-ups that need the rows in place. Those importers work on the same query, result and key
 * maps, so a key remapped by one can be looked up by another. The entry points that return a
 * QString wrap this in one transaction and turn an EXmlError into the message to show; an empty
 * string means success.
 */
#include "exchange/xmlimport.h"

#include "core/base/scrambler.h"
#include "core/messageroutines.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlfilters.h"
#include "data/settings/programsettings.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlresultstransfer.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>
#include <QWidget>

#include <cctype>

// The root's name tells what kind of file it is. It decides whether a course or test must be
// present and whether users and classes are taken, so a changed name also shuts out files already
// written with the old one.
const QString TXmlImport::courseRoot = QStringLiteral("KorvelCourse");
const QString TXmlImport::syllabusRoot = QStringLiteral("KorvelSyllabus");
const QString TXmlImport::testRoot = QStringLiteral("KorvelTest");
const QString TXmlImport::transferRoot = QStringLiteral("KorvelTransfer");

namespace {

constexpr int oldestConnectedVersion = 50;
constexpr int oldestFileVersion = 26;
constexpr int importAnimation = 0;
constexpr int importShowDelayMs = 500;

// The sibling products whose courses and tests carry their own topics.
bool checksProduct(int appNum)
{
    return appNum == 1 || appNum == 2;
}

// QT_TRANSLATE_NOOP only marks a text for the translators. The lookup happens here at run time and
// finds the translation only under the same context, TXmlImport.
QString driverText(const char *text)
{
    return QCoreApplication::translate("TXmlImport", text);
}

constexpr char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// A text in UTF-16 is left to the parser, which its byte-order mark tells.
bool startsAsUtf16(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QByteArray withoutUtf8ByteOrderMark(const QByteArray &bytes)
{
    // sizeof counts the closing zero byte too: 4 - 1 = 3 bytes are skipped.
    return bytes.startsWith(utf8ByteOrderMark) ? bytes.mid(int(sizeof(utf8ByteOrderMark)) - 1)
                                               : bytes;
}

// After a byte-order mark and blanks, the text opens a tag.
bool startsAsXml(const QByteArray &bytes)
{
    if (startsAsUtf16(bytes))
        return true;
    const QByteArray text = withoutUtf8ByteOrderMark(bytes);
    int at = 0;
    // The cast matters: std::isspace is undefined for the negative values a plain char can hold.
    // An empty or all-blank file runs to the end of the text and counts as not XML.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text.at(at))))
        ++at;
    return at < text.size() && text.at(at) == '<';
}

// An XML declaration that names the encoding, or a UTF-16 byte-order mark:
// the parser follows either.
bool declaresEncoding(const QByteArray &bytes)
{
    if (startsAsUtf16(bytes))
        return true;
    const QByteArray text = withoutUtf8ByteOrderMark(bytes);
    if (!text.startsWith("<?xml"))
        return false;
    // Only the declaration itself is searched, so the word "encoding" further down does not count.
    // A declaration that is never closed gives -1 and counts as naming none.
    const int end = text.indexOf("?>");
    return end > 0 && text.left(end).contains("encoding");
}

bool isUtf8(const QByteArray &bytes)
{
    // The state reports both kinds of damage: invalidChars for bytes that are not UTF-8, and
    // remainingChars for a sequence broken off at the end, such as a file whose last byte opens a
    // two-byte character.
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Whether the parser stopped at the last character of the text: the text
// ended before the document did.
bool endsAt(const QByteArray &bytes, int line, int column)
{
    QByteArray text = bytes;
    while (!text.isEmpty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.chop(1);
    const int lines = text.count('\n') + 1;
    const int lastLineLength = QString::fromUtf8(text.mid(text.lastIndexOf('\n') + 1)).size();
    return line > lines || (line == lines && column >= lastLineLength);
}

} // namespace

// Members are built in the order the header declares them, so m_rows and m_keys exist before the
// four importers that receive them. Keep that order when adding a member.
TXmlImport::TXmlImport(const QSqlDatabase &database, QObject *parent)
    : QObject(parent),
      m_query(database),
      m_parent(parent),
      m_rows(m_query, m_result),
      m_keys(m_query, m_result, m_rows),
      m_courses(*this, m_query, m_result, m_keys, m_rows),
      m_dictionary(*this, m_query, m_result, m_keys, m_rows),
      m_people(*this, m_query, m_result, m_keys, m_rows),
      m_syllabi(*this, m_query, m_result, m_keys, m_rows)
{
    m_connectedVersion = TDatabase::readDatabaseVersion(m_result, database);
    // Without a parent there is no progress task: m_task stays null, and ReportProgress only emits
    // its signal.
    if (!parent)
        return;
    m_task = std::make_unique<TLongRunningTask>(true, qobject_cast<QWidget *>(parent),
                                                tr("Importing"), true, importAnimation,
                                                importShowDelayMs);
}

TXmlImport::~TXmlImport()
{
    if (!m_task)
        return;
    if (TProgressForm *form = TLongRunningTask::sharedProgressForm)
        form->hideNow();
    // release() keeps the unique_ptr from deleting the task on the spot; deleteLater leaves that
    // to the event loop, after the calls now running have returned.
    m_task.release()->deleteLater();
}

void TXmlImport::LoadFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EXmlError(tr("LoadFile: Unable to open file"));
    // The file is read and decoded whole; the progress form repaints
    // between the steps.
    QCoreApplication::processEvents();
    QByteArray bytes = file.readAll();
    QCoreApplication::processEvents();
    // Has to be asked before the bytes are unscrambled, since that changes them in place. XML
    // begins with a tag, a blank or a byte-order mark, none of which is a hex digit, so the start
    // tells the two forms apart. The answer is kept for the wording of the error below.
    const bool scrambled = isHexDigitStart(bytes);
    if (scrambled)
        unscrambleHexBytes(bytes, exchangeScrambleKey());
    QCoreApplication::processEvents();
    // What can be told of a file that does not read says so: unscrambled
    // with the wrong key a file is noise, a plain file of something else
    // does not begin as XML, and a file of another encoding is not UTF-8.
    const QString unparsed = tr("LoadFile: Unable to parse XML");
    if (!startsAsXml(bytes))
        throw EXmlError(unparsed + QStringLiteral(": ")
                        + (scrambled ? tr("the file was written with another site's key, or it "
                                          "is not an exchange file")
                                     : tr("the file is not an exchange file")));
    if (!declaresEncoding(bytes) && !isUtf8(bytes))
        throw EXmlError(unparsed + QStringLiteral(": ")
                        + tr("the file is not UTF-8 text; it may have been saved in another "
                             "encoding, cut short or written with another site's key"));
    QString parserMessage;
    int line = 0;
    int column = 0;
    // The false turns namespace processing off, so element names stay as written in the file and
    // can be compared as plain text.
    if (!m_document.setContent(bytes, false, &parserMessage, &line, &column)) {
        if (endsAt(bytes, line, column))
            throw EXmlError(unparsed + QStringLiteral(": ") + tr("the file is cut short"));
        throw EXmlError(unparsed + QStringLiteral(": ")
                        + tr("%1 (line %2, column %3)")
                              .arg(parserMessage, QString::number(line), QString::number(column)));
    }
    QCoreApplication::processEvents();
}

// Loading comes before the transaction opens, so an unreadable file never touches the database.
QString TXmlImport::ImportExchangeFile(const QString &fileName, const QString &rootName)
{
    try {
        LoadFile(fileName);
    } catch (const EXmlError &error) {
        return importFailure(error, rootName);
    }
    return ImportExchangeDocument(rootName);
}

QString TXmlImport::ImportExchangeDocument(const QString &rootName)
{
    // A course import also takes a test file, but not the other way round: asked for testRoot, it
    // accepts testRoot alone.
    QStringList accepted{rootName};
    if (rootName == courseRoot)
        accepted << testRoot;
    try {
        beginImportTransaction();
        ImportDocument(accepted);
        commitImportTransaction();
    } catch (const EXmlError &error) {
        return importFailure(error, rootName);
    }
    return QString();
}

QString TXmlImport::importFailure(const EXmlError &error, const QString &rootName)
{
    // Dropping the transaction without a commit undoes the rows written so far. After a failed
    // LoadFile there is none, and the reset does nothing.
    m_transaction.reset();
    // Nothing of a failed import stays, so no key of it either.
    m_importedKey = noKey;
    QString message;
    switch (error.code()) {
    case EXmlError::Cancelled:
        return QStringLiteral("Import cancelled!");
    case EXmlError::WrongRoot:
        message = tr("The file that you are trying to import is not a valid %1 file.")
                      .arg(rootName);
        break;
    case EXmlError::VersionMismatch:
        message = tr("The file that you are trying to import was created with a different "
                     "database version to your own.  Please ensure that you are running "
                     "the latest version - it is available for download from %1.")
                      .arg(TProgramSettings::instance()->download_url)
                + QStringLiteral("\n\n")
                + tr("If you continue to receive this error, ensure that the person who "
                     "has exported the file has also updated to the latest version.");
        break;
    default:
        message = tr("There was an error when importing the file.");
        break;
    }
    return message + QStringLiteral("\n\n") + tr("Error: ") + error.message();
}

// The version, root and product checks run before the first row is written. checkNamedItem and the
// fix-ups come after the rows, so an error there leaves rows behind unless the transaction is
// rolled back; a caller that opens its own has to do that.
void TXmlImport::ImportDocument(const QStringList &acceptedRoots)
{
    m_importedKey = noKey;
    if (m_connectedVersion <= 0)
        throw EXmlError(tr("Unable to get DBVersion"));
    if (m_connectedVersion < oldestConnectedVersion)
        throw EXmlError(tr("Connected DBVersion %1 is too old").arg(m_connectedVersion));

    const QDomElement root = m_document.documentElement();
    m_rootName = root.nodeName();
    if (!acceptedRoots.contains(m_rootName))
        throw EXmlError(tr("XML has root node %1, expected %2")
                            .arg(m_rootName, acceptedRoots.join(tr(" or "))),
                        EXmlError::WrongRoot);

    bool isNumber = false;
    // A missing attribute reads as "0" and text that is no number becomes 0, so both end in the
    // version error below.
    m_fileVersion = root.attribute(QStringLiteral("DBVersion"), QStringLiteral("0"))
                        .toInt(&isNumber);
    if (!isNumber)
        m_fileVersion = 0;
    // Both ends are accepted: with a connected version of 52, files of version 26 to 52 pass,
    // while 25 and 53 are refused.
    if (m_fileVersion < oldestFileVersion || m_fileVersion > m_connectedVersion)
        throw EXmlError(tr("XML has incompatible DB version %1, expected %2")
                            .arg(m_fileVersion)
                            .arg(m_connectedVersion),
                        EXmlError::VersionMismatch);

    ReportProgress(tr("Importing %1 version %2 into database version %3")
                       .arg(m_rootName)
                       .arg(m_fileVersion)
                       .arg(m_connectedVersion));
    checkProduct(root);

    // Document order counts: keys mapped for one child are there for the children after it, not
    // for those before.
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling())
        ImportTopNode(child.toElement());
    checkNamedItem(root);
    m_people.UpdateClassSyllabus();
    m_syllabi.UpdatePultapAccuracy();
    m_syllabi.UpdateTuplets();
}

// A course or test file holds the course or test it is named for: without
// it the file would bring only the syllabi and dictionary rows that one
// needs, and the import would seem to have worked. (A syllabus file of
// dictionary rows alone brings them on their own.)
void TXmlImport::checkNamedItem(const QDomElement &root) const
{
    if (m_rootName != courseRoot && m_rootName != testRoot)
        return;
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("G_COURSE")
            || child.tagName() == QLatin1String("G_TEST"))
            return;
    }
    throw EXmlError((m_rootName == testRoot
                         ? tr("The file's element '%1' (line %2) holds no 'G_COURSE' element: a "
                              "test file brings the test it is named for.")
                         : tr("The file's element '%1' (line %2) holds no 'G_COURSE' element: a "
                              "course file brings the course it is named for."))
                        .arg(m_rootName)
                        .arg(root.lineNumber()));
}

void TXmlImport::checkProduct(const QDomElement &root) const
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const int appNum = settings->appNum();
    if (!checksProduct(appNum))
        return;
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        const QString tag = element.tagName();
        if (tag != QLatin1String("G_COURSE") && tag != QLatin1String("G_TEST"))
            continue;
        bool isNumber = false;
        // An APP_NUM that is absent or not a number is let through, as is the running program's
        // own. In program 1 an element with APP_NUM 2 stops the import, before any row is written.
        const int fileApp = element.attribute(QStringLiteral("APP_NUM")).toInt(&isNumber);
        if (!isNumber || fileApp == appNum)
            continue;
        // A G_COURSE whose COURSE_TYPE is 1, the value of testCourseType, is a test and gets the
        // test wording, as a G_TEST does. Without the attribute it counts as a course.
        const bool isCourse = tag == QLatin1String("G_COURSE")
                              && element.attribute(QStringLiteral("COURSE_TYPE")) != QLatin1String("1");
        const char *text = isCourse
            ? QT_TRANSLATE_NOOP("TXmlImport",
                                "The Course that you are wanting to import uses topics from %2, "
                                "which are not in this program %1.  Please import it using %2.")
            : QT_TRANSLATE_NOOP("TXmlImport",
                                "The Test that you are wanting to import uses topics from %2, "
                                "which are not in this program %1.  Please import it using %2.");
        throw EXmlError(driverText(text).arg(settings->appName(),
                                             TProgramSettings::appNameOf(fileApp)));
    }
}

void TXmlImport::ImportTopNode(const QDomElement &node)
{
    // The copy is only a handle to the same node, so what is changed through it changes m_document
    // as well.
    QDomElement element = node;
    // An element that no branch takes fails the whole import instead of being skipped, and so do
    // CLASSES and USERS under any root but transferRoot. Of several stored keys the last one
    // stays: a syllabus stored as 12 followed by a course stored as 7 leaves 7, while a step that
    // returns noKey changes nothing.
    const QString name = node.nodeName();
    if (name == QLatin1String("C_CHORD"))
        m_dictionary.InputChord(element);
    else if (name == QLatin1String("C_SCALE"))
        m_dictionary.ImportScale(element);
    else if (name == QLatin1String("C_CONCEPT"))
        m_dictionary.InputConcept(element);
    else if (name == QLatin1String("C_TERM"))
        m_dictionary.InputTerm(element);
    else if (name == QLatin1String("C_CHORDSCALE_RELATION"))
        m_dictionary.InputChordScale(element);
    else if (name == QLatin1String("G_DRILL_OPTIONS"))
        m_dictionary.InputDrillOptions(element);
    // Users and classes, with their access levels and passwords, come only
    // with the transfer of a whole installation.
    else if (name == QLatin1String("CLASSES") && m_rootName == transferRoot)
        m_people.ImportClasses(element);
    else if (name == QLatin1String("USERS") && m_rootName == transferRoot)
        m_people.ImportUsers(element);
    else if (name == QLatin1String("G_SYLLABUS"))
        keepImportedKey(m_syllabi.ImportSyllabus(element));
    else if (name == QLatin1String("G_COURSE"))
        keepImportedKey(m_courses.ImportTest(element));
    else if (name == QLatin1String("G_TEST"))
        keepImportedKey(m_courses.ImportTest35(element));
    else
        throw EXmlError(tr("Unknown top node '%1'").arg(name));
}

QString TXmlImport::TransferXml(const QDomDocument &document)
{
    setDocument(document);
    try {
        beginImportTransaction();
        // Clearing belongs inside the transaction: if the import then fails, the rollback brings
        // the old users, classes, syllabi and courses back.
        ClearUserData();
        ImportDocument({transferRoot});
        commitImportTransaction();
    } catch (const EXmlError &error) {
        m_transaction.reset();
        return tr("There was an error during transfer xml:") + QStringLiteral("\n\n")
               + tr("Error: ") + error.message();
    }
    return QString();
}

QString TXmlImport::TransferResults(const QSqlDatabase &oldDatabase)
{
    try {
        beginImportTransaction();
        // The transfer gets this importer's m_keys, the maps from old to new numbers that
        // TransferXml filled. A fresh importer would have nothing to match the old results with.
        TXmlResultsTransfer transfer(m_query, m_result, m_keys,
                                     [this](const QString &text) { ReportProgress(text); });
        transfer.TransferTestResults35(oldDatabase);
        transfer.TransferPracticeResults35(oldDatabase);
        commitImportTransaction();
    } catch (const EXmlError &error) {
        m_transaction.reset();
        return tr("There was an error during transfer results:") + QStringLiteral("\n\n")
               + tr("Error: ") + error.message();
    }
    return QString();
}


void TXmlImport::beginImportTransaction()
{
    // A transaction already held by this importer is kept, not nested.
    if (m_transaction)
        return;
    m_transaction = std::make_unique<TDbTransaction>(m_query.database());
    if (!m_transaction->hasBegun()) {
        // Nothing has begun, so there is nothing to store; the call passes m_result along, and the
        // error thrown below carries it. The reset lets a later call try again.
        m_transaction->commit(m_result);
        m_transaction.reset();
        throw EXmlError(tr("Unable to begin the import"), m_result);
    }
}

void TXmlImport::commitImportTransaction()
{
    // Needs a transaction from beginImportTransaction. The outcome is kept first, because the
    // object is dropped in either case, before a failure is thrown.
    const bool committed = m_transaction->commit(m_result);
    m_transaction.reset();
    if (!committed)
        throw EXmlError(tr("Unable to commit the import"), m_result);
}

void TXmlImport::ReportProgress(const QString &text)
{
    if (m_task)
        m_task->setProgressMessage(text);
    emit importMessage(text);
}

bool TXmlImport::AskQuestion(const QString &caption, const QString &text,
                             QMessageBox::StandardButton defaultButton)
{
    if (m_unattended)
        return false;
    // The progress form is put away while the box is open and comes back after either answer.
    // m_parent is a QPointer, so a parent destroyed in the meantime gives a box without a parent,
    // not a dangling pointer.
    TProgressForm *form = TLongRunningTask::sharedProgressForm;
    if (form)
        form->hideNow();
    const bool yes = IMessageRoutines::question(qobject_cast<QWidget *>(m_parent.data()),
                                                caption, text, defaultButton);
    if (form)
        form->show();
    return yes;
}

void TXmlImport::ThrowCancelled() const
{
    throw EXmlError(tr("Cancelled by user"), EXmlError::Cancelled);
}

void TXmlImport::MoveAttribute(QDomElement &from, QDomElement &to, const QString &name)
{
    // Reading, removing and then setting keeps the value even when both elements are the same
    // node. An absent attribute arrives as an empty one, and a value the target already had is
    // replaced.
    const QString text = from.attribute(name);
    from.removeAttribute(name);
    to.setAttribute(name, text);
}

void TXmlImport::ClearZeroAttribute(QDomElement &element, const QString &name)
{
    // The comparison is on the exact text, so "00" stays. An absent attribute reads as empty and
    // is not added.
    if (element.attribute(name) == QLatin1String("0"))
        element.setAttribute(name, QString());
}

void TXmlImport::ClearTable(const QString &table, const QString &keyColumn)
{
    ReportProgress(tr("Clearing table %1").arg(table));
    // There is no blank after "where", so the filter text has to begin with one. The filter limits
    // the delete to custom numbers; rows outside it stay.
    const QString sql = QStringLiteral("delete from %1 where%2")
                            .arg(table, customNumberFilter(keyColumn));
    if (!m_query.exec(m_result, sql))
        throw EXmlError(tr("Unable to delete user records from %1").arg(table), m_result);
}

// Opens no transaction of its own. The first table that fails throws, and only the caller's
// rollback restores the tables cleared before it.
void TXmlImport::ClearUserData()
{
    ClearTable(QStringLiteral("G_USER"), QStringLiteral("USER_NUM"));
    ClearTable(QStringLiteral("G_CLASS"), QStringLiteral("CLASS_NUM"));
    ClearTable(QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_NUM"));
    ClearTable(QStringLiteral("G_COURSE"), QStringLiteral("COURSE_NUM"));
}

// In the first four tables only custom numbers count, so a database with nothing but built-in
// syllabi and courses is empty. In the last three any row counts: a single one in G_STATS is
// enough to make the answer false. The first table with such a row ends the search.
bool TXmlImport::IsUserDataEmpty(const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return !CustomRowsExist(query, QStringLiteral("G_USER"), QStringLiteral("USER_NUM"))
           && !CustomRowsExist(query, QStringLiteral("G_CLASS"), QStringLiteral("CLASS_NUM"))
           && !CustomRowsExist(query, QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_NUM"))
           && !CustomRowsExist(query, QStringLiteral("G_COURSE"), QStringLiteral("COURSE_NUM"))
           && !RowsExist(query, QStringLiteral("G_COURSE_RESULT"), QStringLiteral("USER_NUM"))
           && !RowsExist(query, QStringLiteral("G_STATS"), QStringLiteral("USER_NUM"))
           && !RowsExist(query, QStringLiteral("G_PROGRESS"), QStringLiteral("USER_NUM"));
}

// Fetches at most one row, since only its presence matters and not the count.
bool TXmlImport::CustomRowsExist(TSqlQuery &query, const QString &table, const QString &column)
{
    TTaskResult result;
    return query.exec(result, QStringLiteral("select %1 from %2 where%3")
                                  .arg(column, table, customNumberFilter(column)))
           && query.next();
}

// Has no number filter, unlike CustomRowsExist; the column merely gives the select something to
// return.
bool TXmlImport::RowsExist(TSqlQuery &query, const QString &table, const QString &column)
{
    TTaskResult result;
    return query.exec(result, QStringLiteral("select %1 from %2").arg(column, table))
           && query.next();
}
