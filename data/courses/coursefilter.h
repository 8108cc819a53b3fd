#ifndef DATA_COURSES_COURSEFILTER_H
#define DATA_COURSES_COURSEFILTER_H

#include <QString>

// Which courses, tests and lessons courses one list shows: by type, by
// origin (built-in or the school's own), by the viewer's country (tests
// only) and whether hidden ones stay out. TCourse::matchesFilter applies it.
class TCourseFilter
{
public:
    enum Origin { AnyOrigin = 0, BuiltInOnly = 1, OwnOnly = 2 };

    explicit TCourseFilter(const QString &countryCode) : country(countryCode) {}

    // Students of the products never see hidden courses; the administration
    // and the all-topics application do.
    void hideHiddenForApp();

    bool includeCourses = true;
    bool includeTests = true;
    bool includeLessons = false;
    int origin = AnyOrigin;
    bool ignoreCountries = true;
    bool hideHidden = false;
    // Compared without regard to letter case.
    QString country;
};

#endif // DATA_COURSES_COURSEFILTER_H
