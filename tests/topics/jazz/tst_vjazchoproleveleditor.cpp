#include "editors/selectors/selectavailable.h"
#include "support/personinput.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "topics/jazz/vjazchoprolevel.h"
#include "topics/jazz/vjazchoproleveleditor.h"
#include "topics/jazz/vjazchoprotopic.h"
#include "widgets/listwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int topicNum = TVJazChoProTopic::topicNumber;
// The first step (major II - V - I, entered) and the last (extracts with
// slash chords and Coltrane changes, entered or picked).
constexpr int firstLevel = 21701;
constexpr int theBlues = 21704;
constexpr int lastLevel = 21708;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

template <class Widget>
Widget *child(QWidget *editor, const char *name)
{
    auto *found = editor->findChild<Widget *>(QLatin1String(name));
    if (!found)
        qFatal("the editor has no %s", name);
    return found;
}

// The catalogue's progressions that pass: their names.
QStringList catalogueWhere(const std::function<bool(const TJazzProgression &)> &passes)
{
    QStringList names;
    for (const TJazzProgression *progression : jazzProgressions) {
        if (passes(*progression))
            names << progression->name;
    }
    names.sort();
    return names;
}

bool isMajor(const TJazzProgression &progression)
{
    return progression.key.getKeyTonality() == TTonalityClass::tonMajor;
}

} // namespace

// The jazz chord-progression level editor: the progressions it offers
// for the teacher's filters, the question boxes' enabled states, the
// hidden bridge group kept, and the page pictured under Xvfb.
class TestVJazChoProLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void seededLevelsStoreUnchanged_data();
    void seededLevelsStoreUnchanged();
    void filtersOfferTheirProgressions();
    void lengthAndSlashFilter();
    void questionBoxesEnableTheirOptions();
    void hiddenBridgeGroupIsKept();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    // The names of the progressions offered in both lists, and of the
    // included ones.
    QStringList offered() const;
    QStringList included() const;

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TLevelEditor> m_editor;
    TVJazChoProLevel *m_level = nullptr;
};

void TestVJazChoProLevelEditor::cleanup()
{
    m_editor.reset();
    m_fixture.reset();
    m_level = nullptr;
}

void TestVJazChoProLevelEditor::open(int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_level = qobject_cast<TVJazChoProLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(m_level);
    m_editor.reset(m_fixture->topic->createLevelEditor(nullptr));
    QVERIFY(qobject_cast<TVJazChoProLevelEditor *>(m_editor.get()));
    m_editor->setTopic(m_fixture->drill.get());
    QCOMPARE(m_editor->level(), m_level);
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

QStringList TestVJazChoProLevelEditor::offered() const
{
    auto *lists = child<TSelectAvailable>(m_editor.get(), "select_progressions");
    QStringList names;
    for (int row = 0; row < lists->availableList()->count(); ++row)
        names << jazzProgressions.at(lists->availableValueAt(row))->name;
    names << included();
    names.sort();
    return names;
}

QStringList TestVJazChoProLevelEditor::included() const
{
    auto *lists = child<TSelectAvailable>(m_editor.get(), "select_progressions");
    QStringList names;
    for (const int value : lists->selectedValues())
        names << jazzProgressions.at(value)->name;
    names.sort();
    return names;
}

void TestVJazChoProLevelEditor::seededLevelsStoreUnchanged_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const int level : {21701, 21705, 21702, 21706, 21703, 21707, 21704, 21708})
        QTest::newRow(qPrintable(QString::number(level))) << level;
}

// Every default level's progressions are offered and included, and the
// level stores as it was read.
void TestVJazChoProLevelEditor::seededLevelsStoreUnchanged()
{
    QFETCH(int, levelDefNum);
    open(levelDefNum);
    QStringList seeded = m_level->progressions;
    seeded.sort();
    QCOMPARE(included(), seeded);
    m_editor->storeLevel();
    QStringList stored = m_level->progressions;
    stored.sort();
    QCOMPARE(stored, seeded);
    QCOMPARE(m_level->check(), QString());
}

// The blues level offers the blues of both tonalities; unticking Blues
// empties both lists, Turnarounds offers those, none included.
void TestVJazChoProLevelEditor::filtersOfferTheirProgressions()
{
    open(theBlues);
    const QStringList blues =
        catalogueWhere([](const TJazzProgression &p) { return p.JAZCHOGROUP == 6; });
    QCOMPARE(offered(), blues);
    QCOMPARE(included(), blues);

    clickIndicator(child<QCheckBox>(m_editor.get(), "grp_6"));
    QVERIFY(offered().isEmpty());
    clickIndicator(child<QCheckBox>(m_editor.get(), "grp_4"));
    QCOMPARE(offered(),
             catalogueWhere([](const TJazzProgression &p) { return p.JAZCHOGROUP == 4; }));
    QVERIFY(included().isEmpty());

    clickIndicator(child<QCheckBox>(m_editor.get(), "key_harmonic_minor"));
    QCOMPARE(offered(), catalogueWhere([](const TJazzProgression &p) {
                 return p.JAZCHOGROUP == 4 && isMajor(p);
             }));
    m_editor->storeLevel();
    QVERIFY(m_level->progressions.isEmpty());
    QCOMPARE(m_level->check(), QStringLiteral("You must select at least one progression!"));
}

// Lowering the length drops the longer progressions from both lists;
// raising it brings them back offered, not included. Without slash chords
// the extracts with a slash bass go.
void TestVJazChoProLevelEditor::lengthAndSlashFilter()
{
    open(lastLevel);
    const QStringList all = included();
    QVERIFY(all.contains(QStringLiteral("jazz_extract_bassline.mid")));
    auto *length = child<QSpinBox>(m_editor.get(), "prog_length");
    length->setValue(7);
    const QStringList shorter = catalogueWhere([](const TJazzProgression &p) {
        return (p.JAZCHOGROUP == 1 || p.JAZCHOGROUP == 3) && p.chords.count() <= 7;
    });
    QCOMPARE(offered(), shorter);
    QVERIFY(shorter.count() < all.count());
    length->setValue(24);
    QCOMPARE(offered(), all);
    QCOMPARE(included(), shorter);

    clickIndicator(child<QCheckBox>(m_editor.get(), "slash"));
    QCOMPARE(offered(), catalogueWhere([](const TJazzProgression &p) {
                 return (p.JAZCHOGROUP == 1 || p.JAZCHOGROUP == 3) && !p.hasSlash;
             }));
    QVERIFY(!offered().contains(QStringLiteral("jazz_extract_bassline.mid")));
}

void TestVJazChoProLevelEditor::questionBoxesEnableTheirOptions()
{
    open(firstLevel);
    auto *enter = child<QCheckBox>(m_editor.get(), "question_enter");
    auto *showFirst = child<QCheckBox>(m_editor.get(), "question_showFirst");
    auto *choose = child<QCheckBox>(m_editor.get(), "question_choose");
    auto *variation = child<QSpinBox>(m_editor.get(), "question_variation");
    QVERIFY(enter->isChecked() && showFirst->isChecked() && showFirst->isEnabled());
    QVERIFY(!choose->isChecked() && !variation->isEnabled());
    clickIndicator(choose);
    QVERIFY(variation->isEnabled());
    QVERIFY(child<QLabel>(m_editor.get(), "question_variation_label")->isEnabled());
    clickIndicator(enter);
    QVERIFY(!showFirst->isEnabled());
    QVERIFY(!child<QCheckBox>(m_editor.get(), "instrument_piano")->isEnabled());
    m_editor->storeLevel();
    QVERIFY(!m_level->enterChords && m_level->chooseProgression);
}

// The bridge's group has no box to see, but a level that has it keeps it.
void TestVJazChoProLevelEditor::hiddenBridgeGroupIsKept()
{
    open(firstLevel);
    QVERIFY(child<QCheckBox>(m_editor.get(), "grp_8")->isHidden());
    m_level->groups[7] = true;
    m_editor->loadLevel();
    m_editor->storeLevel();
    QVERIFY(m_level->groups[7]);
}

// Under Xvfb: the page of the last step, every control within the page
// and as wide as its text needs.
void TestVJazChoProLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(lastLevel);
    m_editor->adjustSize();
    const WidgetPicture picture(m_editor.get(), QStringLiteral("vjazchoproleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (QAbstractButton *button : m_editor->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(m_editor.get()))
            continue;
        QVERIFY2(m_editor->rect().contains(QRect(button->mapTo(m_editor.get(), QPoint()), button->size())),
                 qPrintable(button->objectName()));
        if (qobject_cast<QCheckBox *>(button))
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    }
    // No group's title cut short.
    for (QGroupBox *box : m_editor->findChildren<QGroupBox *>()) {
        if (box->isVisibleTo(m_editor.get()))
            QVERIFY2(box->width() >= box->minimumSizeHint().width(), qPrintable(box->objectName()));
    }
    auto *lists = child<TSelectAvailable>(m_editor.get(), "select_progressions");
    QVERIFY(lists->includedList()->count() > 0);
    QVERIFY(m_editor->rect().contains(QRect(lists->mapTo(m_editor.get(), QPoint()), lists->size())));
}

KORVEL_TEST_MAIN(TestVJazChoProLevelEditor)
#include "tst_vjazchoproleveleditor.moc"
