// The kinds of file that can be imported into the library: the import
// dialog's filters and the kind of a file-name suffix.
#include "data/content/contentfile.h"

#include "sound/media/pcmsource.h"

#include <QHash>

namespace {

// These patterns feed the dialog's filters, while buildSuffixKinds lists the same suffixes without
// "*." for the lookup. A new format needs both, or the dialog offers a file whose kind is then
// unknown.
const QString imagePatterns =
    QStringLiteral("*.bmp *.gif *.ico *.jpg *.jpeg *.mng *.png *.tiff");
const QString midiPatterns = QStringLiteral("*.mid *.midi *.kar");
const QString notationPatterns = QStringLiteral("*.mxl *.korml *.xml");

const QString &soundPatterns()
{
    // Joined on the first call and kept, so it does not depend on the order in which static data
    // of other source files is initialised.
    static const QString patterns = TPcmSource::fileExtensions(true).join(QLatin1Char(' '));
    return patterns;
}

void addKind(QHash<QString, int> &kinds, const QStringList &suffixes, int kind)
{
    for (const QString &suffix : suffixes)
        kinds.insert(suffix, kind);
}

// Later entries replace earlier ones with the same suffix.
QHash<QString, int> buildSuffixKinds()
{
    QHash<QString, int> kinds;
    addKind(kinds, {QStringLiteral("mid"), QStringLiteral("midi"), QStringLiteral("kar")},
            TContentFile::KindMidi);
    // Comes after MIDI and before images and notation, so a suffix shared with the sound list
    // would count as audio over MIDI, but as image or notation over audio.
    addKind(kinds, TPcmSource::fileExtensions(false), TContentFile::KindAudio);
    addKind(kinds,
            {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("ico"),
             QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("mng"),
             QStringLiteral("png"), QStringLiteral("tiff")},
            TContentFile::KindImage);
    addKind(kinds, {QStringLiteral("mxl"), QStringLiteral("korml"), QStringLiteral("xml")},
            TContentFile::KindNotation);
    return kinds;
}

} // namespace

QStringList TContentFile::importFileFilters()
{
    const QChar space(QLatin1Char(' '));
    QStringList all;
    for (const QString &kind : {imagePatterns, midiPatterns, notationPatterns, soundPatterns()})
        all += kind.split(space, Qt::SkipEmptyParts);
    // Only the combined list is sorted; the filters of the single kinds keep the order of their
    // patterns.
    all.sort(Qt::CaseSensitive);
    return {tr("All supported files (%1)").arg(all.join(space)),
            tr("MIDI (%1)").arg(midiPatterns), tr("Sound (%1)").arg(soundPatterns()),
            tr("Image (%1)").arg(imagePatterns), tr("Notation (%1)").arg(notationPatterns)};
}

int TContentFile::kindForExtension(const QString &suffix)
{
    static const QHash<QString, int> kinds = buildSuffixKinds();
    // The keys are lower case, so "MID" is looked up as "mid" and gives KindMidi. An empty suffix
    // gives KindUnknown.
    return kinds.value(suffix.toLower(), KindUnknown);
}
