// Lets the catalogues read their stored notation through the score.

#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "theory/catalogues/notationpartcounter.h"

namespace {

// Any stored form the score loads: MusicXML, plain or compressed, or the
// program's own document.
QString scorePartCount(const QByteArray &notation, int &partCount)
{
    TNotationScore score;
    const QString error = TNotationDocument::loadFromData(score, notation);
    if (error.isEmpty())
        partCount = score.partCount();
    return error;
}

void installScorePartCounter()
{
    installNotationPartCounter(scorePartCount);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installScorePartCounter)
