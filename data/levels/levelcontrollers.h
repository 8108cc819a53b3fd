#ifndef DATA_LEVELS_LEVELCONTROLLERS_H
#define DATA_LEVELS_LEVELCONTROLLERS_H

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <array>

class TClass;
class TTaskResult;
class TTopicLevelBatch;

// The answer controllers a level or a question offers: which on-screen
// instruments and MIDI input a student may answer with, the one offered
// first and whether the form's other answer widgets stay usable. A new one
// enables nothing and offers none first. A level keeps its value in its
// L_CONTROLLER row; a drill resolves its own copy against the class before
// each question.
class TLevelControllers
{
    Q_DECLARE_TR_FUNCTIONS(TLevelControllers)

public:
    // Controller indexes, as the screen devices number their windows.
    enum Controller { Piano = 0, Guitar = 1, Solfege = 2, MidiIn = 3, ControllerCount = 4 };
    static constexpr int noController = -1;

    TLevelControllers() = default;

    // The level's L_CONTROLLER row from the batch; without a row the value
    // becomes a new one. False only when the batch lacks the table.
    bool read(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    // Inserts or replaces the level's L_CONTROLLER row.
    bool write(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    // Makes this the level's value narrowed to what may be used now: with a
    // fixed level only the MIDI input setting counts; otherwise the class
    // (when there is one) and, for MIDI input, the setting too. Returns the
    // names of the controllers left, joined with " or ", empty for none.
    QString resolve(const TClass *schoolClass, const TLevelControllers &levelValue,
                    bool fixedLevel);

    bool otherEntryAllowed() const;
    // The first enabled controller, noController for none.
    int firstEnabled() const;
    int enabledCount() const;
    // Sets one controller; the first enabled one becomes the default.
    void setController(int controller, bool on);
    // Makes the first enabled controller the default and returns it.
    int pickDefault();

    // By controller index.
    std::array<bool, ControllerCount> enabled{};
    // A controller index, or noController.
    int defaultController = noController;
    bool disableOtherEntry = false;

    // Not stored: at least one controller is left after resolving.
    bool showControllers = false;
    // Not stored: two display flags of the solfege ladder, which a drill sets
    // for the question in hand and the screen devices pass on; resolving
    // clears them.
    bool inputEnabled = false;
    bool sticky = false;
};

#endif // DATA_LEVELS_LEVELCONTROLLERS_H
