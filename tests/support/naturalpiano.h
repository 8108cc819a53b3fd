#ifndef TESTS_SUPPORT_NATURALPIANO_H
#define TESTS_SUPPORT_NATURALPIANO_H

#include "drill/instruments/pianowidgetdesktop.h"

#include <QList>
#include <QPoint>

#include <memory>

// The desktop piano as the piano tests use it: a window of its own, laid
// out at the natural size of its key images (white keys 61 wide with a gap
// of one, 223 high; black keys 42 by 137), and the points and marks the
// tests read from it.
namespace NaturalPiano {

constexpr int keyPitch = 62;
constexpr int whiteKeyHeight = 223;
// Low on a key, below the black keys.
constexpr int lowY = 200;

// Registers the note-name type for the key signal's spies, then makes it.
std::unique_ptr<TPianoWidgetDesktop> make();
// The middle of the white key column, low on the key.
QPoint whiteColumn(int column);
// The marked keys' note numbers in mark order.
QList<int> markedKeys(const TPianoWidget &piano);

} // namespace NaturalPiano

#endif // TESTS_SUPPORT_NATURALPIANO_H
