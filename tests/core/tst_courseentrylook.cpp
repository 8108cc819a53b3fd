/*
 * Checks that each course entry type gets its colour from the skin and its icon from the button
 * images. The static lookups are tested by type number, and an entry with that type set has to
 * agree with them.
 */
#include "core/buttonimages.h"
#include "core/skincolours.h"
#include "data/courses/courseentry.h"
#include "support/testregistry.h"

#include <QTest>

// Course entries take their colour from the skin and their icon from the
// button images, which the user-interface services install at start-up.
class TestCourseEntryLook : public QObject
{
    Q_OBJECT

private slots:
    void lookOfEachType_data();
    void lookOfEachType();
};

void TestCourseEntryLook::lookOfEachType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("colourName");
    QTest::addColumn<QString>("iconName");

    QTest::newRow("level drill") << int(LevelDrillEntry) << "Course_Entry_Drill" << "btnDrill";
    QTest::newRow("lesson") << int(LessonEntry) << "Course_Entry_Lesson" << "btnLesson";
    QTest::newRow("test") << int(TestEntry) << "Course_Entry_Test" << "btnTest";
    QTest::newRow("display") << int(DisplayEntry) << "Course_Entry_Display" << "btnDisplay";
    QTest::newRow("library drill") << int(LibraryDrillEntry) << "Course_Entry_Drill" << "btnDrill";
    // Numbers outside the enumeration still get a valid colour, that of a drill, but a null icon.
    QTest::newRow("past the types") << 5 << "Course_Entry_Drill" << QString();
    QTest::newRow("negative") << -1 << "Course_Entry_Drill" << QString();
}

void TestCourseEntryLook::lookOfEachType()
{
    QFETCH(int, type);
    QFETCH(QString, colourName);
    QFETCH(QString, iconName);

    const QColor colour = TCourseEntry::typeColour(type);
    // Checked first because two invalid colours would compare as equal, and a wrong colour name
    // could then go unnoticed.
    QVERIFY(colour.isValid());
    QCOMPARE(colour, skinColour(colourName));

    const QIcon icon = TCourseEntry::typeIcon(type);
    QCOMPARE(icon.isNull(), iconName.isEmpty());
    if (!iconName.isEmpty()) {
        const QSize size(32, 32);
        // QIcon has no comparison operator, so both icons are rendered at one size and their
        // pixels compared.
        QCOMPARE(icon.pixmap(size).toImage(),
                 TButtonImages::instance()->icon(iconName).pixmap(size).toImage());
    }

    TCourseEntry entry;
    // Only real types are set on an entry; the out-of-range rows end with the static lookups
    // above.
    if (type >= LevelDrillEntry && type <= LibraryDrillEntry) {
        entry.setEntryType(type);
        QCOMPARE(entry.colour(), colour);
        QCOMPARE(entry.icon().isNull(), false);
    }
}

KORVEL_TEST_MAIN(TestCourseEntryLook)
#include "tst_courseentrylook.moc"
