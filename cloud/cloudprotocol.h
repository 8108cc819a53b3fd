#ifndef CLOUD_CLOUDPROTOCOL_H
#define CLOUD_CLOUDPROTOCOL_H

#include <QString>
#include <QStringList>

// The names of the cloud protocol that the driver and the service share:
// the protocol version, the endpoint, the operations (the roots of the
// request documents), the attributes of the request header and of the
// start answer, and the error codes that the service sends. Constants at
// namespace scope have internal linkage, so each source file holds its own
// copy.
namespace CloudProtocol {

const QString version = QStringLiteral("1023");
// The lowest version a start answer may carry.
const QString lowestStartVersion = QStringLiteral("1020");
const QString servicePath = QStringLiteral("/httpibase/");
const QString contentType = QStringLiteral("application/octet-stream");

// Operations
const QString startOperation = QStringLiteral("start");
const QString sqlOperation = QStringLiteral("sql");
const QString transactionOperation = QStringLiteral("transaction");
const QString topicLevelsOperation = QStringLiteral("topiclevels");
const QString readBatchOperation = QStringLiteral("readbatch");
const QString mediaUploadOperation = QStringLiteral("mediaupload");
const QString ltiResultOperation = QStringLiteral("ltiresult");
const QString changePasswordOperation = QStringLiteral("changepassword");
// The end of a session (logout, or the program's end): its identifier and
// media key are refused from then on. Answered alike whether or not the
// header named a live session.
const QString quitOperation = QStringLiteral("quit");
// One page of a select's rows: the statement as "sql" carries it, with the
// window's attributes below on the request and the answer.
const QString sqlPageOperation = QStringLiteral("sqlpage");
const QString responseSuffix = QStringLiteral("Response");
const QString errorRoot = QStringLiteral("error");

// The answer of a read batch: one child per statement, in the order sent,
// either the rows of a select in the select layout or an error element
// (type and text, as the root of an error answer). Statements past the
// answer's limit have no child.
const QString readBatchRowsElement = QStringLiteral("rows");

// The header of every request
const QString versionAttribute = QStringLiteral("version");
const QString schoolAttribute = QStringLiteral("school");
const QString programIdAttribute = QStringLiteral("programid");
const QString userNumAttribute = QStringLiteral("userNum");
const QString sessionIdAttribute = QStringLiteral("sessionId");

// The start request
const QString loginNameAttribute = QStringLiteral("loginName");
const QString passwordAttribute = QStringLiteral("password");
const QString loginTokenAttribute = QStringLiteral("loginToken");

// The page window: the number of rows before the page (from 0) and the
// most rows it holds; the answer repeats the first and tells whether rows
// follow the page.
const QString firstRowAttribute = QStringLiteral("firstrow");
const QString rowCountAttribute = QStringLiteral("rowcount");
const QString moreRowsAttribute = QStringLiteral("more");
// The most rows one page may ask for.
constexpr int largestPageRows = 10000;

// The start answer
const QString responseTimeoutAttribute = QStringLiteral("response_timeout_secs");
const QString mediaItemSizeLimitAttribute = QStringLiteral("media_item_size_limit");
const QString mediaItemSizeWarningLimitAttribute =
    QStringLiteral("media_item_size_warning_limit");
const QString programElement = QStringLiteral("program");

// The error answer: the code is its type, the message its text.
const QString errorTypeAttribute = QStringLiteral("type");
// The message of a code that carries no text of its own.
const QString emptyMessage = QStringLiteral("EMPTY");

// The permission flags of a program entry, each named by its attribute.
const QStringList programFlags = {
    QStringLiteral("checkres_practise"),
    QStringLiteral("checkres_test"),
    QStringLiteral("checkres_course"),
    QStringLiteral("show_testres_completion"),
    QStringLiteral("custom_courses"),
    QStringLiteral("custom_levels"),
    QStringLiteral("custom_syllabi"),
    QStringLiteral("custom_tests"),
    QStringLiteral("show_courses"),
    QStringLiteral("show_help"),
    QStringLiteral("show_lessons"),
    QStringLiteral("show_tests"),
    QStringLiteral("show_reports"),
    QStringLiteral("show_messages"),
    QStringLiteral("show_notation_editor"),
    QStringLiteral("show_library"),
    QStringLiteral("user_start_test"),
    QStringLiteral("user_start_course"),
    QStringLiteral("library_import_all"),
    QStringLiteral("library_import_audio"),
    QStringLiteral("library_import_image"),
    QStringLiteral("library_import_notation"),
    QStringLiteral("library_import_midi"),
    QStringLiteral("library_create_notation"),
    QStringLiteral("library_create_extract_audio"),
    QStringLiteral("library_create_extract_notation"),
    QStringLiteral("question_create_all"),
    QStringLiteral("question_create_multi"),
    QStringLiteral("question_create_notation"),
    QStringLiteral("question_create_tapping"),
};

// Error codes of the service's refusals, in the numbering of the task
// result's codes.
enum ErrorCode : int {
    UnansweredOperation = 6,
    UnknownSchool = 8,
    SchoolDisabled = 9,
    ProgramDisabled = 11,
    WrongLogin = 12,
    MalformedRequest = 16,
    SchoolUnavailable = 18,
    NotAuthorised = 21,
    SessionTimeout = 24,
    StudentLoginsDisabled = 25,
    LoginDisabled = 28,
    LoginDisabledByOffice = 29,
};

} // namespace CloudProtocol

#endif // CLOUD_CLOUDPROTOCOL_H
