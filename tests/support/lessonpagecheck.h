#ifndef TESTS_SUPPORT_LESSONPAGECHECK_H
#define TESTS_SUPPORT_LESSONPAGECHECK_H

#include "data/db/mappedresourcefile.h"
#include "support/seeddatabase.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

// What a lesson page of a packed lesson folder must be before a student
// sees it: every object element one the lesson viewer places (a known type,
// attributes written as the viewer reads them, a size no smaller than the
// widget needs, every other attribute setting a writable property of that
// widget), every catalogue number naming a seed row the widget has
// something to show for, every recording a play object names found in its
// table and sounding as stored, every note to its end (a cadence's
// notation and a jazz backing's chosen arrangement sounding at all), every
// score and picture the page names packed and readable, each score's bars
// filled and the whole score within its object.
class LessonPageCheck
{
public:
    // Registers the en-US lesson pack as the build packs it, makes a seed
    // copy and reads from it the rows the objects may name; empty on
    // success, else what failed.
    QString open();
    // The seed copy, once open.
    QSqlDatabase seed() const;

    // The faults of the page at the resource path (":/lessons/..."), one
    // line each; empty when it has none.
    QStringList faults(const QString &pagePath) const;

private:
    QString playObjectFault(const QString &blobType, const QString &blobName) const;

    TMappedResourceFile m_pack;
    std::unique_ptr<SeedDatabase> m_seed;
    // Per object type, the seed's numbers its numbers attribute may name.
    QHash<QString, QSet<int>> m_showable;
    QSet<int> m_extracts;
};

#endif // TESTS_SUPPORT_LESSONPAGECHECK_H
