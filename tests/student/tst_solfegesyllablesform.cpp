// The syllable-names dialog on a copy of a solfege set: which table it
// edits, and when the edited copy replaces the caller's set.

#include "student/solfegesyllablesform.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestSolfegeSyllablesForm : public QObject
{
    Q_OBJECT

private slots:
    void editsTableOfDoStyle_data();
    void editsTableOfDoStyle();
};

void TestSolfegeSyllablesForm::editsTableOfDoStyle_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("changed");

    QTest::newRow("fixed do, new name") << int(TSolfegeSyllables::FixedDo) << "Ut" << true << true;
    QTest::newRow("movable do, new name")
        << int(TSolfegeSyllables::DoOnDegree) << "Ut" << true << true;
    QTest::newRow("movable do - la, new name")
        << int(TSolfegeSyllables::DoOnMajorTonic) << "Ut" << true << true;
    QTest::newRow("same name") << int(TSolfegeSyllables::DoOnDegree) << "" << true << false;
    QTest::newRow("cancelled") << int(TSolfegeSyllables::FixedDo) << "Ut" << false << false;
}

void TestSolfegeSyllablesForm::editsTableOfDoStyle()
{
    QFETCH(int, doStyle);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(bool, changed);

    TSolfegeSyllables syllables;
    syllables.doStyle = doStyle;
    syllables.syllables[TSolfegeSyllables::FixedSet][0][0] = QStringLiteral("Do");
    syllables.syllables[TSolfegeSyllables::MovableSet][0][0] = QStringLiteral("Do");
    const TSolfegeSyllables before = syllables;
    const int edited = doStyle == TSolfegeSyllables::FixedDo ? TSolfegeSyllables::FixedSet
                                                             : TSolfegeSyllables::MovableSet;
    QString shown;
    onNextModal<TSolfegeSyllablesForm>([&](TSolfegeSyllablesForm *form) {
        QLineEdit *edit = form->syllableEdit(1, TSolfegeSyllables::NaturalForm);
        shown = edit->text();
        if (!typed.isEmpty()) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        QTest::mouseClick(form->buttons()->button(accept ? QDialogButtonBox::Ok
                                                         : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    QCOMPARE(editSolfegeSyllables(syllables, nullptr), changed);
    QCOMPARE(shown, QString("Do"));
    QCOMPARE(syllables.syllables[edited][0][0], changed ? typed : QString("Do"));
    // The other table is never touched.
    QVERIFY(syllables.sameSyllables(before, 1 - edited));
    QCOMPARE(syllables.doStyle, doStyle);
}

KORVEL_TEST_MAIN(TestSolfegeSyllablesForm)
#include "tst_solfegesyllablesform.moc"
