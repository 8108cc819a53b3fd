#include "shownresultpage.h"

#include "core/tapcolours.h"
#include "notation/view/notation.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"
#include "support/drawntaps.h"
#include "support/shownwhole.h"
#include "support/widgetpicture.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

ShownResultPage::ShownResultPage(TResultPageMobile *page) : m_page(page)
{
    m_page->setPlayFeedbackSound(false);
    m_page->present();
    m_dialog = std::make_unique<TResultDesktopForm>(m_page, false, nullptr);
}

ShownResultPage::~ShownResultPage()
{
    m_dialog->layout()->removeWidget(m_page);
    m_page->hide();
    m_page->setParent(nullptr);
}

bool ShownResultPage::show()
{
    m_dialog->show();
    return QTest::qWaitForWindowExposed(m_dialog.get());
}

QString ShownResultPage::tapsNotShown(const QString &pictureName, int ticksPerBar,
                                      int shortestNoteTicks,
                                      const QList<TTapEnums::TTapResult> &results) const
{
    const WidgetPicture picture(m_page, pictureName);
    TNotation *score = m_page->scoreOne();
    QString why = tapsOutOfTime(*score, ticksPerBar, shortestNoteTicks);
    if (why.isEmpty())
        why = widgetNotShownWhole({m_page->scoreOneTapCounts()});
    const QImage inView = picture.part(score->viewport());
    for (const TTapEnums::TTapResult result : results) {
        if (why.isEmpty() && !WidgetPicture::shows(inView, tapResultColour(result)))
            why = QStringLiteral("no tap of result %1 in view").arg(int(result));
    }
    return why;
}
