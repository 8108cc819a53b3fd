/*
 * Makes the piano widget in its natural layout and converts between its keys and plain points and
 * numbers.
 */
#include "support/naturalpiano.h"

#include <QMetaType>

namespace NaturalPiano {

std::unique_ptr<TPianoWidgetDesktop> make()
{
    qRegisterMetaType<TNoteName>("TNoteName");
    auto piano = std::make_unique<TPianoWidgetDesktop>();
    piano->updateLayout(true);
    return piano;
}

QPoint whiteColumn(int column)
{
    // Columns count from zero: column 2 gives x = 2 * 62 + 31 = 155.
    return QPoint(column * keyPitch + keyPitch / 2, lowY);
}

QList<int> markedKeys(const TPianoWidget &piano)
{
    QList<int> keys;
    for (const TPianoKey &mark : piano.marks())
        keys.append(mark.midiNote);
    return keys;
}

} // namespace NaturalPiano
