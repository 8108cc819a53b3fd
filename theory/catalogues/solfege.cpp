/*
 * Turns one database row into a syllable, reading the columns by name so that their order does not
 * matter.
 */
#include "theory/catalogues/solfege.h"

#include <QSqlRecord>
#include <QVariant>

namespace {

// The hand-sign picture column; later pictures would take the next numbers.
constexpr int kSolfegeHandSignPicture = 1;

} // namespace

TSolfege TSolfege::fromRecord(const QSqlRecord &record)
{
    TSolfege solfege;
    solfege.number = record.value(QStringLiteral("SOLFEGE_NUM")).toInt();
    solfege.name = record.value(QStringLiteral("SOLFEGE_NAME")).toString();
    // A NULL here replaces the member's default of 1 with 0.
    solfege.scaleDegree = record.value(QStringLiteral("SCALE_DEGREE")).toInt();
    const QString pictureColumn = QStringLiteral("PIC_%1").arg(kSolfegeHandSignPicture);
    // The name built above is PIC_1.
    solfege.picture = record.value(pictureColumn).toByteArray();
    return solfege;
}
