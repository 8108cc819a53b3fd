/*
 * Shows one section of a result as a grid whose parts stay hidden until they are filled. The
 * constructor creates each part once and ends with clear. The setters then show their part, and
 * those for text, image and notation also give its row a stretch, whose sum tells a caller how
 * much room the section wants. To reuse a section, call clear first: the setters ignore empty
 * input and would leave the former part showing.
 */
#include "student/generictopicresultgroup.h"

#include "core/base/boundedimagereader.h"
#include "notation/view/notation.h"
#include "student/playcontrols.h"
#include "widgets/labelwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr QSize resultGroupSize(131, 118);
constexpr int resultGroupTextStretch = 40;
constexpr int resultGroupImageMinimumHeight = 100;
enum ResultGroupRow { resultGroupTextRow = 0, resultGroupImageRow = 1, resultGroupNotationRow = 2 };

// The context of the texts the section's form starts with.
const char *const resultGroupFormContext = "GenericTopicResultGroup";

// The second rule applies below an ancestor whose skinsize is "iphone"; its attribute selector
// makes it the more specific one, so 8px wins over 16px.
const char *const resultGroupLabelStyleSheet =
    "QLabel { font-size: 16px; }\n"
    "[skinsize=\"iphone\"] QLabel { font-size: 8px; }\n";
}

TGenericTopicResultGroup::TGenericTopicResultGroup(QWidget *parent)
    : QFrame(parent),
      m_grid(new QGridLayout(this)),
      m_play(new TPlayControls(this)),
      m_label(new QLabel(this)),
      m_image(new TLabelWidget(this)),
      m_notation(new TNotation(this)),
      m_tapCount(new QLabel(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GenericTopicResultGroup"));
    resize(resultGroupSize);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_play->setObjectName(QStringLiteral("play"));
    m_play->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    // The library question's own answer text and choice labels, as typed.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setStyleSheet(QLatin1String(resultGroupLabelStyleSheet));
    m_label->setText(QCoreApplication::translate(resultGroupFormContext, "label"));
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setResizeImageToFit(true);
    m_image->setText(QCoreApplication::translate(resultGroupFormContext, "image"));
    m_notation->setObjectName(QStringLiteral("notation"));
    // The view takes the size of the score it shows.
    m_notation->setAutoSize(true);
    m_tapCount->setObjectName(QStringLiteral("tapCount"));
    // The controls span rows 0 to 2, beside the text, image and notation, and the tap count lies
    // below them in row 3. These numbers are literals, so a row added to the enum means changing
    // them too.
    m_grid->addWidget(m_play, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    m_grid->addWidget(m_label, resultGroupTextRow, 1);
    m_grid->addWidget(m_image, resultGroupImageRow, 1);
    m_grid->addWidget(m_notation, resultGroupNotationRow, 1);
    m_grid->addWidget(m_tapCount, 3, 1);
    m_grid->setColumnStretch(1, 1);
    clear();
}

void TGenericTopicResultGroup::clear()
{
    // setImage may have lowered this to a small picture's height.
    m_image->setMinimumHeight(resultGroupImageMinimumHeight);
    m_image->hide();
    m_label->hide();
    m_notation->hide();
    m_play->hide();
    m_tapCount->hide();
    // stretchTotal reads the rows, not whether their widgets show, so a stretch left here would
    // still be counted.
    for (int row : {resultGroupTextRow, resultGroupImageRow, resultGroupNotationRow})
        m_grid->setRowStretch(row, 0);
}

void TGenericTopicResultGroup::setText(const QString &text)
{
    if (text.isEmpty())
        return;
    m_label->setText(text);
    m_label->show();
    m_grid->setRowStretch(resultGroupTextRow, resultGroupTextStretch);
}

void TGenericTopicResultGroup::setImage(const QByteArray &data, int maxHeight)
{
    const QImage image = TBoundedImageReader::fromData(data);
    if (image.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_image->setImage(pixmap);
    m_image->show();
    // A picture 300 high with maxHeight 200 gets a minimum of 200 but a stretch of 300; one 60
    // high gets 60 for both.
    const int height = qMin(maxHeight, pixmap.height());
    m_image->setMinimumHeight(height);
    m_image->setMinimumWidth(m_image->widthForMinimumHeight());
    m_grid->setRowStretch(resultGroupImageRow, pixmap.height());
}

void TGenericTopicResultGroup::showNotation()
{
    m_notation->show();
    // The height is measured now, so a score changed later counts only after another call.
    m_grid->setRowStretch(resultGroupNotationRow, m_notation->minimumSizeHint().height());
}

void TGenericTopicResultGroup::setExtract(TContentExtract *extract)
{
    if (!extract)
        return;
    // No row gets a stretch for the controls; stretchTotal allows for them when nothing else asks
    // for room.
    m_play->setExtract(extract);
    m_play->show();
}

int TGenericTopicResultGroup::stretchTotal() const
{
    int total = 0;
    for (int row : {resultGroupTextRow, resultGroupImageRow, resultGroupNotationRow})
        total += m_grid->rowStretch(row);
    // isHidden looks at the controls' own state, so this also works before the page is on the
    // screen, when isVisible would still be false. A text with a picture 300 high gives 40 + 300 =
    // 340, and a cleared group gives 0.
    if (total == 0 && !m_play->isHidden())
        return playOnlyStretch;
    return total;
}
