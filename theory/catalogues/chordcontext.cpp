#include "theory/catalogues/chordcontext.h"

QString TChordContext::degreeText() const
{
    QString text = QString::number(degree.scaleDegree);
    switch (degree.accidental) {
    case 2:
        text += QStringLiteral(" ##");
        break;
    case 1:
        text += QStringLiteral(" #");
        break;
    case -1:
        text += QStringLiteral(" b");
        break;
    case -2:
        text += QStringLiteral(" bb");
        break;
    default:
        break;
    }
    return text;
}
