// Lets the catalogues read their stored notation through the score.

#include "notation/model/notationscore.h"
#include "theory/catalogues/notationpartcounter.h"

namespace {

// A zip archive begins with these two bytes, which tells compressed MusicXML from plain text.
const QByteArray zipMagic = QByteArrayLiteral("PK");

QString scorePartCount(const QByteArray &notation, int &partCount)
{
    TNotationScore score;
    const TKey noKey(TTonalityClass::tonNone, TKeySignature());
    const QString error = notation.startsWith(zipMagic)
        ? score.readCompressedMusicXmlData(notation, noKey)
        : score.readMusicXmlData(notation, noKey);
    // On an error the caller's partCount keeps its old value.
    if (error.isEmpty())
        partCount = score.partCount();
    return error;
}

void installScorePartCounter()
{
    installNotationPartCounter(scorePartCount);
}

} // namespace

// Qt runs this while the QCoreApplication is constructed, so nothing calls it by name.
Q_COREAPP_STARTUP_FUNCTION(installScorePartCounter)
