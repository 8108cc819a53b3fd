#include "theory/catalogues/scale.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

namespace {

constexpr int kScaleNoteDuration = 4;
// The melodic minor comes down as the natural minor: from the seventh below
// its top note to its first note.
const char *const kMelodicMinorDescent = "GFEDC<BA";

} // namespace

TScale::TScale() = default;

QString TScale::check(const QSqlDatabase &database) const
{
    if (name.isEmpty())
        return tr("Each scale must have a name!");
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, NOTES_MP, false);
    // An empty staff gives a bar's rest, which is no note either.
    if (firstSoundingNote(notes) < 0)
        return tr("The scale '%1' has no notes!").arg(name);
    if (!notesAscending(notes))
        return tr("Scales must be ascending only.  Please check this scale: %1").arg(name);
    const int maxLength = descriptionMaxLength(database);
    if (description.size() > maxLength)
        return tr("The scale '%1' description is too long - you have %2 characters too many.")
            .arg(name)
            .arg(description.size() - maxLength);
    return QString();
}

int TScale::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_NAME"));
}

int TScale::descriptionMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_DESC"));
}

QString TScale::nameOfKind(int kind) const
{
    switch (kind) {
    case StoredName:
        return untranslatedName;
    case UserName:
        return userName;
    default:
        return name;
    }
}

void TScale::setNameOfKind(int kind, const QString &text)
{
    switch (kind) {
    case ShownName:
        name = text;
        break;
    case StoredName:
        untranslatedName = text;
        break;
    case UserName:
        userName = text;
        break;
    default:
        break;
    }
}

QString TScale::displayName() const
{
    return userName.isEmpty() ? name : userName;
}

void TScale::noteList(QList<TMidiPlayNote> &out, int direction) const
{
    if (SCALE_NUM == MelodicMinorNumber) {
        // Every direction but ascending goes up and comes down again.
        const bool descends = direction != Ascending;
        parseMusicString(out, descends ? NOTES_MP + QLatin1String(kMelodicMinorDescent) : NOTES_MP,
                         true);
    } else {
        parseMusicString(out, NOTES_MP, true);
        if (direction == Descending)
            reverseNotes(out);
        else if (direction == UpAndDown)
            appendReturnNotes(out);
    }
    setTimedNoteDurations(out, kScaleNoteDuration);
}

TScaDeg TScale::solfegeDegree() const
{
    return TScaDeg(SOLFEGE_BASE_DEGREE, 0);
}

QString TScale::keyText() const
{
    return QString::number(SCALE_NUM);
}

QString TScale::tableName() const
{
    return QStringLiteral("C_SCALE");
}

void TScale::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("SCALE_NUM"), SCALE_NUM);
    if (keyOnly)
        return;
    const bool builtIn = isBuiltInNumber(SCALE_NUM);
    query.bindString(QStringLiteral("SCALE_NAME"),
                     builtIn ? storedFormOf(name, untranslatedName, ccScaleName) : name);
    query.bindString(QStringLiteral("SCALE_NAME_USER"), userName);
    query.bindString(QStringLiteral("NOTES_MP"), NOTES_MP);
    query.bindString(QStringLiteral("SCALE_DESC"),
                     builtIn ? storedFormOf(description, untranslatedDescription, ccScaleDesc)
                             : description);
    query.bindBool(QStringLiteral("EDITABLE"), EDITABLE);
    query.bindBool(QStringLiteral("ENHARMONIC_NOTE_ENTRY"), ENHARMONIC_NOTE_ENTRY);
    query.bindInt(QStringLiteral("SOLFEGE_BASE_DEGREE"), SOLFEGE_BASE_DEGREE);
    query.bindInt(QStringLiteral("TONALITY"), TONALITY);
}
