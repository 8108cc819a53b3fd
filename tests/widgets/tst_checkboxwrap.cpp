/*
 * Tests a check box whose text sits in a separate label that can wrap over several lines. A click
 * on the label or on the box toggles the state and emits one clicked signal, while setting the
 * state or text from code emits none. Each test gets its own shown widget, narrow enough for the
 * long text to wrap, and reads it through the inner box and label or through a picture.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/checkboxwrap.h"
#include "widgets/labelwidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

class TestCheckBoxWrap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void clickOnTheTextToggles();
    void clickOnTheBoxToggles();
    void disabledBoxIgnoresTheText();
    void settingTheStateEmitsNothing();
    void pictureShowsTheCheckAndEveryLine();

private:
    TCheckBoxWrap *m_wrap = nullptr;
};

void TestCheckBoxWrap::init()
{
    m_wrap = new TCheckBoxWrap;
    m_wrap->setText(QStringLiteral("Play the tonic chord before every question, so that the "
                                   "key is clear"));
    // At 220 pixels the sentence cannot fit on one line, which form() relies on.
    m_wrap->resize(220, 80);
    m_wrap->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wrap));
}

void TestCheckBoxWrap::cleanup()
{
    delete m_wrap;
}

void TestCheckBoxWrap::form()
{
    // A second, untouched widget, since init() has already changed the text of m_wrap.
    TCheckBoxWrap fresh;
    QCOMPARE(fresh.text(), QStringLiteral("label"));
    QVERIFY(!fresh.isChecked());
    QVERIFY(fresh.label()->wordWrap());
    QCOMPARE(fresh.checkBox()->maximumWidth(), 18);
    QCOMPARE(fresh.checkBox()->text(), QString());
    auto *row = fresh.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
    QVERIFY(row);
    QCOMPARE(row->spacing(), 18);
    // The text wraps over several lines.
    QVERIFY(m_wrap->label()->height() > 2 * m_wrap->label()->fontMetrics().height());
}

void TestCheckBoxWrap::clickOnTheTextToggles()
{
    QSignalSpy clicks(m_wrap, &TCheckBoxWrap::clicked);
    bool checkedAtSignal = false;
    // Records the state while the signal is being sent, so a signal emitted before the toggle
    // would be noticed. The lambda refers to a local variable; no click follows the end of this
    // test, and the connection ends with m_wrap in cleanup().
    connect(m_wrap, &TCheckBoxWrap::clicked, m_wrap,
            [&] { checkedAtSignal = m_wrap->isChecked(); });
    QTest::mouseClick(m_wrap->label(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_wrap->isChecked());
    QVERIFY(checkedAtSignal);
    QTest::mouseClick(m_wrap->label(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 2);
    // Read through the Qt property, which has to agree with isChecked().
    QVERIFY(!m_wrap->property("checked").toBool());
}

void TestCheckBoxWrap::clickOnTheBoxToggles()
{
    QSignalSpy clicks(m_wrap, &TCheckBoxWrap::clicked);
    QTest::mouseClick(m_wrap->checkBox(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(m_wrap->isChecked());
}

void TestCheckBoxWrap::disabledBoxIgnoresTheText()
{
    QSignalSpy clicks(m_wrap, &TCheckBoxWrap::clicked);
    // Only the inner box is disabled; the label still receives the click, so the widget has to
    // turn it down.
    m_wrap->checkBox()->setEnabled(false);
    QTest::mouseClick(m_wrap->label(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!m_wrap->isChecked());
    // The whole widget disabled: the label swallows the click itself.
    m_wrap->checkBox()->setEnabled(true);
    m_wrap->setEnabled(false);
    QTest::mouseClick(m_wrap->label(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(!m_wrap->isChecked());
}

void TestCheckBoxWrap::settingTheStateEmitsNothing()
{
    QSignalSpy clicks(m_wrap, &TCheckBoxWrap::clicked);
    m_wrap->setChecked(true);
    // Goes through the property system and must arrive in text() like a direct call.
    m_wrap->setProperty("text", QStringLiteral("Short"));
    QVERIFY(m_wrap->isChecked());
    QCOMPARE(m_wrap->text(), QStringLiteral("Short"));
    QCOMPARE(clicks.count(), 0);
}

void TestCheckBoxWrap::pictureShowsTheCheckAndEveryLine()
{
    // Created before the height is worked out, because the font decides how many lines the text
    // takes.
    const StyleSheetInForce sheet;
    // As high as a layout makes it for its width in the sheet's font.
    m_wrap->resize(220, m_wrap->heightForWidth(220));
    // The reference picture has to be taken before the box is checked; both pictures cut out the
    // same box, so a difference between them is the check mark.
    const QImage unchecked = WidgetPicture(m_wrap, QStringLiteral("checkboxwrap-unchecked")).part(m_wrap->checkBox());
    m_wrap->setChecked(true);
    const WidgetPicture picture(m_wrap, QStringLiteral("checkboxwrap"));
    QVERIFY(picture.part(m_wrap->checkBox()) != unchecked);
    // The label is as high as its wrapped text needs.
    TLabelWidget *label = m_wrap->label();
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // Proves that dark text was really painted, not just that room was kept for it.
    QVERIFY(WidgetPicture::darkest(picture.part(label)) < 100);
}

KORVEL_TEST_MAIN(TestCheckBoxWrap)
#include "tst_checkboxwrap.moc"
