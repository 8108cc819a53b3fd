/*
 * Lays the keyboard out for the current device kind and keeps the marked keys in view.
 * updateLayout() sets the gap, labels and images, then fixes the size from the key metrics; a
 * changed size comes back through resizeEvent(), which scrolls again. keyX() works from the same
 * metrics and gives scrollToMarks() its positions.
 */
#include "drill/instruments/pianowidgetmobile.h"

#include "core/skinning.h"

#include <QScrollArea>

namespace {

constexpr int kMobilePianoSmallDeviceKind = 1;
constexpr int kMobilePianoSmallKeyGap = 1;
constexpr int kMobilePianoSmallLabelSize = 10;
// Every other kind lays out as kind 2.
constexpr int kMobilePianoKeyGap = 2;
constexpr int kMobilePianoLabelSize = 20;
constexpr int kMobilePianoVerticalMargin = 50;

const char *const kMobilePianoKeyImageFiles[] = {":/images/pianoblack_touch.png", ":/images/pianoblack.png",
                                      ":/images/pianowhite_touch.png", ":/images/pianowhite.png"};

} // namespace

TPianoWidgetMobile::TPianoWidgetMobile(QWidget *parent, Qt::WindowFlags flags)
    : TPianoWidget(parent, flags)
{
    setStyleSheet(QStringLiteral("background-color: black;"));
    connect(TSkinning::instance(), &TSkinning::skinChanged, this, &TPianoWidgetMobile::updateLayout);
    // skinChanged reports later changes, so the first layout is made here.
    updateLayout();
}

void TPianoWidgetMobile::updateLayout()
{
    const bool small = TSkinning::instance()->deviceKind() == kMobilePianoSmallDeviceKind;
    setKeyGap(small ? kMobilePianoSmallKeyGap : kMobilePianoKeyGap);
    setLabelPixelSize(small ? kMobilePianoSmallLabelSize : kMobilePianoLabelSize);
    QImage images[KeyImageCount];
    for (int i = 0; i < KeyImageCount; ++i)
        images[i] = QImage(QString::fromLatin1(kMobilePianoKeyImageFiles[i]));
    setKeyImages(images);
    setFixedSize(whiteKeyCount() * whiteKeyPitch(), whiteKeyHeight());
}

int TPianoWidgetMobile::keyX(int key) const
{
    if (key < lowestKey() || key > highestKey())
        return 0;
    // With a gap of 2, the white key of index 3 starts at 1 + 3 * pitch.
    const int border = keyGap() / 2 + whiteKeyIndex(key) * whiteKeyPitch();
    if (isWhiteKey(key))
        return border;
    // A black key hangs over the border right of the white key before it.
    return border + whiteKeyPitch() - blackKeyOffset(key);
}

void TPianoWidgetMobile::scrollToMarks()
{
    if (!m_scrollArea)
        return;
    int x = 0;
    if (marks().isEmpty()) {
        x = keyX(lowestKey() + (highestKey() - lowestKey()) / 2);
    } else if (marks().size() == 1) {
        x = keyX(marks().first().midiNote);
    } else {
        int low = highestKey();
        int high = lowestKey();
        for (const TPianoKey &mark : marks()) {
            low = qMin(low, mark.midiNote);
            high = qMax(high, mark.midiNote);
        }
        const int x1 = keyX(low);
        const int x2 = keyX(high);
        // Marks whose left edges lie within one view width are centred on their midpoint,
        // otherwise the lowest one wins: in a view 400 wide, 100 and 400 give 250, but 100 and 600
        // give 100.
        x = x2 - x1 <= m_scrollArea->width() ? (x1 + x2) / 2 : x1;
    }
    // A margin of half the view width puts x in the middle, as far as the scroll range allows.
    m_scrollArea->ensureVisible(x, height(), m_scrollArea->width() / 2, kMobilePianoVerticalMargin);
}

void TPianoWidgetMobile::resizeEvent(QResizeEvent *event)
{
    TPianoWidget::resizeEvent(event);
    scrollToMarks();
}
