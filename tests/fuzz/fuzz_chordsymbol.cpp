// Chord symbol texts as teachers edit them in the chord dictionary and the
// drill options, measured and drawn as figured and as jazz symbols on a
// picture, centred and left-aligned. The input is one symbol text.

#include "drill/instruments/chordsymbolrenderer.h"
#include "fuzzinput.h"
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationchordmeasure.h"

#include <QApplication>
#include <QImage>

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    return instance;
}

constexpr int pictureWidth = 120;
constexpr int pictureHeight = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    initNotationFonts();
    const QString text = TFuzzInput(data, size).text();

    QImage picture(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    for (const bool jazz : {false, true}) {
        TChordSymbolRenderer measuring;
        const QSize size = measuring.draw(jazz, text, false, QRect(), false, QColor());
        fuzzCheck(size.width() >= 0 && size.height() > 0, "a symbol has a size");
        fuzzCheck(measureChordSymbol(text, jazz) == size.width(),
                  "the score measures as the renderer does");
        for (const bool leftAligned : {false, true}) {
            picture.fill(Qt::white);
            TChordSymbolRenderer drawing(&picture);
            fuzzCheck(drawing.draw(jazz, text, !leftAligned, picture.rect(), leftAligned,
                                   Qt::black) == size,
                      "drawing gives the measured size");
        }
    }
    return 0;
}
