/*
 * Answers what one program entry permits, by named flags and by lists of allowed numbers. A flag
 * is found by position: the index of its attribute in CloudProtocol::programFlags selects the
 * member in permissionMembers. The allows functions test a single number, while the filter
 * functions express the lists as SQL conditions.
 */
#include "cloud/cloudprogramentry.h"

#include "cloud/cloudprotocol.h"
#include "core/base/numberhelpers.h"
#include "data/db/sqlfilters.h"

namespace {

using Entry = TCloudProgramEntry;

// Returns a fragment to append to an existing condition, or nothing without content packs. With 3
// and 7 allowed, a row passes if it meets the custom number filter or its column is 3 or 7.
QString programEntryFilterSql(const QString &packs, const QString &column,
                              const QVector<int> &allowed)
{
    if (packs.isEmpty())
        return QString();
    QString sql = QLatin1String(" and (") + customNumberFilter(column);
    // An empty list is skipped, since "in ()" is not valid in standard SQL.
    if (!allowed.isEmpty())
        sql += QStringLiteral(" or %1 in (%2) ").arg(column, intVectorToString(allowed));
    return sql + QLatin1Char(')');
}

// A restricted entry with an empty list allows nothing; an unrestricted one allows any number.
bool programEntryAllows(bool restricted, const QVector<int> &allowed, int number)
{
    return !restricted || allowed.contains(number);
}

} // namespace

// The order must match programFlags entry by entry; inserting in one alone shifts every later
// permission.
const std::array<bool Entry::*, Entry::permissionFlagCount> Entry::permissionMembers = {
    &Entry::checkres_practise,
    &Entry::checkres_test,
    &Entry::checkres_course,
    &Entry::show_testres_completion,
    &Entry::custom_courses,
    &Entry::custom_levels,
    &Entry::custom_syllabi,
    &Entry::custom_tests,
    &Entry::show_courses,
    &Entry::show_help,
    &Entry::show_lessons,
    &Entry::show_tests,
    &Entry::show_reports,
    &Entry::show_messages,
    &Entry::show_notation_editor,
    &Entry::show_library,
    &Entry::user_start_test,
    &Entry::user_start_course,
    &Entry::library_import_all,
    &Entry::library_import_audio,
    &Entry::library_import_image,
    &Entry::library_import_notation,
    &Entry::library_import_midi,
    &Entry::library_create_notation,
    &Entry::library_create_extract_audio,
    &Entry::library_create_extract_notation,
    &Entry::question_create_all,
    &Entry::question_create_multi,
    &Entry::question_create_notation,
    &Entry::question_create_tapping,
};

void TCloudProgramEntry::setAllowedLanguages(const QString &text)
{
    allowedLanguages.clear();
    // "en, de,,fr" gives en, de and fr; an empty text leaves the list empty.
    for (const QString &item : text.split(QLatin1Char(','))) {
        const QString code = item.trimmed();
        if (!code.isEmpty())
            allowedLanguages.append(code);
    }
}

// The pointer leads into this entry, so it must not be kept once the entry is moved or destroyed.
// Unknown names give null.
bool *TCloudProgramEntry::permissionFlag(const QString &attribute)
{
    const int index = CloudProtocol::programFlags.indexOf(attribute);
    if (index < 0 || index >= permissionFlagCount)
        return nullptr;
    return &(this->*permissionMembers.at(size_t(index)));
}

bool TCloudProgramEntry::permission(const QString &attribute) const
{
    const int index = CloudProtocol::programFlags.indexOf(attribute);
    // An unknown attribute reads as not permitted.
    return index >= 0 && index < permissionFlagCount && this->*permissionMembers.at(size_t(index));
}

bool TCloudProgramEntry::allowsCourse(int number) const
{
    return programEntryAllows(restrictsCourses(), allowedCourses, number);
}

bool TCloudProgramEntry::allowsSyllabus(int number) const
{
    return programEntryAllows(restrictsSyllabi(), allowedSyllabi, number);
}

bool TCloudProgramEntry::allowsTest(int number) const
{
    return programEntryAllows(restrictsTests(), allowedTests, number);
}

QString TCloudProgramEntry::courseFilterSql(const QString &column) const
{
    return programEntryFilterSql(contentPackNames, column, allowedCourses);
}

QString TCloudProgramEntry::syllabusFilterSql(const QString &column) const
{
    return programEntryFilterSql(contentPackNames, column, allowedSyllabi);
}

QString TCloudProgramEntry::testFilterSql(const QString &column) const
{
    return programEntryFilterSql(contentPackNames, column, allowedTests);
}

bool TCloudProgramEntry::canImportLibraryMedia() const
{
    // One flag is enough, be it the general one or that of a single media type.
    return library_import_all || library_import_audio || library_import_image
           || library_import_midi || library_import_notation;
}

bool TCloudProgramEntry::canCreateQuestions() const
{
    return question_create_all || question_create_multi || question_create_notation
           || question_create_tapping;
}
