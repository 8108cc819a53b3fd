#include "student/pages/topicgrouplabels.h"

#include "data/topics/topicgroup.h"
#include "data/topics/topicmanager.h"
#include "student/pages/scorebarwidget.h"
#include "widgets/labelwidget.h"

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int topicGroupBarHeight = 16;
constexpr int topicGroupScrollMinimumHeight = 100;

void topicGroupRepolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    // Polishing sets the font; margins and padding are taken up only on a
    // style change.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
}

// Asks for the height of all the topics shown, so that a page with room
// shows them without scrolling; where the page is short it still scrolls.
class TopicGroupScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }

    // Where the topics scroll, the view ends under the last topic it shows
    // whole, so that no name is cut through.
    void endOnAWholeTopic()
    {
        const QWidget *topics = widget();
        if (!topics || !topics->layout())
            return;
        const int room = contentsRect().height();
        const int width = viewport()->width();
        int bottom = 0;
        if (topics->heightForWidth(width) > room) {
            const QLayout *layout = topics->layout();
            int top = 0;
            for (int i = 0; i < layout->count(); ++i) {
                const QWidget *label = layout->itemAt(i)->widget();
                if (!label || label->isHidden())
                    continue;
                top += label->hasHeightForWidth() ? label->heightForWidth(width)
                                                  : label->sizeHint().height();
                if (top > room)
                    break;
                bottom = top;
            }
        }
        const int margin = bottom > 0 ? room - bottom : 0;
        if (viewportMargins().bottom() != margin)
            setViewportMargins(0, 0, 0, margin);
    }

    // The scroll area keeps a scroll bar it no longer needs: it measures
    // the topics at the width the bar leaves them, where they wrap to more
    // lines. Taken off and offered again, the bar shows only where the
    // topics are higher than the view's whole width leaves them.
    void measureAfresh()
    {
        if (verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || !verticalScrollBar()->isVisible())
            return;
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        endOnAWholeTopic();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool handled = QScrollArea::eventFilter(watched, event);
        if (watched == widget()
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
            holdTopicsWhole();
            endOnAWholeTopic();
        }
        return handled;
    }

private:
    // The scroll area sizes the topics only when the view changes size, and
    // then against a view smaller than the one it draws: names that wrap to
    // more lines (a longer language, a narrower column) were squeezed
    // rather than scrolled. The topics hold as their least height what
    // they need at their own width, so the frame grows to it and scrolls.
    void holdTopicsWhole()
    {
        QWidget *topics = widget();
        const int needed = topics->heightForWidth(topics->width());
        if (needed > 0 && topics->minimumHeight() != needed)
            topics->setMinimumHeight(needed);
    }
};
} // namespace

TTopicGroupLabels::TTopicGroupLabels(TTopicGroup *group,
                                     const QSharedPointer<TTopicManager> &manager,
                                     QWidget *parent)
    : QFrame(parent), m_group(group)
{
    // Four columns share the page's width: a long heading wraps rather than
    // widening the page, and so the main window.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_colourBar = new TScoreBarWidget(this);
    m_colourBar->setMinimumSize(0, topicGroupBarHeight);
    m_colourBar->setPercent(100);
    m_colourBar->setBorderWidth(0);
    m_colourBar->setBorderRadius(topicGroupBarHeight / 2);
    m_colourBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    QPalette palette = m_colourBar->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(group->colour()));
    m_colourBar->setPalette(palette);
    layout->addWidget(m_colourBar);

    m_heading = new TLabelWidget(this);
    m_heading->setObjectName(QStringLiteral("topicGroupLabel"));
    // Groups and topics may be a school's own, named as typed.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setIndent(0);
    m_heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_heading->setWordWrap(true);
    m_heading->setText(group->labelText());
    layout->addWidget(m_heading);

    // The scroll area takes the frame over.
    m_topicFrame = new QFrame;
    m_scrollArea = new TopicGroupScrollArea(this);
    m_scrollArea->setFrameStyle(QFrame::NoFrame);
    m_scrollArea->setObjectName(QStringLiteral("topicScroll"));
    m_topicFrame->setObjectName(QStringLiteral("topicFrame"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_scrollArea->setMinimumHeight(topicGroupScrollMinimumHeight);
    // Preferred, not Minimum: a scroll area holds a Minimum widget to its
    // size hint, in which each wrapped label guesses two lines, and so
    // scrolled topics that fit.
    m_topicFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    auto *topicLayout = new QVBoxLayout(m_topicFrame);
    topicLayout->setContentsMargins(0, 0, 0, 0);
    topicLayout->setSpacing(0);
    // The topics take the column's width, and a name too long for it wraps
    // rather than widening the page.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_topicFrame);
    // The room to spare goes to the topics, so that the headings of a row
    // line up under their bars.
    layout->addWidget(m_scrollArea, 1);

    for (const QSharedPointer<TTopic> &member : qAsConst(group->topics)) {
        // A topic no class of this build registers gets no label.
        const QSharedPointer<TRegisteredTopic> topic = manager->registeredTopic(member->topicNum);
        if (!topic)
            continue;
        auto *label = new TLabelWidget(m_topicFrame);
        label->setTextFormat(Qt::PlainText);
        label->setText(topic->labelText());
        label->setAttribute(Qt::WA_MouseTracking);
        label->setIntValue(topic->topicNum);
        label->setIndent(0);
        label->setWordWrap(true);
        // A wrapped label's own least width is a guess of its text's
        // shape; the column's width decides where a long name wraps.
        label->setMinimumWidth(1);
        topicLayout->addWidget(label);
        m_topicLabels.insert(topic->topicNum, label);
        connect(label, &TLabelWidget::clickedValue, this, &TTopicGroupLabels::topicLabelClicked);
    }
    // The topics stay together at the top of a tall column.
    topicLayout->addStretch();
    topicLayout->activate();
}

void TTopicGroupLabels::showTopics(const QList<int> &topicNums)
{
    for (auto it = m_topicLabels.cbegin(); it != m_topicLabels.cend(); ++it)
        it.value()->setVisible(topicNums.contains(it.key()));
    // The column asks for the height of the topics now shown.
    m_topicFrame->layout()->activate();
    m_scrollArea->updateGeometry();
    static_cast<TopicGroupScrollArea *>(m_scrollArea)->endOnAWholeTopic();
}

void TTopicGroupLabels::retranslate()
{
    m_heading->setText(m_group->labelText());
    for (const QSharedPointer<TTopic> &topic : qAsConst(m_group->topics)) {
        if (TLabelWidget *label = m_topicLabels.value(topic->topicNum))
            label->setText(topic->labelText());
    }
}

void TTopicGroupLabels::repolish()
{
    for (QWidget *widget :
         {static_cast<QWidget *>(m_colourBar), static_cast<QWidget *>(m_heading),
          static_cast<QWidget *>(m_scrollArea), static_cast<QWidget *>(m_topicFrame)})
        topicGroupRepolish(widget);
    for (TLabelWidget *label : qAsConst(m_topicLabels))
        topicGroupRepolish(label);
}

int TTopicGroupLabels::topicsHeight() const
{
    return qMax(0, m_topicFrame->heightForWidth(m_scrollArea->contentsRect().width()));
}

void TTopicGroupLabels::measureTopicsAfresh()
{
    static_cast<TopicGroupScrollArea *>(m_scrollArea)->measureAfresh();
}

bool TTopicGroupLabels::showsEveryTopic() const
{
    return m_heading->height() >= m_heading->heightForWidth(m_heading->width())
        && !m_scrollArea->verticalScrollBar()->isVisible();
}

QSize TTopicGroupLabels::sizeHint() const
{
    return minimumSizeHint();
}

void TTopicGroupLabels::showEvent(QShowEvent *event)
{
    // Only now, so that the column's first layout does not make room for a
    // scroll bar it may never need.
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFrame::showEvent(event);
}
