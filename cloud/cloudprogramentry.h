#ifndef CLOUD_CLOUDPROGRAMENTRY_H
#define CLOUD_CLOUDPROGRAMENTRY_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// One program's entry of a cloud login answer: the program number and what
// the school may use in it. A default entry (program -1) permits everything:
// every permission flag is on and no content pack restricts the lists.
class TCloudProgramEntry
{
public:
    static constexpr int permissionFlagCount = 30;

    // Splits at ",", trims each item and drops the empty ones.
    void setAllowedLanguages(const QString &text);
    bool hasAllowedLanguages() const { return !allowedLanguages.isEmpty(); }

    // The permission flag named by its attribute; null for another name.
    bool *permissionFlag(const QString &attribute);
    // The flag's value; false for a name that is not a permission flag.
    bool permission(const QString &attribute) const;

    // Content packs restrict the built-in courses, syllabi and tests to the
    // listed ones.
    bool restrictsCourses() const { return !contentPackNames.isEmpty(); }
    bool restrictsSyllabi() const { return !contentPackNames.isEmpty(); }
    bool restrictsTests() const { return !contentPackNames.isEmpty(); }
    bool allowsCourse(int number) const;
    bool allowsSyllabus(int number) const;
    bool allowsTest(int number) const;

    // Conditions to append to a WHERE clause that already has one: empty
    // without content packs, else the school's own rows and the listed
    // built-in ones. The column is the program's own, never outside text.
    QString courseFilterSql(const QString &column) const;
    QString syllabusFilterSql(const QString &column) const;
    QString testFilterSql(const QString &column) const;

    bool canImportLibraryMedia() const;
    bool canCreateQuestions() const;

    int programId = -1;
    QStringList allowedLanguages;

    bool checkres_practise = true;
    // Students may review their test results on the Home page.
    bool checkres_test = true;
    bool checkres_course = true;
    // A test's results form may be shown when the test ends.
    bool show_testres_completion = true;
    bool custom_courses = true;
    bool custom_levels = true;
    // The school's own syllabi may be used.
    bool custom_syllabi = true;
    bool custom_tests = true;
    bool show_courses = true;
    bool show_help = true;
    bool show_lessons = true;
    bool show_tests = true;
    bool show_reports = true;
    bool show_messages = true;
    bool show_notation_editor = true;
    bool show_library = true;
    bool user_start_test = true;
    bool user_start_course = true;
    bool library_import_all = true;
    bool library_import_audio = true;
    bool library_import_image = true;
    bool library_import_notation = true;
    bool library_import_midi = true;
    bool library_create_notation = true;
    bool library_create_extract_audio = true;
    bool library_create_extract_notation = true;
    bool question_create_all = true;
    bool question_create_multi = true;
    bool question_create_notation = true;
    bool question_create_tapping = true;

    QString contentPackNames;
    QVector<int> allowedCourses;
    QVector<int> allowedSyllabi;
    QVector<int> allowedTests;

    // Audio files may be imported into the media library; a value of the
    // settings file, not of the login answer.
    bool enable_audio_import = false;

private:
    // The flags in the order of the protocol's list of their names.
    static const std::array<bool TCloudProgramEntry::*, permissionFlagCount> permissionMembers;
};

#endif // CLOUD_CLOUDPROGRAMENTRY_H
